// The ape planet from the main menu: a giant whose health carries over from fight to fight and across a restart, and
// which opens the next difficulty when it falls; the entries, the wait between video fights, and the result.
#include <regex>

#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/shop/localize_price.h"
#include "menus/subscription/data_subcription.h"
#include "modes/ape_planet/ape_tiles.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/ape_planet/form_result_ape_planet.h"
#include "modes/ape_planet/popup_play_ape_planet.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

constexpr char kSaturdayBossHp[] = "keyHPBossApePlanet_day5_mode0";
constexpr float kSaturdayNormalHp = 15000;

class ApePlanet : public MatchTest {
 protected:
  ApePlanet() {
    // Past the isle's gate, with no ads over the results.
    options.set = {"keyTutorialInGame=int:1", "keyNamePlayer=text:Mira", "levelStoryMax_=int:30",
                   "keyIsRemoveAds=int:1"};
  }

  static FormApePlanet& Screen() { return *MenuManager::Instance()->formApePlanet; }
  static PopupPlayApePlanet& Popup() { return *Screen().popupPlay; }
  static FormResultApePlanet& Result() { return *Match().formResultApePlanet; }
  static DataApePlanetMode& Store() { return *DataApePlanetMode::Instance(); }

  void OpenTheIsle() {
    Play(R"(until FormMenu 10
            wait 1.5
            tap FormMenu/_OnClickPlay
            until FormSelectMode
            wait 0.6
            tap FormSelectMode/_OnClickTournamentMode
            until FormApePlanet
            wait 0.6)");
  }
  void OpenThePopup() { Play("tap FormApePlanet/_OnClickJoin\nuntil PopupPlayApePlanet\nwait 0.6"); }
  void FightForFree() {
    Play(R"(tap PopupPlayApePlanet/_OnClickFreeJoin
            until FormSelectHeroStory
            wait 0.5
            tap FormSelectHeroStory/_OnClickPlay
            until melee 15)");
  }
};

class ApePlanetRoad : public ApePlanet {
 protected:
  ApePlanetRoad() { options.engine.simulatedStart = DateTime::Of(2027, 1, 9, 12); }
};

TEST_F(ApePlanetRoad, ABossKeepsItsWoundsOverARestartFallsAndOpensTheNextDifficulty) {
  Play("until PopupDaillyChallenge 10\nwait 0.6\ntap PopupDaillyChallenge/_OnClickClose\nwait 0.8");
  OpenTheIsle();
  // On a Saturday the strip stands two cards in, however often the screen is shown.
  EXPECT_FLOAT_EQ(Screen().rect->Offset(), 2 * FormApePlanet::kCardPitch);
  Play("tap FormApePlanet/Close\nwait 0.8\ntap FormSelectMode/_OnClickTournamentMode\nuntil FormApePlanet\nwait 0.6");
  EXPECT_FLOAT_EQ(Screen().rect->Offset(), 2 * FormApePlanet::kCardPitch);

  OpenThePopup();
  EXPECT_TRUE(Popup().arrItemGameMode[0]->objSelect->IsActiveSelf());
  EXPECT_TRUE(Popup().arrItemGameMode[1]->objLocked->IsActiveSelf());
  EXPECT_EQ(Popup().txtCountFree->Text(), "3/3");
  EXPECT_EQ(Popup().txtHpBoss->Text(), "15K");

  // A first fight wounds the giant and is lost.
  FightForFree();
  EXPECT_EQ(DataApePlanetMode::CountFree, 2) << "the entry is spent before the fight";
  EXPECT_FLOAT_EQ(Enemy().Hp, kSaturdayNormalHp);
  Enemy().TakeDamage({.damage = 6000, .timeDesEffHit = 0.1f});
  const float left = Enemy().Hp;
  ASSERT_LT(left, kSaturdayNormalHp);
  Finish(Hero());
  Play("until FormResultApePlanet 15\nwait 0.6");
  EXPECT_TRUE(Result().objLose->IsActiveSelf());
  EXPECT_FLOAT_EQ(Prefs().GetFloat(kSaturdayBossHp), left);
  EXPECT_EQ(Prefs().GetULong(KeyData::keyHpBossApePlanetSaved), std::uint64_t(kSaturdayNormalHp - left));
  Play("tap FormResultApePlanet/_OnClickContinue\nuntil FormApePlanet 10\nwait 1.5");
  EXPECT_EQ(VariableSystem::gameMode, GameMode::ApePlanet);

  // After a restart the popup shows what is left of it, and the next fight starts there.
  Play("restart 60");
  OpenTheIsle();
  OpenThePopup();
  EXPECT_FLOAT_EQ(Popup().imgFillHpBoss->fill, left / kSaturdayNormalHp);
  FightForFree();
  EXPECT_FLOAT_EQ(Enemy().Hp, left);
  const int coins = VariableSystem::Coins, pvpCoins = VariableSystem::CoinPvp;
  const int souls = VariableSystem::GetCountSouls(SoulsID::Soul3);
  Finish(Enemy());
  Play("until FormResultApePlanet 15\nwait 0.6");
  EXPECT_TRUE(Result().objWin->IsActiveSelf());
  EXPECT_EQ(VariableSystem::Coins, coins + 6250);
  EXPECT_EQ(VariableSystem::CoinPvp, pvpCoins + 20);
  EXPECT_EQ(VariableSystem::GetCountSouls(SoulsID::Soul3), souls + 3);
  EXPECT_EQ(Store().modeApe, ModeApe::Hard);
  EXPECT_EQ(Prefs().GetInt("keyMaxModApeOnDayOpened_day5"), 1);

  // Back on the isle, the giant stands again at the next difficulty.
  Play("tap FormResultApePlanet/_OnClickContinue\nuntil FormApePlanet 10\nwait 1.5");
  OpenThePopup();
  EXPECT_TRUE(Popup().arrItemGameMode[0]->objWinner->IsActiveSelf());
  EXPECT_TRUE(Popup().arrItemGameMode[1]->objSelect->IsActiveSelf());
  EXPECT_EQ(Popup().txtHpBoss->Text(), "87.5K");
  EXPECT_EQ(Popup().txtCountFree->Text(), "1/3");
}

class ApePlanetOnAMonday : public ApePlanet {
 protected:
  ApePlanetOnAMonday() {
    // The day's reset has run already, and the daily challenge was offered.
    for (const char* set : {"keyResetDay=int:4", "keyIsPlayedChallenge=int:1"}) options.set.emplace_back(set);
  }
};

TEST_F(ApePlanetOnAMonday, TheVideoWaitRunsFromItsStoredEndAlsoThroughTheBackground) {
  options.set.emplace_back("keyCountFreeApe=int:0");
  options.set.emplace_back("keytimeVideoAdsTurnApe=text:2027-01-04T12:10:00");
  OpenTheIsle();
  EXPECT_FLOAT_EQ(Screen().rect->Offset(), 0);
  OpenThePopup();
  EXPECT_TRUE(Popup().objVideoAndPay->IsActiveSelf());
  ASSERT_TRUE(Popup().objTimerVideo->IsActiveSelf());
  EXPECT_EQ(Popup().txtTimeVideo->Text().substr(0, 5), "0:09:");
  EXPECT_TRUE(Popup().objBtnPay->IsActiveSelf()) << "no bought fights are left";

  // The video button waits for the end.
  Play("tap PopupPlayApePlanet/_OnClickVideoJoin\nwait 0.5");
  EXPECT_EQ(DataApePlanetMode::CountVideo, 6);
  EXPECT_FALSE(Popup().IsClosing());

  Play("background 600\nwait 0.2");
  EXPECT_FALSE(Popup().objTimerVideo->IsActiveSelf());
  EXPECT_EQ(Prefs().GetString(PopupPlayApePlanet::kVideoTurnKey), "");

  // A whole video pays a fight and starts the next wait.
  Play(
      "tap PopupPlayApePlanet/_OnClickVideoJoin\nuntil Ad/close 10\nwait 6\ntap Ad/close\nuntil FormSelectHeroStory "
      "10");
  EXPECT_EQ(DataApePlanetMode::CountVideo, 5);
  const auto end = DateTime::Parse(Prefs().GetString(PopupPlayApePlanet::kVideoTurnKey));
  ASSERT_TRUE(end.has_value());
  EXPECT_NEAR(*end - VariableSystem::GetNow(), PopupPlayApePlanet::kVideoWait, 15);
  EXPECT_FALSE(Screen().isOpened);

  // Bought fights come in fives.
  Popup().OnPurchaseSuccessful();
  EXPECT_EQ(DataApePlanetMode::CountFightPay, 5);
}

TEST_F(ApePlanetOnAMonday, TheEntrySellsFightsAtTheirPriceAndTheSubscriptionWhoseBenefitThenShows) {
  options.set.emplace_back("keyCountFreeApe=int:0");
  OpenTheIsle();
  OpenThePopup();
  EXPECT_EQ(Popup().localPricePay->Owner().Get<Label>()->Text(), "US$1.99");
  ASSERT_TRUE(Popup().objBtnSub->IsActiveSelf());
  EXPECT_FALSE(Popup().objBenefitSub->IsActiveSelf());

  Play("tap PopupPlayApePlanet/_OnClickSub\nuntil UISubcription/_SubClick 2");
  PayAtTheStore("UISubcription/_SubClick");
  Play("wait 0.6");
  ASSERT_TRUE(DataSubcription::IsHeld());
  EXPECT_FALSE(Popup().objBtnSub->IsActiveSelf());
  EXPECT_TRUE(Popup().objBenefitSub->IsActiveSelf());
  // The first day's gift brings a free fight, out of a subscriber's four.
  EXPECT_TRUE(Popup().objFree->IsActiveSelf());
  EXPECT_EQ(Popup().txtCountFree->Text(), "1/4");
}

TEST_F(ApePlanetOnAMonday, AFallenGiantCannotBeEnteredUntilTheReset) {
  for (const char* set :
       {"keyModeApeCurrent0=int:2", "keyMaxModApeOnDayOpened_day0=int:2", "keyHPBossApePlanet_day0_mode2=float:0",
        "keyCountVideoApe=int:2", "keyCountFightPayApe=int:4", "keytimeVideoAdsTurnApe=text:2027-01-04T12:20:00"}) {
    options.set.emplace_back(set);
  }
  OpenTheIsle();
  OpenThePopup();
  EXPECT_TRUE(Popup().arrItemGameMode[2]->objWinner->IsActiveSelf());
  EXPECT_EQ(Popup().imgBtnFree->tone, Tone::Disabled);
  EXPECT_EQ(Popup().imgBtnPay->tone, Tone::Disabled);
  Play("tap PopupPlayApePlanet/_OnClickFreeJoin\nwait 0.5");
  EXPECT_EQ(DataApePlanetMode::CountFree, 3);
  EXPECT_TRUE(Popup().isOpened);

  // A reward tile shows only the icon of the reward it is given last.
  ItemGiftApePlanet& tile = *Popup().arrItemGiftApe[0];
  tile.Init({.typeReward = TypeReward::Souls, .soulId = SoulsID::Soul2, .soulsGift = 2});
  tile.Init({.typeReward = TypeReward::Coins, .coinsAdd = 1500});
  EXPECT_FALSE(tile.imgSouls->Owner().IsActiveSelf());
  EXPECT_TRUE(tile.imgCoin->Owner().IsActiveSelf());
  EXPECT_EQ(tile.txtGift->Text(), "+1.500");

  // A week on, Monday's reset raises the giant again at its highest difficulty, and the day's fights come back;
  // the bought ones are kept. That day's calendar gift counts as claimed, and the challenge's offer is declined.
  Prefs().SetInt(KeyData::keyPrevDay, Prefs().GetInt(KeyData::keyPrevDay) + 7);
  Play("restart 604800\nuntil PopupDaillyChallenge 10\nwait 0.6\ntap PopupDaillyChallenge/_OnClickClose\nwait 0.8");
  OpenTheIsle();
  OpenThePopup();
  EXPECT_EQ(Store().modeApe, ModeApe::Hell);
  EXPECT_TRUE(Popup().arrItemGameMode[2]->objSelect->IsActiveSelf());
  EXPECT_FLOAT_EQ(Popup().imgFillHpBoss->fill, 1);
  EXPECT_EQ(Popup().imgBtnFree->tone, Tone::Primary);
  EXPECT_EQ(Popup().txtCountFree->Text(), "3/3");
  EXPECT_EQ(DataApePlanetMode::CountVideo, 6);
  EXPECT_EQ(DataApePlanetMode::CountFightPay, 4);
  EXPECT_EQ(Prefs().GetString(PopupPlayApePlanet::kVideoTurnKey), "");
}

TEST_F(ApePlanet, ALossShowsTheShareLeftRoundedUpAndANamelessPlayerGetsAName) {
  Begin("ape hero=0");
  Enemy().Hp = 0.123f * Enemy().MaxHp;
  Finish(Hero());
  ASSERT_TRUE(Game().WaitUntil([] { return Result().isOpened; }, 15));
  EXPECT_EQ(Result().txtRemainingBoss->Text(), "13%");
  Prefs().SetString(KeyData::keyNamePlayer, "");
  Play("wait 0.6\ntap FormResultApePlanet/_OnClickClose");
  EXPECT_TRUE(std::regex_match(Prefs().GetString(KeyData::keyNamePlayer), std::regex("Stick[0-9]{10}")))
      << Prefs().GetString(KeyData::keyNamePlayer);
}

}  // namespace
}  // namespace brawlora
