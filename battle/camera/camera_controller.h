// The battle's camera. It follows the middle of the two fighters within the arena's limits, eases between a wide and
// a close framing, can single one fighter out, and shakes. Others steer it by its flags.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace engine {
class Camera;
}

namespace brawlora {

class CameraController : public Component {
 public:
  /// The hero's and the enemy's objects.
  Ref<GameObject> target1, target2;

  /// What is framed. `isShowTarget1` wins over `isShowTarget2`, and both over `isDualTarget`.
  bool isDualTarget = true;
  bool isShowTarget1 = false;
  bool isShowTarget2 = false;
  /// A close-up, with no limits.
  bool isZoomIn = false;
  /// Applies the arena's limits, and chooses the framing by the fighters' distance.
  bool isCheckLimit = true;
  /// The follow runs. It rests during a rotation shake.
  bool isSmoothMoves = true;

  float smoothTime = 0.5f;
  float maxXLeft = -13, maxXRight = 13, maxYTop = 5.5f, maxYBottom = 0;
  /// From the framed centre, which is at the fighters' feet, to the middle of the picture.
  Vec2 offset{0, 1.8f};
  /// Vertical, in degrees, as seen from ten units away.
  float fieldOfView = 60;

  /// A round control that lies over the fight: its middle, in pixels from the screen's bottom left, and its radius.
  struct Cover {
    Vec2 center;
    float radius = 0;
  };
  /// The controls over the fight as they lie now. The camera draws back until none of them hides a fighter.
  std::function<std::vector<Cover>()> covers;

  /// The framed centre.
  Vec2 centerPoint{};
  /// Twice the horizontal distance between the targets, and their plain distance.
  float centerPosition = 0;
  float distance = 0;

  /// The rotation shake: its strength in degrees, and its time left.
  float shakeAmount = kRestingShakeAmount;
  float shakeDuration = kRestingShakeDuration;
  bool isRunning = false;
  /// It eases to each random rotation instead of adding them up.
  bool smooth = false;
  float smoothAmount = 5;
  /// Afterwards the camera rests pitched by 60 degrees.
  bool haveRota = false;

  /// A rotation shake with the present values, or with these added to them.
  void ShakeCamera();
  void ShakeCamera(float amount, float duration);
  /// A position shake of `during` seconds, up to `amount` units each way.
  void ShakeCamera(float during, float amount, bool isNew);

  /// Half the width of the box last framed.
  float GetGreatestDistance() const { return bounds_.Size().x / 2; }
  /// A point just in front of the hero.
  Vec2 GetPoint() const;

 private:
  static constexpr float kRestingShakeAmount = 6;
  static constexpr float kRestingShakeDuration = 1.5f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  Vec2 FramedCenter();
  void Follow();
  void EaseFieldOfView(float degrees);
  std::vector<const GameObject*> Framed() const;
  float NeededPullBack() const;
  static bool HidesAFighter(const std::vector<Cover>& controls, const std::vector<Rect>& bodies, Vec2 shift,
                            float halfHeight);
  Routine RotationShake();
  Routine PositionShake(float during, float amount);

  Ref<Camera> cam_;
  Rect bounds_;
  Vec2 velocity_{};
  /// Above 1 while the fighters would not both fit the picture.
  float pullBack_ = 1;
  float startAmount_ = 0, startDuration_ = 0;
};

}  // namespace brawlora
