#include "battle/camera/camera_controller.h"

#include <glm/common.hpp>

#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/time/time.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

// Fields of view, in degrees, and how fast the camera eases between them.
constexpr float kCloseUp = 30, kNear = 45, kWide = 60;
constexpr float kEaseRate = 2;
/// Fighters closer than this get the near framing, and no limits.
constexpr float kNearDistance = 5;
constexpr float kBottomInCloseUp = -50;

/// What must be seen of a fighter, about its feet, and the share of the picture's upper half that the HUD leaves free.
constexpr Rect kFighterBox{{-1.5f, -0.4f}, {1.5f, 2.8f}};
constexpr float kFreeOfHud = 0.72f;
/// A fighter's trunk and head, about its feet, which no control may hide, and the room kept about a control, as a
/// share of its radius, so that a fighter who is thrown still clears it while the camera draws back.
constexpr Rect kFighterBody{{-0.3f, 0.5f}, {0.3f, 2.5f}};
constexpr float kCoverRoom = 1.5f;
/// The camera draws back by steps of this until the controls hide no fighter, but never to see more than this much
/// above and below the middle: beyond it the fighters would be too small to read.
constexpr float kPullBackStep = 1.03f, kMostHalfHeight = 12;
/// Seconds.
constexpr float kLookAhead = 0.15f;
/// Drawing back is quick, as whoever was out of sight has to come into it; coming nearer again is calm.
constexpr float kPullBackRate = 20, kPullInRate = 5;

constexpr float kShakeStep = 0.01f;
constexpr Vec2 kPitchedRest{60, 0};

/// As a multiple of an average fighter.
float SizeOf(const GameObject& target) {
  const FighterFigure* figure = target.GetInChildren<FighterFigure>();
  if (!figure) return 1;
  return figure->Look().isApe ? FighterFigure::kApeHeight / FighterFigure::kHeight : figure->Look().scale;
}

}  // namespace

void CameraController::Start() { cam_ = Owner().Get<Camera>(); }

void CameraController::Update() {
  if (!target1 || !target2) return;
  const Vec2 between = target2->WorldPosition() - target1->WorldPosition();
  centerPosition = 2 * std::abs(between.x);
  distance = Length(between);
}

void CameraController::LateUpdate() {
  if (!target1 || !target2) return;
  if (isSmoothMoves) Follow();
  maxYBottom = isZoomIn ? kBottomInCloseUp : 0;
  if (isZoomIn) EaseFieldOfView(kCloseUp);

  const float needed = NeededPullBack();
  pullBack_ = Lerp(pullBack_, needed, (needed > pullBack_ ? kPullBackRate : kPullInRate) * Time::Delta());
  if (cam_) cam_->fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(fieldOfView / 2)) * pullBack_));
}

Vec2 CameraController::FramedCenter() {
  const Vec2 hero = target1->WorldPosition();
  const Vec2 enemy = target2->WorldPosition();
  if (isShowTarget1) {
    bounds_ = {hero, hero};
  } else if (isShowTarget2) {
    bounds_ = {enemy, enemy};
  } else if (isDualTarget) {
    bounds_ = {glm::min(hero, enemy), glm::max(hero, enemy)};
  }
  return bounds_.Center();
}

void CameraController::Follow() {
  centerPoint = FramedCenter();
  Vec2 aim = centerPoint + offset;
  if (isCheckLimit && !isZoomIn) {
    const bool isNear = distance < kNearDistance;
    EaseFieldOfView(isNear ? kNear : kWide);
    if (!isNear) aim = {std::clamp(aim.x, maxXLeft, maxXRight), std::clamp(aim.y, maxYBottom, maxYTop)};
  }
  Owner().position = SmoothDamp(Owner().position, aim, velocity_, smoothTime, Time::Delta());
}

void CameraController::EaseFieldOfView(float degrees) {
  fieldOfView = Lerp(fieldOfView, degrees, kEaseRate * Time::Delta());
}

/// The fighters who are to be seen: the one singled out, or both.
std::vector<const GameObject*> CameraController::Framed() const {
  std::vector<const GameObject*> framed;
  for (const GameObject* target : {target1.Get(), target2.Get()}) {
    const bool singledOut = isShowTarget1 ? target == target1.Get() : !isShowTarget2 || target == target2.Get();
    if (target && singledOut) framed.push_back(target);
  }
  return framed;
}

/// How much more than the field of view it takes to show whoever is framed: on a narrow screen, for a giant, or for
/// fighters far above each other.
float CameraController::NeededPullBack() const {
  const float halfHeight = Camera::HeightSeen(fieldOfView) / 2;
  // A close-up is measured from where it will arrive, or the way there would undo it.
  const Vec2 eye = isShowTarget1 || isShowTarget2 || isZoomIn ? centerPoint + offset : Owner().position;
  float needed = halfHeight;
  std::vector<Rect> bodies;
  for (const GameObject* target : Framed()) {
    const Affine place = Affine::Of(target->WorldPosition() - eye, 0, Vec2(SizeOf(*target)));
    const Rect box = place.Bounds(kFighterBox);
    const float halfWidth = std::max(-box.min.x, box.max.x);
    needed = std::max({needed, halfWidth / Camera::Aspect(), -box.min.y, box.max.y / kFreeOfHud});
    bodies.push_back(place.Bounds(kFighterBody));
  }
  if (covers) {
    const std::vector<Cover> controls = covers();
    // Also from a little farther along the way that the camera goes, or it would lag behind its own return.
    for (const Vec2 ahead : {Vec2(), velocity_ * kLookAhead}) {
      while (needed < kMostHalfHeight && HidesAFighter(controls, bodies, ahead, needed)) needed *= kPullBackStep;
    }
  }
  return needed / halfHeight;
}

/// Whether a control lies over one of the fighters' trunks and heads, given about the eye, with the eye moved by
/// `shift` and seeing `halfHeight` above and below it.
bool CameraController::HidesAFighter(const std::vector<Cover>& controls, const std::vector<Rect>& bodies, Vec2 shift,
                                     float halfHeight) {
  const Vec2 screen = Engine::Current().ScreenSize();
  const Affine toScreen =
      Affine::Of(screen / 2.0f - shift * (screen.y / (2 * halfHeight)), 0, Vec2(screen.y / (2 * halfHeight)));
  for (const Rect& about : bodies) {
    const Rect body = toScreen.Bounds(about);
    for (const Cover& control : controls) {
      const Vec2 nearest = glm::clamp(control.center, body.min, body.max);
      if (Length(control.center - nearest) < control.radius * kCoverRoom) return true;
    }
  }
  return false;
}

Vec2 CameraController::GetPoint() const { return target1->WorldPosition() + Vec2(0.8f, 0.15f); }

void CameraController::ShakeCamera() {
  isSmoothMoves = false;
  startAmount_ = shakeAmount;
  startDuration_ = shakeDuration;
  if (!isRunning) Run(RotationShake());
}

void CameraController::ShakeCamera(float amount, float duration) {
  shakeAmount += amount;
  shakeDuration += duration;
  ShakeCamera();
}

void CameraController::ShakeCamera(float during, float amount, bool /*isNew*/) { Run(PositionShake(during, amount)); }

Routine CameraController::RotationShake() {
  isRunning = true;
  // The time left only ever nears the step, so the clock has to end a short shake.
  const double deadline = Time::Elapsed() + startDuration_;
  while (shakeDuration > kShakeStep && Time::Elapsed() < deadline) {
    const Vec2 turn = VisualRandom().InsideUnitCircle() * shakeAmount;
    shakeAmount = startAmount_ * shakeDuration / startDuration_;
    shakeDuration = Lerp(shakeDuration, 0.0f, shakeDuration - kShakeStep);
    Owner().tilt = smooth ? Lerp(Owner().tilt, turn, Time::Delta() * smoothAmount) : Owner().tilt + turn;
    co_await Seconds(kShakeStep);
  }
  shakeAmount = kRestingShakeAmount;
  shakeDuration = kRestingShakeDuration;
  Owner().tilt = haveRota ? kPitchedRest : Vec2();
  isSmoothMoves = true;
  isRunning = false;
}

Routine CameraController::PositionShake(float during, float amount) {
  const Vec2 home = Owner().position;
  for (float elapsed = 0; elapsed < during; elapsed += Time::Delta()) {
    // A paused picture stands still.
    if (Time::Delta() > 0) {
      Owner().position = home + Vec2{VisualRandom().Range(-amount, amount), VisualRandom().Range(-amount, amount)};
    }
    co_await NextTick();
  }
  Owner().position = home;
}

}  // namespace brawlora
