#include "battle/skills/skill1/active_skill1_spam.h"

#include <array>
#include <span>

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/projectiles/base_skill.h"
#include "battle/skills/skill1/blast_choice.h"
#include "engine/scene/pool.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/core/random_tools.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr float kHitEffectSeconds = 0.5f, kShake = 0.2f;

bool IsMode(GameMode mode) { return VariableSystem::gameMode == mode; }

bool IsAmong(int id, std::span<const int> ids) { return std::ranges::find(ids, id) != ids.end(); }

/// The enemy's exceptions to the shared table.
constexpr BlastChoice kEnemyKidBruskBlast{8, 12}, kStoryArdoBlast{16, 2};
/// The versus opponents of Ardo's kind that throw their own blast, and those of them that throw it alone.
constexpr std::array kVersusVariants{35, 37, 52};
constexpr std::array kVersusVariantsAlone{35, 37};
/// The picked opponents whose blast an Ardo throws where it throws one at all.
constexpr std::array kVariantHeroes{35, 37, 52, 87};
/// The story enemy of Ardo's kind that throws variants.
constexpr int kStoryVariantEnemy = 65;

/// The hero whose looks the enemy fights with: the story level's enemy there, the versus pick everywhere else.
int EnemyHeroId() {
  return IsMode(GameMode::Story) ? VariableSystem::levelStoryCurrent.enemy : int(VariableSystem::idEnemyVerus);
}

}  // namespace

void ActiveSkill1_Spam::ActiveSkill() {
  if (IsCooldown) return;
  IsActive = true;
  timeSkill = 0;
  if (IsHero()) {
    OnSkillPlayer(controller->character);
    controller->GetAngleWithEnemy(true);
  } else {
    OnSkillEnemy(enemyController->character);
    enemyController->GetAngleWithPlayer(true);
  }
  fighter->ShowHandEffects(true);
  StartCooldown();
}

void ActiveSkill1_Spam::OnSkillPlayer(Characters chars) {
  Throw(TargetType::Player, chars, VariableSystem::IDSelected);
}

void ActiveSkill1_Spam::OnSkillEnemy(Characters chars) {
  const EnemyController& enemy = *enemyController;
  switch (chars) {
    case Characters::Ardo:
    case Characters::Pemba:
      return ThrowEnemyArdo();
    case Characters::Jorvik: {
      constexpr int kTwinBlades = 26;
      return Throw(TargetType::Enemy, chars, EnemyHeroId() == kTwinBlades ? kTwinBlades : kNoHero);
    }
    case Characters::KidBrusk:
      return Throw(TargetType::Enemy, kEnemyKidBruskBlast);
    case Characters::Haldr: {
      constexpr int kPaleHaldr = 63;
      const bool isPale = !IsMode(GameMode::Story) && enemy.Id == kPaleHaldr;
      return Throw(TargetType::Enemy, chars, isPale ? kPaleHaldr : kNoHero);
    }
    default:
      // Tibel among them, whose variant follows the hero that the player has picked.
      return Throw(TargetType::Enemy, chars, VariableSystem::IDSelected);
  }
}

void ActiveSkill1_Spam::Throw(TargetType side, Characters kind, int heroId) {
  if (kind == Characters::Gorvan) {
    Run(IEDelayActionGorvan(kApeWindUp, side));
    return;
  }
  if (const std::optional<BlastChoice> choice = BlastFor(kind, heroId)) Throw(side, *choice);
}

void ActiveSkill1_Spam::Throw(TargetType side, BlastChoice choice) {
  ActionSkill(side, choice.blast == kDefaultBlast ? IndexPrefabsSkill : choice.blast, choice.hitEffect, true);
}

void ActiveSkill1_Spam::ThrowDefault(TargetType side) { Throw(side, Characters::Ardo, kNoHero); }

/// Some opponents of Ardo's kind throw a hero's variant beside, or in place of, the usual blast.
void ActiveSkill1_Spam::ThrowEnemyArdo() {
  const int picked = VariableSystem::idEnemyVerus;
  const bool isVersus = IsMode(GameMode::Versus), isStory = IsMode(GameMode::Story);
  bool considered = true;
  if (isVersus) {
    considered = IsAmong(picked, kVersusVariants) && enemyController->Id == picked;
  } else if (isStory) {
    considered = VariableSystem::levelStoryCurrent.enemy == kStoryVariantEnemy;
  }
  if (!considered) return ThrowDefault(TargetType::Enemy);

  if (IsAmong(picked, kVariantHeroes)) Throw(TargetType::Enemy, Characters::Ardo, picked);
  if (isVersus && IsAmong(picked, kVersusVariantsAlone)) return;
  if (isStory) return Throw(TargetType::Enemy, kStoryArdoBlast);
  ThrowDefault(TargetType::Enemy);
}

void ActiveSkill1_Spam::ActionSkill(TargetType _target, int _indexSkill, int _idEffHit, bool _isDestroyWhenHit) {
  FighterBehaviour& owner = *fighter;
  // Every fighter counts as facing left (`IsLeft` is 1), so the blast always leaves from one hand: the near one,
  // which the pose of skill 1 thrusts forward.
  const GameObject& hand = *owner.effHandR;
  const auto& templates = GameManager::Instance()->arrPrefabSkill1;
  GameObject& shot = Pool::Spawn(templates.at(std::size_t(_indexSkill)), hand.WorldPosition());
  BaseSkill& skill = *shot.Get<BaseSkill>();
  skill.types = _target;
  const bool isEnemy = _target == TargetType::Enemy;
  shot.tag = isEnemy ? Tag::kEnemyBlast : Tag::kHeroBlast;

  const SkillHitParams hit{.damage = kDamageShare * owner.DamageBase(),
                           .isDestroyWhenHit = _isDestroyWhenHit,
                           .timeDestroy = 0,
                           .idEffHit = _idEffHit,
                           .timeDesEffHit = kHitEffectSeconds,
                           .isShake = true,
                           .timeSharking = kShake,
                           .isHitFalling = false,
                           .isTurnOffColl = true};
  SoundControlInGame& sound = *SoundControlInGame::Instance();
  if (isEnemy) {
    skill.InitEnemy(*enemyController, hit);
    sound.PlaySoundEnemy(EnemySound::kBlast);
    sound.PlayVoiceEnemy(EnemyVoice::kBlast);
  } else {
    skill.Init(*controller, hit);
    if (!_isDestroyWhenHit) skill.Action();
    sound.PlaySoundPlayer(HeroSound::kBlast);
    sound.PlayVoicePlayer(HeroVoice::kBlast);
  }
}

Routine ActiveSkill1_Spam::IEDelayActionGorvan(float _time, TargetType _targetType) {
  co_await Seconds(_time);
  ActionSkill(_targetType, kApeBlast.blast, kApeBlast.hitEffect, true);
}

void ActiveSkill1_Spam::Step() {
  if (!IsActive || !RunsOut(timeSkill, TimeSkillRate)) return;
  IsActive = false;
  fighter->TiltToOpponent(false);
  fighter->ShowHandEffects(false);
  if (!IsHero()) ChainOrStop();
}

void ActiveSkill1_Spam::ChainOrStop() {
  EnemyController& enemy = *enemyController;
  const float chance = enemy.Ki >= enemy.kiUsingSkill1 ? kChainPercent : 0;
  enemy.storeRandom = RandomByWeight::RandomTwoElement(chance, 100 - chance);
  if (enemy.storeRandom == 0) {
    Run(IERestart());
    return;
  }
  enemy.aiState = AIState::ResetAI;
  enemy.IsOnSkill1 = false;
}

Routine ActiveSkill1_Spam::IERestart() {
  co_await Seconds(kChainPause);
  // Still in its skill-1 state, the enemy throws again on its next decision.
  enemyController->IsOnSkill1 = false;
}

void ActiveSkill1_Spam::Interrupt() {
  BaseActiveSkill::Interrupt();
  timeSkill = 0;
}

}  // namespace brawlora
