/*
 * Checks the soul offer that opens during a battle: how many souls each slot sells, what it
 * charges and when it refuses. The fixture makes hero 0 the strongest, looks up the souls its rank
 * asks for, sets how many are held and opens the form. The tests then buy by touches and compare
 * balances and soul counts with figures worked out from the same price tables, so a change in
 * those tables does not break them.
 */
#include <cctype>

#include <fmt/core.h>

#include "battle/match/game_manager.h"
#include "foundation/data/tables.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "modes/souls/form_shop_special.h"
#include "modes/souls/soul_tables.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

// OpenOffer fills tier and step from the price row of the hero's rank; until it has run they hold
// only their zero values.
class SoulOfferInBattle : public MatchTest {
 protected:
  /// Opens the offer for hero 0 as the strongest, holding `held` souls of the tier that its rank breaks through with.
  FormShopSpecial& OpenOffer(int held) {
    // Begin comes first because the hero data, the held souls and the form are all reached through
    // the started game. The held count is set before _Init, so the offer opens on it.
    Begin("story level=3 hero=0");
    VariableSystem::IdHeroStrongestAll = 0;
    VariableSystem::RankHeroStrongest = DataCache::arrCharData[0].rank;
    const DataPriceSoulRank& row = *Tables::Ingame().SoulPriceOf(VariableSystem::RankHeroStrongest);
    tier = row.soulsID;
    step = row.value;
    *VariableSystem::SoulsHeld(tier) = held;
    FormShopSpecial& offer = *Match().formShopSpecial;
    offer._Init();
    Play("until FormShopSpecial/_OnClickBuy:0 2");
    return offer;
  }
  SoulsID tier{};
  int step = 0;
};

TEST_F(SoulOfferInBattle, EachSlotSellsWhatTheHeroLacksOnceAndThenAllAreGone) {
  options.set = {"Coins=int:1000000", "keyPvpCoin=int:100000"};
  FormShopSpecial& offer = OpenOffer(3);
  // With three or fewer asked for, the three held would cover the step and the offer would switch
  // to a full step, which the sums below do not describe.
  ASSERT_GT(step, 3);
  EXPECT_EQ(offer.CountSoulNeed(), step - 3);
  const DataPriceSpecial& prices = SoulTables::Get().arrDataPrice[ToIndex(tier)];
  const int coins = VariableSystem::Coins;
  Play("tap FormShopSpecial/_OnClickBuy:0\nwait 0.1");
  // The product is rounded, not the unit price: three souls at 2.25 cost 6.75 and so 7 coins,
  // where rounding first would give 6.
  EXPECT_EQ(VariableSystem::Coins, coins - RoundToInt(prices.priceCoin * (step - 3)));
  EXPECT_EQ(VariableSystem::GetCountSouls(tier), step);
  // A slot sells once.
  EXPECT_FALSE(ErrorOf("tap FormShopSpecial/_OnClickBuy:0").empty());
  const int pvp = VariableSystem::CoinPvp;
  Play("wait 2.5\ntap FormShopSpecial/_OnClickBuy:2\nwait 2.5");
  EXPECT_EQ(VariableSystem::CoinPvp, pvp - RoundToInt(prices.priceCoinPvp * (step - 3)));
  // The second slot sells the amount fixed at opening, although the first has already filled the
  // gap. For a step of 30 the count goes 3, 30, 57.
  EXPECT_EQ(VariableSystem::GetCountSouls(tier), 2 * step - 3);
  // The store's grant of the pack.
  const int packSouls = offer.SoulsPackAdd();
  EXPECT_GT(packSouls, 0);
  offer.PurchaseSuccess();
  EXPECT_EQ(VariableSystem::GetCountSouls(tier), 2 * step - 3 + packSouls);
  const Json screen = Play("wait 2.5\nscreen");
  // Headings are drawn in capitals.
  const auto upper = [](std::string text) {
    // toupper is undefined for negative values, and the bytes of non-English letters can be
    // negative as plain char, hence the cast to unsigned char.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
  };
  const std::string boughtAllText = upper(LocalizationManager::instance->GetLocalizedValue("TitleBoughtAllSpecial"));
  bool boughtAll = false;
  for (const Json& text : screen["texts"].Items()) boughtAll |= upper(text.AsString()) == boughtAllText;
  EXPECT_TRUE(boughtAll);
}

TEST_F(SoulOfferInBattle, ThePackSlotShowsTheStoresPriceAndSellsThroughTheStore) {
  OpenOffer(0);
  // Read before the purchase. As no souls are held, the count afterwards must equal the pack
  // alone.
  const int packSouls = Match().formShopSpecial->SoulsPackAdd();
  ASSERT_GT(packSouls, 0);
  const std::string texts = Play("wait 0.6\nscreen")["texts"].Dump();
  EXPECT_NE(texts.find("US$"), std::string::npos) << texts;
  Play("tap FormShopSpecial/_OnClickBuyPack\nuntil Store/confirm 2\ntap Store/confirm\nwait 0.5");
  EXPECT_EQ(VariableSystem::GetCountSouls(tier), packSouls);
}

TEST_F(SoulOfferInBattle, TooFewCoinsBuyNothingAndAFullStepIsOfferedToWhoeverHasEnough) {
  options.set = {"Coins=int:0", "keyPvpCoin=int:0"};
  FormShopSpecial& offer = OpenOffer(1000);
  // The 1000 souls held already cover the step, so the need is not zero or negative but one whole
  // step more.
  EXPECT_EQ(offer.CountSoulNeed(), step);
  const int price = RoundToInt(SoulTables::Get().arrDataPrice[ToIndex(tier)].priceCoin * step);
  // A coin short leads to the battle's coin shop, and too few PvP coins to a notice.
  VariableSystem::Coins = price - 1;
  // A refusal must not use up the slot: the same slot sells below once the balance is right.
  Play("tap FormShopSpecial/_OnClickBuy:0\nuntil FormShop 1\ntap FormShop/Close\nwait 0.7");
  Play("tap FormShopSpecial/_OnClickBuy:2\nwait 0.5");
  EXPECT_TRUE(Match().popupNotEnoughCoinPvp->IsActiveSelf());
  EXPECT_EQ(VariableSystem::GetCountSouls(tier), 1000);
  EXPECT_EQ(VariableSystem::Coins, price - 1);
  // The exact price buys it.
  VariableSystem::Coins = price;
  Play("tap FormShopSpecial/_OnClickBuy:0\nwait 0.1");
  EXPECT_EQ(VariableSystem::Coins, 0);
  EXPECT_EQ(VariableSystem::GetCountSouls(tier), 1000 + step);
  EXPECT_FALSE(ErrorOf("tap FormShopSpecial/_OnClickBuy:0").empty());
}

}  // namespace
}  // namespace brawlora
