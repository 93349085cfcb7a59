// The store of the daily challenge: whether today's free attempt is still to be had, today's opponent, and the band
// of rewards that suits the player's progress. Its table is resources/tables/daily_challenge.json.
#pragma once

#include <vector>

#include "foundation/data/rewards.h"
#include "foundation/player/property.h"

namespace brawlora {

class DailyChallengeData {
 public:
  static constexpr int kNoBot = -1;

  /// Never null, in either scene.
  static DailyChallengeData* Instance();
  DailyChallengeData();

  /// Today's opponent, as an index into `Bots()`.
  static inline Cached<int> IdBot{"keyIdBotInDayChallenge", kNoBot};
  static inline Cached<bool> IsFree{"keyPlayMatchFree", true};

  /// The player's row of `dataChallenge`.
  int ID = 0;
  std::vector<DataGiftChallenge> dataChallenge;
  std::vector<EnemyID> lstRdBot, lstRdBotHuman;

  /// Picks the band, and draws an opponent unless a valid one is stored.
  void _Init();
  int RandomBot() const;

  /// The opponents of the presentation in force.
  const std::vector<EnemyID>& Bots() const;
  /// What a win pays just now: the coins, then the PvP coins.
  const std::vector<GiftChallenge>& Gifts() const;
};

}  // namespace brawlora
