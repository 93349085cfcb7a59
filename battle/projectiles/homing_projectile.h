// The homing projectile: a body that flies at a constant speed and, each tick, turns towards the nearest object tagged
// "Enemy" while that lies inside a box of the arena, the faster the more it is off; with nothing to chase it heads for
// a fixed point high above the middle. `UpdateDragon` chases only the target that its template names, inside a wider
// box. Nothing in the fight makes them: they act where a template or a scene carries them.
#pragma once

#include <array>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace engine {
class RigidBody;
}

namespace brawlora {

class FindAndKillEnemy : public Component {
 public:
  /// The candidates it can hold.
  static constexpr int kMostCandidates = 500;
  /// Where it heads with nothing to chase.
  static constexpr Vec2 kFreeFlightPoint{0, 10};
  static constexpr char kPreyTag[] = "Enemy";

  Ref<RigidBody> rb;
  /// Searching is on.
  bool a = true;
  /// The flight angle in degrees, from the object's own right axis towards its up axis.
  float gocbay = 0;
  std::vector<Ref<GameObject>> enemy = std::vector<Ref<GameObject>>(kMostCandidates);
  int tong = 0;
  std::vector<Vec2> khoangcach = std::vector<Vec2>(kMostCandidates);
  std::vector<float> dai = std::vector<float>(kMostCandidates);
  Ref<GameObject> closest;
  /// The box in which a candidate may be chased.
  int xleft = 0, xright = 0, yleft = 0, yright = 0;
  Vec2 point2Target{};
  /// Degrees a second of turning at a right angle, and units a second of flight.
  float velospeed = 600;
  float velo = 15;
  /// Its body, the colours it may take, and an effect for each.
  Ref<Drawable> mesh;
  std::vector<Color> materials;
  std::vector<Ref<GameObject>> particle;

  /// Shows colour choice `No`.
  void SetColor(int No);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  /// Sets the box in which candidates are chased.
  void SetBox(int halfWidth, int halfHeight);

 private:
  void SteerAt(Vec2 point);
};

class UpdateDragon : public FindAndKillEnemy {
 protected:
  void OnEnable() override;
};

}  // namespace brawlora
