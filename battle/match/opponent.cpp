/*
 * Turns the current game mode into one opponent: its roster entry, the colour of its energy and
 * two flags about its looks. Heroes come by id from the hero table, enemies through a search of
 * the story table, and the ape straight from the roster. The choice rests on what the menus and
 * mode data hold at the moment of the call.
 */
#include "battle/match/opponent.h"

#include <algorithm>

#include "foundation/data/tables.h"
#include "foundation/player/variable_system.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/tower/data_tower_mode.h"

namespace brawlora {
namespace {

constexpr EnemyID kLowEnemy = 161;
/// Among the heroes and the story's enemies alike, but not in the story itself.
constexpr int kRowWithOtherEffects = 63;

Opponent FromHeroes(HeroID id) {
  // `at` throws for an id without hero data; there is no fallback row as there is for enemies.
  return {Roster::Get().Hero(id), Tables::Ingame().heroesData.at(id).typeColorKI, false, id == kRowWithOtherEffects};
}

/// An id that the table lacks gives its first row.
Opponent FromEnemies(EnemyID id) {
  const std::vector<EnemyStory>& rows = Tables::Ingame().EnemiesStory;
  const auto found = std::ranges::find(rows, id, &EnemyStory::enemyId);
  // The table must hold at least one row, since `front` of an empty vector is undefined. From here
  // on the row's own id is used, so entry, colour and flags agree even after a fallback.
  const EnemyStory& row = found == rows.end() ? rows.front() : *found;
  return {Roster::Get().Enemy(row.enemyId), row.typeColorKI, row.enemyId == kLowEnemy,
          row.enemyId == kRowWithOtherEffects && VariableSystem::gameMode != GameMode::Story};
}

}  // namespace

Opponent ChooseOpponent() {
  switch (VariableSystem::gameMode) {
    case GameMode::Story:
      return FromEnemies(VariableSystem::levelStoryCurrent.enemy);
    case GameMode::Pvp:
      return FromHeroes(VariableSystem::leagueMatch.IdBot);
    case GameMode::Challenge: {
      const std::vector<EnemyID>& bots = DailyChallengeData::Instance()->Bots();
      const int today = DailyChallengeData::IdBot;
      // A day outside the list, such as 5 with five bots, becomes `kNoEnemy` and is looked up like
      // any other id.
      return FromEnemies(today >= 0 && today < std::ssize(bots) ? bots[today] : kNoEnemy);
    }
    case GameMode::PowerChallenge:
      return FromEnemies(DataTowerMode::Instance()->enemyID);
    case GameMode::ApePlanet:
      return {Roster::Get().Ape(DataApePlanetMode::Instance()->IdSkinGorvan()), TypeColorKI::White};
    case GameMode::Versus:
    case GameMode::Trainning:
    case GameMode::Tournament:
      break;
  }
  return FromHeroes(VariableSystem::idEnemyVerus);
}

}  // namespace brawlora
