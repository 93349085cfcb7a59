/*
 * Eases its owner's opacity towards 0.45 while either of the match's two target objects lies
 * behind it, and back towards 1 otherwise. The overlap test runs on one tick in six and leaves its
 * answer in `covers_`, which the fade reads on every call.
 */
#include "battle/controls/see_through.h"

#include "battle/match/game_manager.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"

namespace brawlora {
namespace {

/// A fighter's trunk and head, about its feet.
constexpr Rect kBody{{-0.3f, 0.5f}, {0.3f, 2.5f}};
constexpr float kTranslucent = 0.45f;
constexpr float kFadeRate = 10;
constexpr int kTicksBetweenLooks = 6;

}  // namespace

void SeeThrough::LateUpdate() {
  if (Time::TickCount() % kTicksBetweenLooks == 0) covers_ = CoversAFighter();
  Owner().opacity = Lerp(Owner().opacity, covers_ ? kTranslucent : 1, kFadeRate * Time::kTick);
}

bool SeeThrough::CoversAFighter() const {
  const GameManager& game = *GameManager::Instance();
  const Affine toCanvas = Owner().GetInParents<Canvas>()->ToPixels().Inverse() * Camera::MainView().WorldToScreen();
  const Vec2 center = Owner().WorldPosition();
  return std::ranges::any_of(std::array{game.objTarget1.Get(), game.objTarget2.Get()}, [&](const GameObject* fighter) {
    // An unset target covers nothing. Growing the box by the radius turns a circle test into a
    // point test.
    return fighter && (toCanvas * Affine::Of(fighter->WorldPosition())).Bounds(kBody).Grown(radius_).Contains(center);
  });
}

}  // namespace brawlora
