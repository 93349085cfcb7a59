/*
 * Turns benefit keys into ticked lists and a `SubscriptionGift` into a row of reward tiles. The
 * amounts on the tiles come straight from the constants in `DataSubcription`, so a change there
 * shows here without further edits. Each call builds fresh views, which the calling screen binds
 * to its own objects.
 */
#include "menus/subscription/subscription_art.h"

#include "foundation/core/utils.h"
#include "foundation/localization/key.h"
#include "foundation/ui/kit.h"
#include "menus/subscription/data_subcription.h"

namespace brawlora {
namespace {

constexpr float kTickSize = 26;
constexpr float kBenefitWidth = 330;

// Fills the lanes from top to bottom, one after another, so neighbouring keys stand under each
// other rather than side by side. `columns` must be at least 1, as it divides the row count.
View BenefitList(std::initializer_list<Key> benefits, int columns) {
  Views rows;
  for (const Key benefit : benefits) {
    rows.push_back(
        Row(8, {kit::Icon("tick_green", kTickSize), kit::Text(benefit, theme::kBody.Sized(17).Left()).Grow()})
            .Width(kBenefitWidth));
  }
  Views lanes;
  // Rounds up so that no row is left over: 8 benefits in 2 columns give (8 + 1) / 2 = 4 a lane.
  const int perLane = (int(rows.size()) + columns - 1) / columns;
  for (int lane = 0; lane < columns; ++lane) {
    Views inLane;
    for (int i = lane * perLane; i < std::min<int>(int(rows.size()), (lane + 1) * perLane); ++i)
      inLane.push_back(rows[i]);
    lanes.push_back(Column(6, inLane).AlignItems(Align::Start));
  }
  return Row(theme::kGap, lanes);
}

std::string Plus(int amount) { return "+" + Utils::formatStringWithDot(amount); }

}  // namespace

View SubscriptionBenefits() {
  return BenefitList({Key::BenefitSub1CoinDaily, Key::BenefitSub2CoinPvpDaily, Key::BenefitSub3SoulDaily,
                      Key::BenefitSub4X2DailyGift, Key::BenefitSub5X2CoinStory, Key::BenefitSub6X2CoinPowerMode,
                      Key::BenefitSub7FreePlayApe, Key::BenefitSub8CountdownAdsApe},
                     2);
}

View SubscriptionBenefitsReview() {
  // The review presentation shows no PvP coins anywhere, so its list leaves them out.
  return BenefitList({Key::BenefitSub1CoinDaily, Key::BenefitSub3SoulDaily, Key::BenefitSub6X2CoinPowerMode}, 1);
}

View GiftTiles(const SubscriptionGift& gift, float tileSize) {
  // The soul's picture number is its enum value plus one, while its colour is looked up by the
  // value itself, so `gift.soul` must have an entry in `kSoulTiers`.
  std::vector<kit::RewardItem> tiles{
      {"coin", Plus(gift.coins), theme::kGold},
      {"pvp_coin", Plus(gift.pvpCoins), theme::kKi},
      {"soul_" + std::to_string(int(gift.soul) + 1), Plus(gift.souls), theme::kSoulTiers[std::size_t(gift.soul)]}};
  // The trial bonus leaves `apeFights` at 0 and so gets three tiles; the daily gift gets a fourth.
  if (gift.apeFights > 0) tiles.push_back({"ticket", Plus(gift.apeFights), theme::kGreen});
  return kit::RewardRow(tiles, tileSize);
}

View SubscriptionDailyGift(float tileSize) { return GiftTiles(DataSubcription::kDailyGift, tileSize); }

View SubscriptionTrialGift(float tileSize) { return GiftTiles(DataSubcription::kTrialGift, tileSize); }

}  // namespace brawlora
