// The opponent's strength, decided when the hero pick's countdown ends, and its reveal on the pick's other side.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/opponent_maker.h"

namespace brawlora {
namespace {

/// The opponent's total winnings as its side shows them: from the first up to but never the second.
constexpr int kWinningsLeast = 1000, kWinningsMost = 8000;
/// Not 0: the type follows the player's win rate over all leagues, so that a player who wins often meets strong
/// opponents. With 0 every type would be an even draw of weak and strong.
constexpr int kTypeByWinRate = 1;

}  // namespace

void FormPvP::RandomEnemy() {
  LeagueMatch& match = VariableSystem::leagueMatch;
  const OpponentMaker::Strength made = OpponentMaker::Size({.league = &CurrentLeague(),
                                                            .battlePowerSelected = battlePowerSelected,
                                                            .factorMoreBreakThourgh = factorMoreBreakThourgh,
                                                            .matchPlayed = kTypeByWinRate,
                                                            .winRate = static_cast<float>(winRatePlayer)});
  match.typeOppnent = made.type;
  Log::Info("BP-battleSelected: {}  - BP-Player: {}", battlePowerSelected, match.BPPlayer);

  SetInfor(made.hero, false);
  enemyCorner_.txtName->SetText(DataCache::arrCharData.at(made.hero).name);
  match.WinRate = match.GetWinRateBot(winRatePlayer);
  enemyCorner_.txtWinRate->SetText(std::to_string(match.WinRate) + "%");
  enemyCorner_.txtTotalWinning->SetText(std::to_string(Random().Range(kWinningsLeast, kWinningsMost)));

  match.IdBot = made.hero;
  match.LevelBot = made.level;
  match.BpBot = made.battlePower;
  objLoadingWait->SetActive(false);
  objArrowEnemy->SetActive(true);
}

}  // namespace brawlora
