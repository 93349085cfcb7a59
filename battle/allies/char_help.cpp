/*
 * Runs the short life of the cut-in ally. `Templates` supplies one recipe for each side, `Enter`
 * instantiates the caster's and starts the descent, and `Leave` or `Dismiss` ends it. The ally
 * hangs under the caster's parent, where `Dismiss` later finds it again by its `caster_`. Tweens
 * and timers carry it on between those calls, so no step here waits for another.
 */
#include "battle/allies/char_help.h"

#include "battle/allies/ally_figure.h"

#include "battle/fighters/effects/aura.h"
#include "battle/fighters/effects/energy_glow.h"
#include "battle/fighters/effects/teleport_flash.h"
#include "battle/fighters/fighter_behaviour.h"
#include "battle/match/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/ghost_trail.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

/// Where a charging beam gathers in the air pose, from between the feet, facing right.
constexpr Vec2 kGatheringPoint{1.0f, 1.9f};
/// It floats behind the fighters, whose reach it must not hide.
constexpr int kAllyLayer = FighterLayer::kFigure - 2;

ObjectTemplate AllyTemplate(std::string name, AllyRole role) {
  // Only the role is captured; the roster entry is looked up each time the recipe builds an ally.
  return {std::move(name), [role](GameObject& object) {
            const RosterEntry& entry = Roster::Get().Ally(role);
            CharHelp& ally = object.Add<CharHelp>();
            GameObject& body = object.AddChild("Figure");
            FighterFigure& figure = AddAllyFigure(body, entry, kAllyLayer);
            ally.skeletonAnimator = figure;
            Animator& animator = body.Add<Animator>(FighterFigure::States(), figure);
            // The air forms of the clips, and the beam's pose for both halves of the skill.
            animator.SetFloat("isOnGround", 0);
            animator.SetFloat("powerSkillCount", 0);
            animator.SetFloat("power1Pose", 0);
            ally.animator = animator;
            ally.effChargeSkill = CreateChargeGlow(object, kGatheringPoint, KiColor(entry.kiColor));
          }};
}

}  // namespace

std::vector<ObjectTemplate> CharHelp::Templates() {
  // The order matters: `Enter` takes entry 0 for the hero and entry 1 for the enemy.
  return {AllyTemplate("CutInAllyHero", AllyRole::HeroCutIn), AllyTemplate("CutInAllyEnemy", AllyRole::EnemyCutIn)};
}

CharHelp& CharHelp::Enter(FighterBehaviour& caster) {
  GameManager& game = *GameManager::Instance();
  // `GameManager` must exist and hold both recipes by now, since neither is checked for here.
  const ObjectTemplate& recipe = game.arrcharHelp.at(caster.IsHero() ? 0 : 1);
  const Vec2 spot = caster.posCharHelper->WorldPosition();
  GameObject& object = recipe.Instantiate({}, caster.Owner().Parent());
  object.SetWorldPosition(spot + Vec2(0, kDropHeight));

  CharHelp& ally = *object.Get<CharHelp>();
  ally.caster_ = caster;
  const bool facesLeft = caster.Facing() < 0;
  ally.skeletonAnimator->flipX = facesLeft;
  // `flipX` turns the figure alone, so the glow's offset is mirrored by hand: x is 1.0 when facing
  // right and -1.0 when facing left.
  ally.effChargeSkill->position.x = facesLeft ? -kGatheringPoint.x : kGatheringPoint.x;
  // It lands with a flash, so that the eye finds it.
  ally.MoveToDir(spot, kEnterSeconds).OnComplete([&ally] {
    ShowTeleportFlash(ally.Owner().WorldPosition() + Vec2(0, FighterFigure::kHeight / 2),
                      ally.skeletonAnimator->Look().palette.accent);
  });
  ally.SetAnim("isChargeSkill", "true", true);
  // The delay counts from the entrance, not the landing: 1.1 s against a descent of 0.7 s leaves
  // 0.4 s on the spot before the glow lights.
  ally.ActiveObj(*ally.effChargeSkill, kGlowDelay);
  return ally;
}

void CharHelp::Leave() {
  SetAnim("isSkillPower", "true", true);
  effChargeSkill->SetActive(false);
  GameObject& object = Owner();
  Tween::Move(object, object.position + Vec2(0, kDropHeight), kLeaveSeconds)
      .Delay(kLeaveDelay)
      .Ease(Ease::InQuad)
      .OnComplete([&object] { object.Destroy(); });
}

void CharHelp::Dismiss(const FighterBehaviour& caster) {
  const GameObject* container = caster.Owner().Parent();
  if (!container) return;
  for (GameObject* child : container->Children()) {
    const CharHelp* ally = child->Get<CharHelp>();
    // A destroyed ally can still be among the children. Passing over it keeps a second call from
    // flashing again, and the test on `caster_` spares an ally that belongs to another fighter.
    if (!ally || ally->caster_.Get() != &caster || child->IsDoomed()) continue;
    ShowTeleportFlash(child->WorldPosition() + Vec2(0, FighterFigure::kHeight / 2),
                      ally->skeletonAnimator->Look().palette.accent);
    child->Destroy();
  }
}

Tween CharHelp::MoveToDir(Vec2 point, float seconds) {
  return Tween::MoveInWorld(Owner(), point, seconds).Ease(Ease::Linear);
}

void CharHelp::SetAnim(const std::string& name, const std::string& value, bool isBool) {
  if (isBool) {
    animator->SetBool(name, Utils::IsBool(value));
  } else {
    animator->SetFloat(name, Utils::GetFloat(value));
  }
}

void CharHelp::ActiveObj(GameObject& object, float seconds) {
  // The timer keeps a `Ref` rather than a plain reference, because the object may be gone before
  // the time is up; the callback then does nothing.
  Ref<GameObject> shown = object;
  After(seconds, [shown] {
    if (shown) shown->SetActive(true);
  });
}

void CharHelp::SetSkin(const std::string& nameSkin) {
  const Roster& roster = Roster::Get();
  // The first match wins, so a name that stands in several lists takes the ally's look before a
  // hero's, and a hero's before an enemy's.
  for (const auto* list : {&roster.allies, &roster.heroes, &roster.enemies}) {
    const auto found = std::ranges::find(*list, nameSkin, &RosterEntry::name);
    if (found == list->end()) continue;
    skeletonAnimator->SetLook(found->look);
    return;
  }
}

}  // namespace brawlora
