// Angles, delayed actions and chance.
#include "foundation/core/utils.h"

#include <numeric>

#include "engine/scene/pool.h"

namespace brawlora::Core::Util::Utils {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFadeStep = 0.02f;
constexpr float kFadeInterval = 0.01f;
constexpr float kLeastRoll = 0.001f;

/// The turn from straight ahead to the offset, counted clockwise and given as a negative angle.
float Bearing(float sideways, float ahead) { return -Get360Angle(std::atan2(sideways, ahead) * kDegreesPerRadian); }

// The group comes as a `Ref` because it may be destroyed during a wait; the test after each wait
// ends the routine then.
Routine FadeIn(Ref<GameObject> group, float target) {
  for (float opacity = group->opacity; opacity < target;) {
    co_await Seconds(kFadeInterval);
    if (!group) co_return;
    // The local value is what ends the loop, and it overwrites opacity set elsewhere meanwhile. It
    // may pass the target by up to a step: from 0.49 towards 0.5 it stops at 0.51.
    opacity += kFadeStep;
    group->opacity = Clamp01(opacity);
  }
}

}  // namespace

float GetZangleFromTwoPosition(Vec2 from, Vec2 to) { return Bearing(to.x - from.x, to.y - from.y); }
// With nothing ahead, only the sign of the sideways distance counts: 5 to the left is -90 from the
// arctangent, 270 once normalised, and -270 as the result.
float GetYangleFromTwoPosition(Vec2 from, Vec2 to) { return Bearing(to.x - from.x, 0); }

float GetAngleFromTwoPosition(Vec2 from, Vec2 to, AXIS axis) {
  return axis == AXIS::X_AND_Y ? GetZangleFromTwoPosition(from, to) : GetYangleFromTwoPosition(from, to);
}

float GetAngleFromTwoPosition(const GameObject* from, const GameObject* to, AXIS axis) {
  return from && to ? GetAngleFromTwoPosition(from->WorldPosition(), to->WorldPosition(), axis) : 0;
}

float Get360Angle(float angle) {
  const float rest = std::fmod(angle, 360.0f);
  // `fmod` keeps the sign, so -90 becomes 270. A positive full turn such as 720 gives 360, whereas
  // 0 and -360 give zero.
  return rest < 0 || (rest == 0 && angle > 0) ? rest + 360 : rest;
}

float Get2DRotationToward(Vec2 target, Vec2 from) {
  return std::atan2(target.y - from.y, target.x - from.x) * kDegreesPerRadian;
}

float GetYInVectorIntoTwoPoint(Vec2 a, Vec2 b, float x) {
  const float slope = (a.y - b.y) / (a.x - b.x);
  return slope * x + (a.y - a.x * slope);
}

void DelayRecycleObj(GameObject& object, float seconds) { Pool::Recycle(object, seconds); }

void DelayActiveObj(Component& host, GameObject& object, bool active, float seconds) {
  host.After(seconds, [target = Ref(object), active] { SetActiveObject(target, active); });
}

void DoFadeCanvasGroup(Component& host, GameObject& group, float target) { host.Run(FadeIn(group, target)); }

// The recipe is taken by value because the routine's frame must still hold it after the wait, when
// the caller may have returned.
Routine InsObject(float wait, ObjectTemplate recipe, Vec2 position, float life) {
  co_await Seconds(wait);
  recipe.Instantiate(position).Destroy(life);
}

void SetActiveObject(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetParent(GameObject* child, GameObject* parent) {
  if (child && parent) child->SetParent(parent);
}

GameObject& CreateObjectFromPrefab(const ObjectTemplate& recipe, float x, float y) {
  return recipe.Instantiate({x, y});
}

// `Range` leaves out its upper end for integers, hence the added one.
int Random(int least, int most) { return engine::Random().Range(least, most + 1); }

int RollChance(const std::vector<float>& chances) {
  const float total = std::accumulate(chances.begin(), chances.end(), 0.0f);
  // Covers an empty list and one of zeros, which leave nothing to draw.
  if (total < kLeastRoll) return -1;
  // Starting above zero keeps a leading chance of 0 from matching. For {0, 2, 3} and a roll of 2.5
  // the sums run 0, 2, 5, so index 2 is drawn.
  const float roll = engine::Random().Range(kLeastRoll, total);
  float sum = 0;
  for (int i = 0; i < std::ssize(chances); ++i) {
    sum += chances[i];
    if (sum >= roll) return i;
  }
  return -1;
}

int RollEqualChance(int count) {
  // The test also guards the division: a count of 0 gives -1, and 4 gives four chances of 0.25.
  return count > 0 ? RollChance(std::vector(count, 1.0f / static_cast<float>(count))) : -1;
}

}  // namespace brawlora::Core::Util::Utils
