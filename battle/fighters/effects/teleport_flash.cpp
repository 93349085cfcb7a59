/*
 * Shows a short flash from a pooled object, in a small quick form and a larger, slower one. Show
 * spawns the object, sets its size, colour and duration, and books its return to the pool for the
 * moment the picture has faded. Draw derives everything from the time since the object was
 * enabled.
 */
#include "battle/fighters/effects/teleport_flash.h"

#include "battle/fighters/fighter_behaviour.h"
#include "engine/core/random.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/scene/pool.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

/// A body's height of level streaks that shear apart, round a pillar of light and inside a widening ring.
class Flash : public Drawable {
 public:
  Color ki;
  // Draw divides by this, so it has to be set above zero before the first frame.
  float seconds = 0;

  void Draw(Painter& painter) const override {
    constexpr int kStreaks = 11;
    constexpr float kHalfHeight = 1.4f;
    const float progress = Clamp01(float(Time::Elapsed() - shownAt_) / seconds);
    const float spread = Eased(Ease::OutCubic, progress), left = 1 - progress;
    painter.Glow({}, Vec2(1.5f, 2.2f), ki.WithAlpha(0.8f * left));
    painter.SetBlend(Blend::Additive);
    painter.StrokeArc({}, Mix(0.7f, 1.9f, spread), 0.1f * left, ki.WithAlpha(left));
    DrawStreak(painter, {}, {0, Mix(kHalfHeight, 2.8f, spread)}, 0.4f * left * left);

    // A fixed seed gives the same streaks on every frame, so they slide apart without flickering.
    RandomGenerator dice(1);
    for (int i = 0; i < kStreaks; ++i) {
      // Eleven streaks from -1.4 to 1.4, one every 0.28.
      const float y = Mix(-kHalfHeight, kHalfHeight, float(i) / (kStreaks - 1));
      const float x = (i % 2 ? 1.0f : -1.0f) * dice.Range(0.3f, 1.2f) * spread;
      DrawStreak(painter, {x, y}, {dice.Range(0.45f, 1.0f), 0}, 0.13f * left);
    }
  }

 private:
  void OnEnable() override { shownAt_ = Time::Elapsed(); }

  void DrawStreak(Painter& painter, Vec2 middle, Vec2 half, float width) const {
    const std::array<StrokePoint, 3> line{{{middle - half, 0, ki}, {middle, width, kWhite}, {middle + half, 0, ki}}};
    painter.Stroke(line);
  }

  double shownAt_ = 0;
};

void Show(Vec2 center, Color ki, float size, float seconds) {
  // Static, so that every call hands the pool the same recipe.
  static const ObjectTemplate recipe{"TeleportFlash",
                                     [](GameObject& object) { object.Add<Flash>().layer = FighterLayer::kGlow; }};
  GameObject& object = Pool::Spawn(recipe, center);
  object.scale = Vec2(size);
  Flash& flash = *object.Get<Flash>();
  // A reused object still holds its last colour and duration, so both are written on every
  // showing.
  flash.ki = ki.WithAlpha(1);
  flash.seconds = seconds;
  Pool::Recycle(object, seconds);
}

}  // namespace

void ShowTeleportFlash(Vec2 center, Color ki) { Show(center, ki, 1, 0.26f); }

void ShowTransformFlash(Vec2 center, Color ki) { Show(center, ki, 2.4f, 0.5f); }

}  // namespace brawlora
