/*
 * Template assembles the object from its look, trail, sparks, hit circle and this skill; Init then
 * aims it, and Update moves it from that moment on without waiting for a throw. The direction is
 * worked out once from where the object stands, so it must be placed at its starting height before
 * Init runs. It does not turn to follow the opponent.
 */
#include "battle/projectiles/skill_vornex.h"

#include "battle/fighters/fighter_behaviour.h"
#include "battle/projectiles/blast_look.h"
#include "engine/core/error.h"
#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

/// From its height it takes a little over a second to land.
constexpr float kFallSpeed = 28;
// The look and the hit circle share this radius, so changing it keeps what is seen and what
// strikes in step. The side limit in Update grows with it too.
constexpr float kRadius = 1.6f;
/// Below this it has passed through the floor.
constexpr float kGone = -12;

}  // namespace

ObjectTemplate SkillVornex::Template() {
  return {"Vornex", [](GameObject& object) {
            const BlastStyle style{BlastShape::Void, Color::Hex(0xFFE3B0), Color::Hex(0xFF3D1F), kRadius};
            object.Add<BlastLook>(style).layer = FighterLayer::kGlow;
            // The trail and the sparks take the layer just below the look.
            object.Add<Trail>(kRadius * 1.8f, 0.25f, style.energy.WithAlpha(0.8f)).layer = FighterLayer::kGlow - 1;
            object
                .Add<ParticleEmitter>(ParticleSettings{.rate = 90,
                                                       .life = {0.25f, 0.5f},
                                                       .direction = {150, 210},
                                                       .speed = {2, 6},
                                                       .drag = 3,
                                                       .size = {0.12f, 0.3f},
                                                       .endScale = 0.3f,
                                                       .colors = {style.core, style.energy},
                                                       .fadeOut = 0.6f})
                .layer = FighterLayer::kGlow - 1;
            object.Add<CircleCollider>(kRadius).isTrigger = true;
            object.Add<SkillVornex>();
          }};
}

void SkillVornex::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  SetColliderOn(true);
  const GameObject& target = FighterObject(TargetType::Enemy);
  // A recycled star still holds its last direction, so this has to be set afresh on each use.
  vtMoves_ = Normalized(AimPoint(target) - Owner().WorldPosition());
  AimAt(Owner(), &target);
}

void SkillVornex::InitEnemy(EnemyController& /*_enemy*/, const SkillHitParams& /*hit*/) {
  Panic("Only the hero calls the destruction strike down");
}

void SkillVornex::Update() {
  Owner().position += vtMoves_ * kFallSpeed * Time::Delta();
  // The side limit lies three radii beyond the arena's half width, 1.6 * 3 = 4.8 units, so a
  // slanting fall that misses the floor limit is recycled as well.
  if (Owner().position.y < kGone || std::abs(Owner().position.x) > FighterBehaviour::kArenaHalfWidth + kRadius * 3) {
    Pool::Recycle(Owner());
  }
}

}  // namespace brawlora
