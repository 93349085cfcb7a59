// The engine at a glance: animated fighters, glow and particles in the world, under a popup in all five languages.
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/ui/canvas.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"

namespace brawlora::samples {
namespace {

constexpr float kFloor = -4.2f;

// Aura and figure are children of one scaled object, so both grow by 1.7 together and their own
// sizes are given unscaled.
void AddChargingFighter(int hero, float x, const std::string& clip) {
  const FighterLook& look = Roster::Get().Hero(hero).look;
  GameObject& fighter = GameObject::Create();
  fighter.position = {x, kFloor};
  fighter.scale = Vec2(1.7f);

  GameObject& aura = fighter.AddChild();
  // Half the figure's height puts the glow's centre at the middle of the body, since the parent's
  // origin is at the feet.
  aura.position.y = FighterFigure::kHeight / 2;
  aura.Add<Glow>(Vec2(1.9f, 2.5f), look.palette.accent.WithAlpha(0.8f)).pulse = 0.06f;
  aura.Add<ParticleEmitter>(ParticleSettings{.rate = 70,
                                             .life = {0.4f, 0.9f},
                                             .extent = {1, 1.2f},
                                             .direction = {80, 100},
                                             .speed = {1.5f, 3.5f},
                                             .size = {0.04f, 0.1f},
                                             .stretch = 0.1f,
                                             .colors = {look.palette.accent, kWhite},
                                             .fadeIn = 0.2f});

  auto& figure = fighter.AddChild().Add<FighterFigure>(look);
  // Turns whoever stands right of the middle, so that the two face each other: 7.3 is flipped,
  // -7.3 is not.
  figure.flipX = x > 0;
  // A height in the world and not in the scaled parent, so it is the floor itself.
  figure.shadowY = kFloor;
  figure.Play(clip, true);
}

}  // namespace

void BuildShowcase() {
  GameObject& stage = GameObject::Create();
  stage.Add<Camera>();
  // The backdrop is as high as the default field of view shows. A camera with a wider one would
  // see past its edges.
  stage.Add<Sprite>(Picture("backgrounds/hero"), Vec2(0, Camera::HeightSeen(Camera::kDefaultFieldOfView)));
  AddChargingFighter(0, -7.3f, "gong_ki");
  AddChargingFighter(1, 7.3f, "idle");

  // The popup takes its number of rows from this array, so a further greeting needs only a further
  // entry.
  constexpr const char* kGreetings[] = {
      "Ready for the <color=yellow>fight</color>?", "Sẵn sàng <color=yellow>chiến đấu</color> chưa?",
      "<color=yellow>戦い</color>の準備はいいか？", "Pronto para a <color=yellow>ação</color>?",
      "¿Listo para el <color=yellow>desafío</color>?"};
  kit::PopupFrame({.title = "Brawlora"},
                  Repeat(std::size(kGreetings),
                         [&](int i) {
                           return ui::Text(kGreetings[i], {.size = 26, .outline = 2.5f, .outlineColor = theme::kInk});
                         }))
      .AttachTo(Canvas::Create().Owner());
}

}  // namespace brawlora::samples
