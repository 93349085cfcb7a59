// The flash sale's and the daily deals' screens in every language, at the narrowest, the design and the widest screens,
// in both presentations: an offer on sale, one sold out and one owned, the notice over the menu, the review row with
// its thank-you, and the three deals of the day and the review presentation's eight.
#include "engine/services/store.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "menus/daily_deals/form_daily_deals.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/flash_sale/form_flash_sale_review.h"
#include "menus/flash_sale/item_flash_sale.h"
#include "menus/flash_sale/popup_notify_flash_sale.h"
#include "menus/menu_manager.h"
#include "modes/souls/form_soul_manager.h"
#include "tests/menus/menu_roads.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class FlashSaleReadsWell : public ScreenCheck<> {
 protected:
  FlashSaleReadsWell() { Set({"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}); }
  static MenuManager& Menu() { return *MenuManager::Instance(); }
};

TEST_P(FlashSaleReadsWell, TheSaleTheNoticeAndTheReviewRow) {
  Play("until FormMenu\nwait 1.5");
  FormFlashSale& sale = *Menu().formFlashSale;
  Prefs().SetBool(FormFlashSale::BoughtKey(1), true);
  sale.Init(true);
  DataCache::arrCharData[static_cast<std::size_t>(sale.arrItemFlashSale[2]->indexHero)].isUnlock = true;
  Play("tap FormMenu/_OnClickOpenFlashSale\nuntil FormFlashSale\nwait 0.6\nclean");
  Play("tap FormFlashSale/Close\nwait 0.6");

  Menu().popupNotifyFlashSale->OnShowNotify(1234, sale.arrItemFlashSale[0]->nameHero);
  Play("wait 0.5\nclean\nwait 4");

  CC_Interface::current->isForReview = true;
  DataCache::GetDataChar();
  FormFlashSaleReview& review = *Menu().formFlashSaleReview;
  review.Open();
  Play("wait 0.6\nclean");
  review.idItemSelected = 0;
  review.PurchaseSuccessful();
  Play("wait 0.3\nclean");
}

TEST_P(FlashSaleReadsWell, TheDailyDeals) {
  Play("until FormMenu\nwait 1.5");
  Play(kToTheDailyDeals);
  Play("clean");
  CC_Interface::current->isForReview = true;
  Menu().formSoulManager->formDailyDeals->Open();
  Play("wait 0.6\nclean");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, FlashSaleReadsWell, testing::ValuesIn(ScreenLooks(kEverySize)),
                         ScreenLookName);

}  // namespace
}  // namespace brawlora
