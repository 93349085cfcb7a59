// Everything that the painter and the drawables can do, on one sheet.
#include <array>

#include "engine/draw/camera.h"
#include "engine/draw/line.h"
#include "engine/draw/outline.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/scene/game_object.h"
#include "engine/time/tween.h"

namespace brawlora::samples {
namespace {

using namespace engine;

constexpr Color kInk = Color::Hex(0x0D0A22);
constexpr Color kGold = Color::Hex(0xFFC531);
constexpr Color kKi = Color::Hex(0x35E6FF);
constexpr Color kEmber = Color::Hex(0xFF8A3C);

GameObject& At(Vec2 position) {
  GameObject& object = GameObject::Create();
  object.position = position;
  return object;
}

// Draws the text samples from the top down and then a row of icons under them. The layouts are
// made once, with the object, and each draw only places them.
class TypeSheet : public Overlay {
  void DrawOverlay(Painter& painter) override {
    Vec2 pen(30, 700);
    for (const TextLayout& line : lines_) {
      painter.DrawText(line, pen);
      // y grows upward, so the pen drops by the height of the line just drawn and a gap of 6.
      pen.y -= line.Size().y + 6;
    }
    for (const char* icon : {"icons/coin", "icons/chest", "icons/soul_9", "icons/trophy", "icons/gear"}) {
      // The pen marks the top left corner, so each icon of 56 hangs below it; steps of 64 leave 8
      // between icons.
      painter.DrawPicture(Picture(icon), {pen - Vec2(0, 56), pen + Vec2(56, 0)});
      pen.x += 64;
    }
  }

  static TextLayout Body(std::string_view text) {
    return {text, {.size = 16, .weight = FontWeight::Bold, .align = TextAlign::Left, .wrap = true}, {330, 0}};
  }

  std::vector<TextLayout> lines_{
      {"K.O.",
       {.size = 72,
        .color = Color::Hex(0xFFE680),
        .bottomColor = kEmber,
        .slanted = true,
        .outline = 6,
        .drop = 5,
        .outlineColor = kInk}},
      {"Title VICTORY", {.size = 36, .slanted = true, .outline = 3.5f, .drop = 3, .outlineColor = kInk}},
      {"PLAY Value 4,800", {.size = 20, .outline = 2, .drop = 1.5f, .outlineColor = kInk}},
      Body("Body with <color=red>red</color>, <color=\"green\">green</color>, <color=#5FA8FF>blue</color>, "
           "<b>bold</b>, <i>slanted</i> and <size=24>large</size> words that wrap."),
      Body("Nâng cấp anh hùng để chiến thắng. ¡Atención! Coração."),
      Body("ヒーローをアップグレードして、もっと強い敵に挑戦しよう。"),
      {"Caption, smallest", {.size = 14, .color = Color::Hex(0xB5AEE8), .weight = FontWeight::Bold}},
  };
};

void PaintShapes(Painter& painter) {
  painter.FillCircle({0, 0}, 0.7f, kGold);
  painter.StrokeArc({2, 0}, 0.6f, 0.15f, kKi);
  painter.StrokeArc({4, 0}, 0.6f, 0.25f, kEmber, 90, -150);
  painter.FillLimb({5.4f, -0.5f}, {6.8f, 0.5f}, 0.3f, 0.18f, kWhite, 1.3f);
  std::array<Vec2, 10> star{};
  // Ten corners 36 degrees apart, the first straight up, alternate between radius 0.8 for the tips
  // and 0.35 for the notches: corner 1 lies at 126 degrees, 0.35 out.
  for (int i = 0; i < 10; ++i) star[i] = Vec2(8.4f, 0) + Direction(90 + 36.0f * float(i)) * (i % 2 ? 0.35f : 0.8f);
  painter.FillPolygon(star, kGold);
}

void AddBeam(Vec2 position) {
  GameObject& beam = At(position);
  // Three lines over the same points, from wide to narrow, make the halo, the body and the white
  // core. Only the first entry spells out `std::tuple`; the braced ones take its type, so their
  // values have to fit it.
  for (const auto& [width, color, softness] :
       {std::tuple(1.8f, kKi.WithAlpha(0.6f), 1.0f), {0.6f, kKi, 0.2f}, {0.3f, kWhite, 0.2f}}) {
    auto& line = beam.Add<LineRenderer>(std::vector<Vec2>{{0, 0}, {7, 0.6f}}, width);
    line.startWidth = width / 2;
    line.color = color;
    line.softness = softness;
    // Only the halo has a softness of exactly 1, so it alone adds its light to what is behind it.
    line.blend = softness == 1 ? Blend::Additive : Blend::Normal;
  }
  beam.Add<Glow>(1.4f, kKi).pulse = 0.1f;
}

void AddParticles(GameObject& floor) {
  At({-2, -3}).Add<ParticleEmitter>(ParticleSettings{.rate = 120,
                                                     .life = {0.3f, 0.7f},
                                                     .speed = {3, 8},
                                                     .drag = 3,
                                                     .size = {0.08f, 0.16f},
                                                     .stretch = 0.12f,
                                                     .colors = {kGold, kWhite},
                                                     .endColor = kEmber});
  // A coin thrown straight up at 9 against a pull of 20 rises 81 / 40, about 2 units, and is back
  // at its starting height after 0.9 s. That is well within its life of 2.5 s, so it still gets to
  // meet the floor half a unit below.
  At({2.5f, -4.5f})
      .Add<ParticleEmitter>(ParticleSettings{.rate = 25,
                                             .life = 2.5f,
                                             .direction = {70, 110},
                                             .speed = {6, 9},
                                             .gravity = {0, -20},
                                             .size = 0.45f,
                                             .spin = {-200, 200},
                                             .fadeOut = 0.1f,
                                             .picture = Picture("icons/coin"),
                                             .blend = Blend::Normal})
      .collisionPlane = floor;

  GameObject& orbit = At({7, -3});
  GameObject& comet = orbit.AddChild();
  // The comet sits 1.3 off its parent's centre, so turning the parent carries it round a circle
  // and draws the trail out.
  comet.position = {1.3f, 0};
  comet.Add<Trail>(0.5f, 0.5f, kEmber);
  comet.Add<Glow>(0.7f, kGold);
  // Linear easing keeps the speed even, so that one turn runs into the next without a visible
  // halt.
  Tween::RotateBy(orbit, 360, 0.9f).Ease(Ease::Linear).Loops(Tween::kForever);
}

}  // namespace

void BuildDrawing() {
  GameObject& camera = At({});
  camera.Add<Camera>().background = Color::Hex(0x272163);
  // The camera holds the outline's colour; of the objects here only the trophy carries `Outlined`.
  camera.Add<OutlineEffect>().color = kKi;

  At({-1, 4.5f}).Add<Shape>(PaintShapes);
  GameObject& logo = At({0.5f, 2.2f});
  logo.Add<Sprite>(Picture("logo"), Vec2(6, 0));
  logo.rotation = 6;
  GameObject& trophy = At({5.2f, 2.2f});
  trophy.Add<Sprite>(Picture("icons/trophy"), Vec2(2));
  trophy.Add<Outlined>();
  At({8.2f, 2.2f}).Add<ScrollingSurface>(Picture("icons/star"), Vec2(3, 2), Vec2(0.8f)).speed = {0.7f, 0.3f};
  AddBeam({0, -0.3f});
  // The floor is a bare object at y = -5 that serves as the plane for the coins to land on.
  AddParticles(At({0, -5}));
  At({}).Add<TypeSheet>();
}

}  // namespace brawlora::samples
