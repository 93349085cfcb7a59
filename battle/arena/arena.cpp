/*
 * Paints the scenery behind a fight and two effects that fill the picture, the veil and the
 * moonlit night. Each `Draw` takes a fresh `Shot` of the camera and the clock and derives every
 * position from it, so no motion is stored between frames. `Arena` paints from back to front: the
 * sky and far layers, clipped to what the ground leaves open, then the ground, the near layers and
 * the specks. The helpers index into gradients and colour lists without checks and rely on the
 * table's reader to refuse empty ones.
 */
#include "battle/arena/arena.h"

#include <algorithm>
#include <array>
#include <optional>

#include "battle/arena/arena_table.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/time/time.h"
#include "foundation/ui/theme.h"

namespace brawlora {
namespace {

/// The display for which the table gives its resolutions.
constexpr float kTableLines = 1080;
/// Fills reach this far beyond the picture, so that no edge shows.
constexpr float kBleed = 0.5f;

struct Shot {
  Vec2 camera;
  Rect seen;
  float time;
};

Shot CurrentShot() {
  const CameraView view = Camera::MainView();
  return {view.center, view.VisibleRect().Grown(kBleed), static_cast<float>(Time::Elapsed())};
}

float Sine(float time, float period) { return std::sin(2 * kPi * time / period); }

/// The remainder that is never negative.
float Wrapped(float value, float span) { return value - span * std::floor(value / span); }

/// One mesh, so that no seam shows between two bands.
void DrawGradient(Painter& painter, const ArenaGradient& gradient, const Shot& shot, bool fillsUpward) {
  // A parallax of 1 fixes the gradient in the world and 0 makes it follow the camera. At 0.25 with
  // the camera at y = 4, the shift is 3.
  const float shift = (1 - gradient.parallaxY) * shot.camera.y;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  const auto addLevel = [&](float y, Color color) {
    const int left = static_cast<int>(vertices.size());
    vertices.push_back({{shot.seen.min.x, y}, color});
    vertices.push_back({{shot.seen.max.x, y}, color});
    // Each level after the first is joined to the one before by two triangles. The second level
    // starts at vertex 2 and adds 0, 1, 2 and 1, 3, 2.
    if (left > 0) indices.insert(indices.end(), {left - 2, left - 1, left, left - 1, left + 1, left});
  };
  const ArenaGradient::Stop& top = gradient.stops.front();
  const ArenaGradient::Stop& bottom = gradient.stops.back();
  // The sky stretches its top colour to the upper edge of the shot. The ground does not, or it
  // would paint over the sky above its own top edge.
  if (fillsUpward && shot.seen.max.y > top.y + shift) addLevel(shot.seen.max.y, top.color);
  for (const ArenaGradient::Stop& stop : gradient.stops) addLevel(stop.y + shift, stop.color);
  if (shot.seen.min.y < bottom.y + shift) addLevel(shot.seen.min.y, bottom.color);
  painter.FillMesh(vertices, indices);
}

/// Where the ground's top edge lies, if the ground hides all below it: it fills the shot's width from there down.
std::optional<float> GroundTop(const Painter& painter, const ArenaGradient& ground, const Shot& shot) {
  // A single stop that lets something through is enough to give up the clipping, since the sky
  // would show there.
  if (!std::ranges::all_of(ground.stops, [&](const ArenaGradient::Stop& stop) { return painter.Covers(stop.color); })) {
    return std::nullopt;
  }
  // This must stay the same shift as in `DrawGradient`, or the clip edge and the painted ground
  // would part.
  return ground.stops.front().y + (1 - ground.parallaxY) * shot.camera.y;
}

void DrawLayer(Painter& painter, const ArenaLayer& layer, const Shot& shot) {
  const Vec2 size = layer.rect.Size();
  Vec2 center = layer.rect.Center() + (1.0f - layer.parallax) * shot.camera;
  center += Vec2(layer.drift * shot.time, layer.bob.size * Sine(shot.time, layer.bob.period));
  // The sine runs from -1 to 1, so the opacity swings between 1 and 1 - size: a pulse of 0.4 goes
  // from 1 down to 0.6, and a size of 0 leaves the layer opaque.
  const Color color = kWhite.WithAlpha(1 - layer.pulse.size * (1 + Sine(shot.time, layer.pulse.period)) / 2);
  // One raster serves every zoom.
  const float resolution =
      layer.pixelsPerUnit * Engine::Current().ScreenSize().y / kTableLines / painter.PixelsPerUnit();

  int first = 0, last = 0;
  if (layer.repeat > 0) {
    // Takes every copy that touches the shot, even by its edge. With a repeat of 10, a width of 4,
    // the centre at 0 and a shot from -12 to 12, that is ceil(-1.4) = -1 to floor(1.4) = 1, three
    // copies.
    first = static_cast<int>(std::ceil((shot.seen.min.x - size.x / 2 - center.x) / layer.repeat));
    last = static_cast<int>(std::floor((shot.seen.max.x + size.x / 2 - center.x) / layer.repeat));
  }
  for (int copy = first; copy <= last; ++copy) {
    const Painter::Scope scope(painter);
    painter.Transform(Affine::Of(center + Vec2(static_cast<float>(copy) * layer.repeat, 0), -layer.spin * shot.time));
    painter.DrawPicture(layer.picture, Rect::Around({}, size), color, resolution);
  }
}

void DrawSpecks(Painter& painter, const ArenaSpecks& specks, const Shot& shot) {
  // They wrap round a field larger than any shot, so that a zoom does not move them.
  constexpr Vec2 kField{30, 16};
  constexpr int kViewsInField = 2;
  constexpr float kHalo = 2.4f;
  // A fixed seed gives each speck the same values in every frame. All draws from it must come
  // before the `continue` below, or a speck leaving the shot would change those after it.
  RandomGenerator fixed(specks.count);
  for (int i = 0; i < specks.count * kViewsInField; ++i) {
    const Vec2 start{fixed.Value() * kField.x, fixed.Value() * kField.y};
    const float pace = fixed.Range(0.6f, 1.4f);
    const float radius = fixed.Range(specks.smallest, specks.largest);
    const Color color = fixed.Pick(specks.colours);
    const float swing = Sine(shot.time + start.x, 4 / pace);
    const Vec2 corner = shot.camera - kField * 0.5f;
    const Vec2 free = start + specks.velocity * pace * shot.time + Vec2(specks.sway * swing, 0) - corner;
    // Wrapping is done relative to the field's corner, which moves with the camera: an offset of
    // 31 across the width of 30 becomes 1, and -2 becomes 28.
    const Vec2 place = corner + Vec2(Wrapped(free.x, kField.x), Wrapped(free.y, kField.y));
    if (!shot.seen.Contains(place)) continue;
    if (specks.glow) painter.Glow(place, Vec2(radius * kHalo), color.WithAlpha(0.5f + 0.3f * swing));
    painter.FillCircle(place, specks.glow ? radius / 2 : radius, color.WithAlpha(0.8f));
  }
}

}  // namespace

void Arena::Draw(Painter& painter) const {
  const ArenaData& arena = Arenas().at(index);
  const Shot shot = CurrentShot();
  {
    // The sky and what stands far off are painted only where the ground will not cover them.
    const Painter::Scope scope(painter);
    if (const std::optional<float> top = GroundTop(painter, arena.ground, shot)) {
      // When the ground's top lies above the shot, `min` makes the clip empty instead of upside
      // down: with the shot ending at 5 and the ground at 7, it runs from 5 to 5.
      painter.Clip({{shot.seen.min.x, std::min(*top, shot.seen.max.y)}, shot.seen.max});
    }
    DrawGradient(painter, arena.sky, shot, true);
    for (const ArenaLayer& far : arena.far) DrawLayer(painter, far, shot);
  }
  DrawGradient(painter, arena.ground, shot, false);
  for (const ArenaLayer& near : arena.near) DrawLayer(painter, near, shot);
  DrawSpecks(painter, arena.particles, shot);
}

// The fade starts again each time the veil is enabled.
void Veil::OnEnable() { shownAt_ = Time::Elapsed(); }

void Veil::Draw(Painter& painter) const {
  constexpr float kFadeIn = 0.15f, kDarkness = 0.8f, kLinesRedrawnPerSecond = 20;
  constexpr int kLines = 36;
  const Shot shot = CurrentShot();
  painter.Tint(kWhite.WithAlpha(Clamp01(static_cast<float>(Time::Elapsed() - shownAt_) / kFadeIn)));
  painter.FillRect(shot.seen, theme::kInk.WithAlpha(kDarkness));

  // The seed changes 20 times a second, so frames between 2.00 s and 2.05 s all use seed 40 and
  // draw the same lines.
  RandomGenerator lines(static_cast<std::uint64_t>(shot.time * kLinesRedrawnPerSecond));
  // At 0.75 of the shot's size the ellipse of outer ends encloses even the corners, so no line is
  // seen to stop short.
  const Vec2 reach = shot.seen.Size() * 0.75f;
  for (int i = 0; i < kLines; ++i) {
    const Vec2 outward = Direction(lines.Range(0.0f, 360.0f)) * reach;
    const std::array<StrokePoint, 2> line{
        {{shot.camera + outward * lines.Range(0.3f, 0.55f), 0, theme::kMuted.WithAlpha(0)},
         {shot.camera + outward, reach.y * lines.Range(0.01f, 0.035f), theme::kMuted.WithAlpha(0.5f)}}};
    painter.Stroke(line);
  }
}

void Moonlight::Draw(Painter& painter) const {
  constexpr Color kNightSky = Color::Hex(0x0A0C34), kMoonGlow = Color::Hex(0x9DB4FF);
  const Shot shot = CurrentShot();
  const Vec2 size = shot.seen.Size();
  painter.FillGradient(shot.seen, kNightSky.WithAlpha(0.95f), kNightSky.WithAlpha(0.55f));
  // Both the moon's place and its size go by the height alone, which keeps it round and equally
  // high at any screen width.
  const Vec2 moon = shot.camera + Vec2(0, size.y * 0.17f);
  painter.Glow(moon, Vec2(size.y * 0.5f), kMoonGlow.WithAlpha(0.7f));
  painter.DrawPicture(Picture("hud/moon"), Rect::Around(moon, Vec2(size.y * 0.3f)));
}

}  // namespace brawlora
