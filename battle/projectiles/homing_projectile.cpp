/*
 * Steers a flying body by setting its velocities each tick. `OnEnable` sets up the candidates and
 * the box, `Update` picks the nearest and chooses between it and the free flight point, and
 * `SteerAt` turns that choice into motion; without a rigid body it does nothing.
 */
#include "battle/projectiles/homing_projectile.h"

#include <limits>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace brawlora {
namespace {

/// The child that points along the flight.
constexpr std::size_t kPointerChild = 2;
constexpr int kSearchHalfWidth = 3, kSearchHalfHeight = 6;
constexpr int kDragonHalfBox = 10;

}  // namespace

void FindAndKillEnemy::Awake() { rb = Owner().Get<RigidBody>(); }

void FindAndKillEnemy::SetBox(int halfWidth, int halfHeight) {
  xleft = -halfWidth;
  xright = halfWidth;
  yleft = -halfHeight;
  yright = halfHeight;
}

void FindAndKillEnemy::OnEnable() {
  const std::vector<GameObject*> found = Scene::FindAllWithTag(kPreyTag);
  tong = int(std::min<std::size_t>(found.size(), kMostCandidates));
  for (int i = 0; i < tong; ++i) enemy[std::size_t(i)] = *found[std::size_t(i)];
  a = true;
  SetBox(kSearchHalfWidth, kSearchHalfHeight);
}

void UpdateDragon::OnEnable() {
  // One candidate, the one already in `enemy[0]`; no search by tag replaces it.
  tong = 1;
  a = true;
  SetBox(kDragonHalfBox, kDragonHalfBox);
}

void FindAndKillEnemy::Update() {
  const auto children = Owner().Children();
  if (children.size() > kPointerChild) children[kPointerChild]->rotation = gocbay - 90;
  if (tong == 0) {
    // Nothing was found on enabling, so the search stays off until the next enabling.
    a = false;
    SteerAt(kFreeFlightPoint);
    return;
  }
  if (a) {
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < tong; ++i) {
      const GameObject* candidate = enemy[std::size_t(i)].Get();
      if (!candidate) continue;
      khoangcach[std::size_t(i)] = candidate->WorldPosition() - Owner().WorldPosition();
      dai[std::size_t(i)] = Length(khoangcach[std::size_t(i)]);
      if (dai[std::size_t(i)] < nearest) {
        closest = *enemy[std::size_t(i)];
        nearest = dai[std::size_t(i)];
      }
    }
  }
  if (closest) {
    const Vec2 at = closest->WorldPosition();
    const Vec2 clamped{std::clamp(at.x, float(xleft), float(xright)), std::clamp(at.y, float(yleft), float(yright))};
    // The box is fixed in the world: with -3 to 3 across, a target at x = 4 clamps to 3, differs
    // and is not chased.
    if (clamped == at) return SteerAt(at);
  }
  SteerAt(kFreeFlightPoint);
}

void FindAndKillEnemy::SteerAt(Vec2 point) {
  if (!rb) return;
  const GameObject& object = Owner();
  point2Target = Normalized(object.WorldPosition() - point);
  const float radians = Radians(gocbay);
  const Vec2 heading = object.Up() * std::sin(radians) + object.Right() * std::cos(radians);
  // The cross product of two unit vectors is the sine of the angle between them: 0 dead ahead, 1
  // or -1 at a right angle, which gives the full 600 degrees a second.
  rb->angularVelocity = Cross(point2Target, heading) * velospeed;
  rb->velocity = heading * velo;
}

void FindAndKillEnemy::SetColor(int No) {
  if (mesh && No >= 0 && No < std::ssize(materials)) mesh->color = materials[std::size_t(No)];
  for (int i = 0; i < std::ssize(particle); ++i) {
    if (particle[std::size_t(i)]) particle[std::size_t(i)]->SetActive(i == No);
  }
}

}  // namespace brawlora
