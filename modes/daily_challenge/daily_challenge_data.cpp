/*
 * Loads the daily challenge's table, checks it while reading, and picks the player's band and
 * opponent from it. The constructor fills the lists, and `_Init` then sets `ID` and the opponent;
 * the draw and the gifts both depend on that `ID`, which does not follow the player's level by
 * itself.
 */
#include "modes/daily_challenge/daily_challenge_data.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/services/table.h"
#include "foundation/data/tables.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

std::vector<GiftChallenge> ReadGifts(const TableRow& row) {
  // The order is fixed: the result form reads coins at index 0 and PvP coins at index 1.
  return {{TypeCardGiftBox::Coin, row["coins"].Int(1)}, {TypeCardGiftBox::PvpCoin, row["pvpCoins"].Int(0)}};
}

std::vector<EnemyID> ReadBots(const TableRow& list) {
  const int lastEnemy = static_cast<int>(Tables::Ingame().EnemiesStory.size()) - 1;
  std::vector<EnemyID> bots;
  for (const TableRow& bot : list.Rows()) bots.push_back(bot.Int(0, lastEnemy));
  if (bots.size() < 2) list.Fail("needs two opponents at least");
  return bots;
}

}  // namespace

DailyChallengeData* DailyChallengeData::Instance() { return &Service<DailyChallengeData>(); }

DailyChallengeData::DailyChallengeData() {
  const TableRow table = TableRow::Load("tables/daily_challenge.json");
  lstRdBot = ReadBots(table["bots"]);
  lstRdBotHuman = ReadBots(table["reviewBots"]);
  int lastLevel = 0;
  for (const TableRow& row : table["bands"].Rows()) {
    const DataGiftChallenge& band = dataChallenge.emplace_back(
        DataGiftChallenge{row["levels"].Ints(2), ReadGifts(row["free"]), ReadGifts(row["paid"]), row["bots"].Ints(2)});
    // Bands may leave gaps but not overlap: after levels 1 to 10 the next may begin at 11, not at
    // 10.
    if (band.rangerLevelGift.front() <= lastLevel) row["levels"].Fail("must lie above the band before");
    lastLevel = band.rangerLevelGift.back();
  }
  if (dataChallenge.empty()) table["bands"].Fail("is empty");
}

void DailyChallengeData::_Init() {
  IsFree.Load();

  // A band begins to count one level after its first.
  const int level = VariableSystem::LevelMax;
  ID = 0;
  for (int band = 0; band < std::ssize(dataChallenge); ++band) {
    // Bands rise, so the last match wins. With bands from 1 and 11, level 11 still gives band 0
    // and level 12 gives band 1; level 1 matches none and keeps 0.
    if (dataChallenge[band].rangerLevelGift.front() < level) ID = band;
  }

  // With nothing stored this is -1, which fails the range test below and leads to a draw.
  IdBot.Load();
  // The stored index may come from the other presentation's list.
  if (IdBot < 0 || IdBot >= std::ssize(Bots())) IdBot = RandomBot();
}

int DailyChallengeData::RandomBot() const {
  const int last = static_cast<int>(Bots().size()) - 1;
  if (IsForReview()) return Random().Range(0, last);
  const std::vector<int>& range = dataChallenge[ID].rangerRdBot;
  // The clamp keeps the draw inside the list when a band's range reaches past it: with 8
  // opponents, 9 becomes 7.
  return std::clamp(Random().Range(range.front() - 1, range.back()), 0, last);
}

const std::vector<EnemyID>& DailyChallengeData::Bots() const { return IsForReview() ? lstRdBotHuman : lstRdBot; }

const std::vector<GiftChallenge>& DailyChallengeData::Gifts() const {
  return IsFree ? dataChallenge[ID].giftFree : dataChallenge[ID].giftPayer;
}

}  // namespace brawlora
