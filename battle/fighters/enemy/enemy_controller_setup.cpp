/*
 * Gives an enemy its numbers from whichever source the game mode names, and clears its fight state
 * when it leaves play. InitInfor prepares skills and standard Ki costs, lets a method for the mode
 * fill in HP, Ki cap and damage, then derives starting Ki and charging speed from the result, so
 * its steps must keep their order. Start triggers it unless the set-up has already been done
 * directly, as happens to an ape that is about to take over.
 */
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/match/game_manager.h"
#include "battle/skills/active_skill_melee_atk.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/tower/data_tower_mode.h"

namespace brawlora {
namespace {

constexpr float kMoveSpeed = 5;
constexpr float kVersusHitsToWin = 50;
constexpr float kTrainingHp = 5'000'000, kTrainingKi = 500;
constexpr float kBossKi = 9999;

bool IsAmong(int id, std::initializer_list<int> ids) { return std::ranges::count(ids, id) > 0; }

}  // namespace

void EnemyView::Start() {
  // A second set-up would undo what has happened since the first, such as the HP that an ape took over.
  if (!IsSetUp()) InitInfor();
}

void EnemyView::Update() {
  if (!Game().isPaused) Tick();
}

// Clearing isFeeze is what lets a saved enemy fight on when the ape gives its place back, as
// OnEndSkillSpecial does not call ResumeFight. specialStart_ is not stopped here, because
// BecomeApe gets to this method from inside that very routine.
void EnemyController::StandDown() {
  BaseEnemy::StandDown();
  OnReset(false);
  StopMoving();
  evasion_.Stop();
  teleport_.Stop();
  IsOnSkillPower1 = IsOnSkillPower2 = false;
  isFeeze = gotRandom = inititiateAI = false;
  aiState = AIState::NormalState;
}

void EnemyController::InitInfor() {
  BaseEnemy::InitInfor();
  isSetUp_ = true;
  activeMeleeAtk->InitEnemy(*this, TypeActiveSkill::MeleeAtkArdo);
  activeSkillPower1->InitEnemy(*this, TypeActiveSkill::Skill_Nexa);
  activeSkillPower2->InitEnemy(*this, TypeActiveSkill::Skill_Lumbra);
  MoveSpeed = kMoveSpeed;
  SetStandardKiCosts();

  if (VariableSystem::gameMode == GameMode::Story) {
    SetUpStory();
  } else {
    SetUpOtherMode();
  }
  // The ape boss brings its own HP, which may already be reduced, and a refill here would undo
  // that.
  if (VariableSystem::gameMode != GameMode::ApePlanet) {
    Hp = MaxHp;
    Ki = std::trunc(maxKI / 2);
  }
  // A training enemy has a cap of 500 and starts at 250, so the step is 0.5 + 1 + 0.104 = 1.604.
  incPowerKI = ChargeStep(maxKI, Ki + 10);
  CheckAIStylePvp();
}

void EnemyController::DrawBreakThrough() {
  const std::vector<BreakThroughData>& rows = Game().dataIngame.dataBreakThrough;
  indexBreakThrough = Random().Range(0, int(rows.size()));
  dataBreakThrough = rows.at(std::size_t(indexBreakThrough));
  limitTimeBreak = float(dataBreakThrough.timeDuring);
}

void EnemyController::ChooseBlast(bool hasSword) {
  activeSkillSpam->InitEnemy(*this, hasSword ? TypeActiveSkill::Blade_Sword : TypeActiveSkill::Skill1_SpamArdo);
}

void EnemyController::SetUpStory() {
  const LevelData& level = VariableSystem::levelStoryCurrent;
  Id = level.enemy;
  ChooseBlast(IsAmong(Id, {32, 33}));
  if (IsAmong(Id, {19, 20})) anim->SetFloat("idCharge", 1);
  if (IsAmong(Id, {38, 39, 52, 54})) anim->SetFloat("idCharge", 2);
  MaxHp = level.hpMax;
  // InitInfor starts the fight at half the cap, so the level's figure becomes the starting Ki: 300
  // gives a cap of 600 and a start of 300.
  maxKI = level.kiMax * 2;
  damesSkill = level.damesSkill;
}

void EnemyController::SetUpOtherMode() {
  Id = VariableSystem::idEnemyVerus;
  // The blast and the charging pose are settled before PvP and the challenge replace Id below.
  ChooseEffectSet();
  ChooseBlast(character == Characters::Wendal);
  if (HasSummoningPose(Id)) anim->SetFloat("idCharge", 1);

  switch (VariableSystem::gameMode) {
    case GameMode::Versus:
      SetUpVersus();
      break;
    case GameMode::Trainning:
      MaxHp = kTrainingHp;
      maxKI = kTrainingKi;
      break;
    case GameMode::Pvp:
      Id = VariableSystem::leagueMatch.IdBot;
      SetUpFromHero(Id, std::max(VariableSystem::leagueMatch.LevelBot, 0.0f), 1);
      DrawBreakThrough();
      break;
    case GameMode::Challenge: {
      constexpr float kChallengeFactor = 1.5f;
      const HeroID strongest = VariableSystem::IdHeroStrongestAll;
      Id = DailyChallengeData::IdBot;
      SetUpFromHero(strongest, float(DataCache::arrCharData.at(strongest).level), kChallengeFactor);
      break;
    }
    case GameMode::PowerChallenge: {
      const DataTowerMode& tower = *DataTowerMode::Instance();
      aiStyle = AIStyle::Style1;
      MaxHp = float(tower.hpCurrent);
      maxKI = tower.kiCurrent;
      damesSkill = float(tower.atkCurrent);
      break;
    }
    case GameMode::ApePlanet:
      SetUpApePlanet();
      break;
    default:
      break;
  }
}

void EnemyController::SetUpVersus() {
  // The numbers are those of the player's own hero, whoever is shown.
  const CharacterData& hero = DataCache::arrCharData.at(VariableSystem::IDSelected);
  const float factor = VariableSystem::factorIncVerus;
  damesSkill = factor * hero.Attack() * GameManager::arrFactorVerus.at(ToIndex(VariableSystem::diffMode));
  // Built on the finished damage, so difficulty raises HP as well: 100 damage gives 5000 HP. The
  // Ki cap leaves difficulty out.
  MaxHp = kVersusHitsToWin * damesSkill;
  maxKI = factor * (hero.ki + float(hero.factorIncKI * hero.level));
}

// With 1000 base HP, 50 more per level, level 10 and factor 1.5, MaxHp is (1000 + 500) * 2 * 1.5 =
// 4500. The factor leaves Ki alone, and the cap at levelMax applies to Ki but not to HP or damage.
void EnemyController::SetUpFromHero(HeroID id, float level, float factor) {
  const CharacterData& hero = DataCache::arrCharData.at(id);
  aiStyle = AIStyle::Style1;
  MaxHp = (hero.maxHp + level * float(hero.factorIncHealth)) * 2 * factor;
  damesSkill = (hero.damage + level * float(hero.factorIncDame)) * factor;
  const float kiLevel = std::clamp(level, 0.0f, float(hero.levelMax));
  maxKI = std::max(1.0f, std::min(hero.ki + kiLevel * float(hero.factorIncKI), hero.maxKi));
}

void EnemyController::SetUpApePlanet() {
  const DataApePlanetMode& boss = *DataApePlanetMode::Instance();
  aiStyle = boss.aiStyle;
  MaxHp = boss.ScaledMaxHp();
  Hp = boss.IsUntouched() ? MaxHp : boss.hpBossCurrent;
  maxKI = kBossKi;
  damesSkill = float(boss.damage) * (CC_Interface::current ? CC_Interface::current->factorDameBossApeMode : 1);
  // Replaces the standard costs, so this must run after SetStandardKiCosts.
  KiUsingTele = kiUsingSkill1 = kiUsingPower1 = kiUsingPower2 = 0;
}

}  // namespace brawlora
