// The souls page in every language, at the narrowest, the design and the widest screens: the shop with a tier sold out
// for the day, the free souls with a tile cooling down, the merge with a tier chosen, its result on both pages and the
// panel for too few souls, the split with a tier chosen, the review presentation's shop and free souls, and the offer
// between two floors in the fight.

#include <string>

#include "battle/match/game_manager.h"
#include "engine/time/date_time.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/souls/form_merge_soul.h"
#include "modes/souls/form_shop_special.h"
#include "modes/souls/form_soul_manager.h"
#include "online/store/cc_iap.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class SoulScreensReadWell : public ScreenCheck<> {
 protected:
  SoulScreensReadWell() {
    // Eight of the ten tiers held, the second sold out for today (the test's day is the 4th of the year), one in the
    // thousands; a free soul cooling down.
    Set({"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keySoul1=int:7", "keySoul2=int:1", "keySoul3=int:1234",
         "keySoul5=int:12", "keySoul6=int:3", "keySoul7=int:40", "keySoul8=int:2", "keySoul10=int:9",
         "keySoul2BoughtInDay=int:25", std::string(KeyData::keyResetDay) + "=int:4",
         "keyTimerSoul_0=text:2027-01-04T15:30:00", "keyPvpCoin=int:987654", "Coins=int:12345678"});
  }
  static MenuManager& Menu() { return *MenuManager::Instance(); }
};

TEST_P(SoulScreensReadWell, EveryTabAndItsPopups) {
  Play(R"(until FormMenu
          wait 1.5
          tap FormMenu/_OnClickOpenSoulManager
          until FormShopSoul
          wait 0.6
          clean
          tap FormShopSoul/_OnClickSelectItem:1
          clean
          tap FormShopSoul/_OnClickSelectItem:9
          tap FormShopSoul/_OnClickIncrease
          tap FormShopSoul/_OnClickIncrease
          clean
          tap FormSoulManager/OnSelectTab:2
          until FormFreeSoul
          wait 0.6
          clean
          tap FormSoulManager/OnSelectTab:3
          until FormMergeSoul
          wait 0.6
          clean
          tap FormMergeSoul/_OnClickChooseItem:2
          clean
          tap FormMergeSoul/_OnClickChooseItem:1
          wait 0.5
          clean
          tap FormMergeSoul/_OnClickCloseNotEnough
          tap FormMergeSoul/_OnClickChooseItem:4
          tap FormMergeSoul/_OnClickMergeFast
          until PopupMergeResult/_OnClickReceived 3
          clean)");
  // A result of both kinds shows its failures on a second page.
  PopupMergeResult& result = *Menu().formSoulManager->formMergeSoul->popupMergeResult;
  if (result.isOpened) Play("tap PopupMergeResult/_OnClickReceived\nwait 0.6");
  result._Init(true, SoulsID::Soul8, 12, true, SoulsID::Soul7, 8);
  Play(R"(until PopupMergeResult/_OnClickReceived 3
          clean
          tap PopupMergeResult/_OnClickReceived
          wait 0.6
          clean
          tap PopupMergeResult/_OnClickReceived
          wait 0.6
          tap FormSoulManager/OnSelectTab:4
          until FormSplitSouls
          wait 0.6
          clean
          tap FormSplitSouls/_OnClickChooseItem:2
          clean)");

  CC_Interface::current->isForReview = true;
  CC_IAP::current->subInformation =
      CC_IAP::SubInfor{.idSub = "brw_vipweekly", .expireDate = *DateTime::Parse("2100-01-01T00:00:00")};
  Play(R"(tap FormSoulManager/_OnClickBack
          wait 0.6
          tap FormMenu/_OnClickOpenSoulManager
          until FormShopSoul
          wait 0.6
          clean
          tap FormSoulManager/OnSelectTab:2
          until FormFreeSoul
          wait 0.6
          clean)");
  CC_IAP::current->subInformation.reset();
  CC_Interface::current->isForReview = false;
}

TEST_P(SoulScreensReadWell, TheOfferBetweenFloors) {
  Play("battle tower level=4 hero=0\nuntil melee 15");
  VariableSystem::IdHeroStrongestAll = 0;
  VariableSystem::RankHeroStrongest = DataCache::arrCharData[0].rank;
  GameManager::Instance()->formShopSpecial->_Init();
  Play("until FormShopSpecial/_OnClickBuy:0 2\nwait 0.6\nclean");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, SoulScreensReadWell, testing::ValuesIn(ScreenLooks(kEverySize)),
                         ScreenLookName);

}  // namespace
}  // namespace brawlora
