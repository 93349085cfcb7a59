/*
 * Plays one side of a fight by touch. Each step runs down the current plan; when its time is up,
 * or a walk has brought the enemy into reach, the next plan is drawn by chance from what the
 * game's objects report. A button plan goes stick up, finger down, finger up over successive
 * steps, while a plan without a button steers the joystick. Touches are only reported here, so the
 * caller has to tick the game between two steps.
 */
#include "tools/playtest/fight_bot.h"

#include "battle/controls/button_skill_canvas.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_router.h"
#include "tools/playtest/commands.h"

namespace brawlora {
namespace {

constexpr char kThumb[] = "the bot's right thumb";
constexpr int kTicksBetweenSteering = 4;
/// Seconds from one tap or decision to the next.
constexpr float kReaction = 0.25f;
/// How far a punch is worth trying.
constexpr Vec2 kReach{1.7f, 0.9f};
/// Farther than this there is time to charge up or to wind a power skill up.
constexpr float kSafeDistance = 4;

Vec2 ToEnemy(const GameManager& game) { return game.objTarget2->WorldPosition() - game.objTarget1->WorldPosition(); }

// A box, not a circle, with its edges left out: an offset of (1.6, 0.8) is in reach, (1.7, 0) is
// not.
bool InReach(const GameManager& game) {
  const Vec2 way = ToEnemy(game);
  return std::abs(way.x) < kReach.x && std::abs(way.y) < kReach.y;
}

bool CanTeleport(const GameManager& game) {
  return !game.btnSkillCanvas->isCdTele && game.charController->Ki >= game.charController->KiUsingTele;
}

}  // namespace

void FightBot::Step() {
  const GameManager* game = GameManager::Instance();
  if (!game || !game->IsMatchRunning() || game->isPaused) {
    LetGo();
    return;
  }
  plan_.seconds -= Time::kTick;
  const bool arrived = !plan_.button && InReach(*game);
  if (plan_.seconds <= 0 || arrived) {
    player_.LiftFinger(kThumb);
    plan_ = Decide(*game);
    // The press waits for the next step, so that the game has a tick to feel the stick let go.
    pressDue_ = plan_.button != nullptr;
    // The hero does nothing else while it moves, so the stick goes first.
    if (pressDue_) HoldStick(player_, {});
  } else if (std::exchange(pressDue_, false)) {
    const auto point = TouchRouter::PointOn(*plan_.button->Owner().GetInParents<Button>());
    if (point) player_.PutFinger(kThumb, *point);
  } else if (!plan_.holds) {
    // A tap thus lasts one step; a plan that holds keeps its finger down until the next decision
    // lifts it.
    player_.LiftFinger(kThumb);
  }
  if (!plan_.button) Steer(*game);
}

FightBot::Plan FightBot::Decide(const GameManager& game) {
  const ButtonSkillCanvas& panel = *game.btnSkillCanvas;
  const CharController& hero = *game.charController;
  const EnemyController& enemy = *game.enemyController;
  if (const auto defence = Defence(game)) return *defence;

  const bool specialReady = !panel.isCdSpecial && !hero.isUsingBreakThrough && hero.indexUseBreak < hero.limitUseBreak;
  if (specialReady && Chance(0.2f)) return {panel.imgSkillSpecial, kReaction};
  if (InReach(game)) return {panel.imgMeleeAtk, kReaction};
  if (const auto skill = PowerSkill(game)) return *skill;

  const bool far = Length(ToEnemy(game)) > kSafeDistance;
  const bool lull = enemy.IsDown() || enemy.IsChargingKi();
  // Charging ends once power 2 is affordable: with MaxKi 100 and kiUsingPower2 60 the bot charges
  // only below 60.
  if (far && hero.Ki < std::min(hero.MaxKi, hero.kiUsingPower2) && Chance(lull ? 0.7f : 0.15f)) {
    return {panel.imgRegen, player_.Dice().Range(0.5f, 1.1f), true};
  }
  if (far && hero.Ki >= hero.kiUsingSkill1 && Chance(0.12f)) return {panel.imgSkill1, kReaction};
  if (far && CanTeleport(game) && Chance(0.12f)) return {panel.imgTeleport, 2 * kReaction};
  return {nullptr, kReaction};
}

std::optional<FightBot::Plan> FightBot::Defence(const GameManager& game) {
  constexpr float kKiToBlock = 10;
  const ButtonSkillCanvas& panel = *game.btnSkillCanvas;
  const EnemyController& enemy = *game.enemyController;
  if (enemy.isChargeSkill && !InReach(game) && CanTeleport(game) && Chance(0.25f))
    return Plan{panel.imgTeleport, kReaction};
  const bool threatened = enemy.isPowerSkill || enemy.isSkill1 || (enemy.isAttack && InReach(game));
  if (threatened && game.charController->Ki >= kKiToBlock && Chance(0.35f)) return Plan{panel.imgBlock, 0.6f, true};
  return std::nullopt;
}

std::optional<FightBot::Plan> FightBot::PowerSkill(const GameManager& game) {
  const ButtonSkillCanvas& panel = *game.btnSkillCanvas;
  const CharController& hero = *game.charController;
  // With both skills ready and affordable, power 2 gets 60% of the decisions, power 1 gets 0.4 *
  // 0.3 = 12%, and 28% fall through to the later choices in Decide.
  if (!panel.isCdPower2 && hero.Ki >= hero.kiUsingPower2 && Chance(0.6f)) return Plan{panel.imgPower2, kReaction};
  if (!panel.isCdPower1 && hero.Ki >= hero.kiUsingPower1 && Chance(0.3f)) return Plan{panel.imgPower1, kReaction};
  return std::nullopt;
}

/// Towards a spot just in front of the enemy.
void FightBot::Steer(const GameManager& game) {
  if (Time::TickCount() % kTicksBetweenSteering != 0) return;
  Vec2 way = ToEnemy(game);
  // Half the reach, 0.85, is left between the two: a distance of 3 becomes 2.15, and 0.5 becomes
  // -0.35, which backs away.
  way.x -= std::copysign(kReach.x / 2, way.x);
  HoldStick(player_, Normalized(way));
}

bool FightBot::Chance(float share) { return player_.Dice().Value() < share; }

// The emptied plan has no seconds left, so the first step of the next match decides at once.
void FightBot::LetGo() {
  HoldStick(player_, {});
  player_.LiftFinger(kThumb);
  plan_ = {};
}

}  // namespace brawlora
