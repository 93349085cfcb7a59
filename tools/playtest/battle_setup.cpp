/*
 * Writes the choices of a BattleSetup into the game's static state and then loads the fight scene.
 * The hero and the opponent are chosen on top of the data fetched before, and each mode keeps its
 * opponent in a place of its own. Hero, enemy, arena and difficulty numbers go through Within,
 * which throws CommandFailure when one is out of range.
 */
#include "tools/playtest/battle_setup.h"

#include "battle/arena/arena_table.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "foundation/data/tables.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/pvp/leagues.h"
#include "modes/tower/data_tower_mode.h"
#include "tools/playtest/commands.h"

namespace brawlora {
namespace {

/// The value, which must be at least `first` and below `first + count`; without one, the fallback.
int Within(std::string_view what, std::optional<int> value, int fallback, std::size_t count, int first = 0) {
  // The fallback is checked like a given value. With first 1 and count 10, 10 passes because 10 -
  // 1 is below 10, and 11 fails.
  const int chosen = value.value_or(fallback);
  if (chosen < first || chosen - first >= static_cast<int>(count)) {
    throw CommandFailure(fmt::format("there is no {} {}", what, chosen));
  }
  return chosen;
}

void ChooseHero(const BattleSetup& setup) {
  const HeroID id = Within("hero", setup.hero, VariableSystem::IDSelected, DataCache::arrCharData.size());
  CharacterData& hero = DataCache::arrCharData[id];
  hero.isUnlock = true;
  hero.level = setup.heroLevel.value_or(hero.level);
  hero.indexBreakthrough = setup.breakthrough.value_or(hero.indexBreakthrough);
  // Comes after the unlock, the level and the breakthroughs are set, so that the save covers them.
  DataCache::SaveDataChar(id);
  VariableSystem::IDSelected = id;
  VariableSystem::GetStrongestHeroBP();
}

HeroID OpposingHero(const BattleSetup& setup) { return Within("hero", setup.enemy, 1, DataCache::arrCharData.size()); }

EnemyID OpposingEnemy(const BattleSetup& setup, EnemyID usual) {
  return Within("enemy", setup.enemy, usual, Tables::Ingame().EnemiesStory.size());
}

void ChooseOpponent(const BattleSetup& setup) {
  switch (setup.mode) {
    case GameMode::Story: {
      VariableSystem::levelCurrent = Within("level", setup.level, 1, kStoryLevelCount, 1);
      // Levels count from 1 and the array from 0, so level 1 is entry 0. The reference is to
      // levelStoryCurrent, which is where the chosen enemy is written.
      LevelData& level = VariableSystem::levelStoryCurrent = DataCache::arrLevelData[VariableSystem::levelCurrent - 1];
      level.enemy = OpposingEnemy(setup, level.enemy);
      break;
    }
    case GameMode::Pvp: {
      LeagueMatch& match = VariableSystem::leagueMatch;
      match.giftMatch = Leagues::All().front().giftMatch;
      match.NameBot = "Rival";
      match.IdBot = OpposingHero(setup);
      match.LevelBot = static_cast<float>(setup.level.value_or(0));
      break;
    }
    case GameMode::Challenge: {
      DailyChallengeData& daily = *DailyChallengeData::Instance();
      // Comes first, because the size of the bot list is the range for the choice below.
      daily._Init();
      DailyChallengeData::IdBot = Within("bot", setup.enemy, DailyChallengeData::IdBot, daily.Bots().size());
      break;
    }
    case GameMode::PowerChallenge: {
      DataTowerMode& tower = *DataTowerMode::Instance();
      // A floor below 1 becomes 1. The floor is set before _Init and the enemy after it, so that
      // _Init cannot undo the chosen enemy.
      VariableSystem::IndexFloorPowerChallenge = std::max(1, setup.level.value_or(1));
      tower._Init(false);
      tower.enemyID = OpposingEnemy(setup, tower.enemyID);
      break;
    }
    case GameMode::ApePlanet: {
      DataApePlanetMode& ape = *DataApePlanetMode::Instance();
      ape.Init();
      ape.OnSelectMode(Within("difficulty", setup.level, ToIndex(ape.modeApe), kEnumCount<ModeApe>));
      break;
    }
    default:
      // Versus, training and any mode without a case of its own end here.
      VariableSystem::idEnemyVerus = OpposingHero(setup);
      VariableSystem::factorIncVerus = 1;
      VariableSystem::diffMode =
          static_cast<DifficultMode>(Within("difficulty", setup.level, 0, kEnumCount<DifficultMode>));
  }
}

}  // namespace

void LoadBattle(const BattleSetup& setup) {
  if (setup.review) CC_Interface::current->isForReview = *setup.review != 0;
  // The data is fetched before the choices below, which read and change the hero and level arrays.
  VariableSystem::Init();
  DataCache::GetDataChar();
  DataCache::GetLevelData();

  VariableSystem::gameMode = setup.mode;
  VariableSystem::IsTutorialIngame = setup.tutorial.value_or(0) != 0;
  // Without an arena this is false, and the 0 on the next line is only a filler.
  VariableSystem::IsSelectedMap = setup.arena.has_value();
  VariableSystem::idMapSelected = Within("arena", setup.arena, 0, Arenas().size());
  ChooseHero(setup);
  ChooseOpponent(setup);
  Time::SetScale(1);
  Scene::Load("GamePlay");
}

}  // namespace brawlora
