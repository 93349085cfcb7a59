/*
 * Set-up switches the hit box off, tags it, finds the target and starts the swelling on the first
 * child; Action switches the hit box on, fixes the direction and raises the flag that Update waits
 * for. The hit box belongs to a child, so the tag goes on that child and not on the object itself.
 * SetUp relies on types, which the Init methods set first. UltimateTrelix shares only the hit box
 * preparation and has no flight of its own.
 */
#include "battle/projectiles/ultimate_ardo.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/projectiles/skills_movement.h"
#include "engine/draw/drawable.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr float kSwellSeconds = 1;
/// It leaves from a little behind itself, which lifts its way slightly.
constexpr float kLaunchBack = 1;
/// The hero whose ball swells at once.
constexpr int kQuickSwellHero = 73;

struct Growth {
  float size = 4.5f;
  float delay = 0.5f;
  /// Its hit box counts as that of power skill 1.
  bool isPower1 = false;
};

Growth GrowthOf(Characters kind) {
  switch (kind) {
    case Characters::Trelix:
      // The fields left out keep their defaults, so this is the usual 4.5 without the half-second
      // delay, and its hit box counts as power skill 2.
      return {4.5f, 0};
    case Characters::BlackArdo:
      return {3, 0};
    case Characters::Hexor:
      return {1, 0, true};
    case Characters::KidBrusk:
      return {3, 0, true};
    default:
      return {};
  }
}

// A missing child, or a child without a collider, is passed over quietly.
void SetChildCollider(const ChildCollision* child, bool on) {
  if (!child) return;
  if (Collider* collider = child->Owner().Get<Collider>()) collider->SetEnabled(on);
}

}  // namespace

Vec2 FlightDirection(Vec2 from, Vec2 to, const FighterBehaviour* thrower) {
  const Vec2 way = Normalized(to - from);
  // A zero vector here means that both points coincide. With a thrower whose Facing is -1 the shot
  // then goes (-1, 0); with no thrower it goes right.
  if (way != Vec2(0)) return way;
  return {thrower ? thrower->Facing() : 1, 0};
}

// The template must give the object at least one child, as front() on an empty list is undefined.
GameObject& UltimateArdo::Ball() const { return *Owner().Children().front(); }

void UltimateArdo::SetHitBoxOn(bool on) const { SetChildCollider(childCollision.Get(), on); }

// mayKeepSize is true for the hero alone, so an enemy of the same kind still swells to the size
// and after the delay in GrowthOf.
void UltimateArdo::SetUp(Characters kind, bool mayKeepSize) {
  const bool isHero = types == TargetType::Player;
  SetHitBoxOn(false);
  const Growth growth = GrowthOf(kind);
  if (childCollision) {
    childCollision->Owner().tag = growth.isPower1 ? (isHero ? Tag::kHeroPower1 : Tag::kEnemyPower1)
                                                  : (isHero ? Tag::kHeroPower2 : Tag::kEnemyPower2);
  }
  objTarget = FighterObject(isHero ? TargetType::Enemy : TargetType::Player);
  // The hero's pale giant keeps the ball its template has.
  if (mayKeepSize && kind == Characters::Haldr) return;
  const float delay = mayKeepSize && VariableSystem::IDSelected == kQuickSwellHero ? 0 : growth.delay;
  Tween::Scale(Ball(), growth.size, kSwellSeconds).Delay(delay).Ease(Ease::Linear);
}

void UltimateArdo::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  SetUp(_char.character, true);
}

void UltimateArdo::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  SetUp(_enemy.character, false);
}

void UltimateArdo::Action() {
  const FighterBehaviour* thrower = Thrower();
  // With no thrower the ball is treated as Ardo's, so its second child is put out too.
  const Characters kind = thrower ? thrower->character : Characters::Ardo;
  if (kind == Characters::Ardo && Owner().Children().size() > 1) Owner().Children()[1]->SetActive(false);
  if (kind == Characters::BlackArdo) {
    constexpr float kBurstSize = 5;
    // It has swollen to 3 before the throw and grows on to 5 during its first second of flight.
    Tween::Scale(Ball(), kBurstSize, kSwellSeconds);
  }
  if (auto* look = Ball().Get<Drawable>()) look->layer = FighterLayer::kGlow;
  SetHitBoxOn(true);
  const Vec2 from = Owner().WorldPosition() - Vec2(kLaunchBack, 0);
  vtMoves = objTarget ? FlightDirection(from, AimPoint(*objTarget), thrower) : Vec2(1, 0);
  isActiveSkill = true;
}

void UltimateArdo::Update() {
  if (!isActiveSkill) return;
  Vec2& at = Owner().position;
  at += vtMoves * speed * Time::Delta();
  if (std::abs(at.x) > SkillsMovement::kOutOfArena || std::abs(at.y) > SkillsMovement::kOutOfArena) Owner().Destroy();
}

void UltimateTrelix::SetUp() {
  SetChildCollider(childCollision.Get(), false);
  if (childCollision) childCollision->Owner().tag = types == TargetType::Player ? Tag::kHeroPower2 : Tag::kEnemyPower2;
}

void UltimateTrelix::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  SetUp();
}

void UltimateTrelix::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  SetUp();
}

}  // namespace brawlora
