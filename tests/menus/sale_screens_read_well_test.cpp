// The flash sale's and the daily deals' screens in every language, at the narrowest, the design and the widest screens,
// in both presentations: an offer on sale, one sold out and one owned, the notice over the menu, the review row with
// its thank-you, and the three deals of the day and the review presentation's eight.
#include <fmt/core.h>

#include <string>
#include <vector>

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
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

struct Look {
  int language;
  Vec2 size;
};

class FlashSaleReadsWell : public PlayTest, public testing::WithParamInterface<Look> {
 protected:
  FlashSaleReadsWell() {
    options.engine.screenSize = GetParam().size;
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1",
                   fmt::format("keyLanguage=int:{}", GetParam().language)};
  }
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
  Play(R"(until FormMenu
          wait 1.5
          tap FormMenu/_OnClickOpenSoulManager
          until FormSoulManager
          wait 0.6
          tap FormSoulManager/OnSelectTab:1
          until FormDailyDeals
          wait 0.6
          clean)");
  CC_Interface::current->isForReview = true;
  Menu().formSoulManager->formDailyDeals->Open();
  Play("wait 0.6\nclean");
}

std::string Name(const testing::TestParamInfo<Look>& info) {
  constexpr const char* kNames[] = {"English", "Vietnamese", "Japanese", "Portuguese", "Spanish"};
  return fmt::format("{}_{}x{}", kNames[info.param.language], int(info.param.size.x), int(info.param.size.y));
}

std::vector<Look> Looks() {
  std::vector<Look> looks;
  for (int language = 0; language < 5; ++language) {
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2340, 1080}}) looks.push_back({language, size});
  }
  return looks;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, FlashSaleReadsWell, testing::ValuesIn(Looks()), Name);

}  // namespace
}  // namespace brawlora
