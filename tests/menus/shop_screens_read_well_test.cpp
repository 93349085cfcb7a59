// The coin shops of both scenes, the pack list and all twelve packs, each kind of pack's arrival popup, the PvP-coin
// hero shop and the soul offer between
// tower floors, in every language, at the narrowest, the design and the widest screens, in both presentations: nothing
// cut off, outside its box, missing or overlapping, and a short row of cards in the middle.
#include <fmt/core.h>

#include "battle/match/game_manager.h"
#include "engine/ui/widget.h"
#include "foundation/platform/cc_interface.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_pack.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "menus/shop/form_shop.h"
#include "menus/shop/shop_tables.h"
#include "menus/shop/ui_pack.h"
#include "modes/souls/form_shop_special.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class ShopScreensReadWell : public ScreenCheck<> {
 protected:
  ShopScreensReadWell() { Set({"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}); }
};

TEST_P(ShopScreensReadWell, TheCoinShopAndEveryPack) {
  Play("until FormMenu\nwait 1.5");
  Present();
  Play(R"(tap FormMenu/_OnClickShop
          until FormShop
          wait 1
          clean
          tap FormShop/Close
          wait 0.8
          tap FormMenu/_OnClickPack
          until FormSelectPack
          wait 1
          clean)");
  // The holiday pack is not listed, but its form sells it all the same.
  for (int pack = 1; pack < ShopTables::kPacks; ++pack) {
    SCOPED_TRACE(pack);
    Play(fmt::format(
        "tap FormSelectPack/_OnClickPack:{}\nuntil UIPack\nwait 0.8\nclean\ntap UIPack/_CloseClick\nwait 0.8", pack));
  }
  UIPack& form = *(GetParam().review ? MenuManager::Instance()->formPackHuman : MenuManager::Instance()->formPack);
  form.Init(PACK::NoelPack);
  Play("wait 0.8\nclean\ntap UIPack/_CloseClick\nwait 0.8");
  // The arrival popup shows its button once the picture has landed.
  for (const PACK pack : {PACK::StarterPack, PACK::DoubleCoinPack, PACK::RemoveAdsPack, PACK::NoelPack}) {
    SCOPED_TRACE(static_cast<int>(pack));
    MenuManager::Instance()->formGiftPack->_Init(pack);
    Play("until PopupGiftPack/_OnClickOk 8\nwait 0.5\nclean\ntap PopupGiftPack/_OnClickOk\nwait 0.8");
  }

  // With no hero to sell, the card of what comes next stands alone, in the middle of its row.
  FormShopPvp& pvpShop = *MenuManager::Instance()->formShopPvp;
  pvpShop.Open();
  Play("until FormShopPvp\nwait 0.8\nclean");
  if (GetParam().review) {
    EXPECT_NEAR(Widget::Of(*pvpShop.Owner().Find("ComingSoon")).WorldCenter().x,
                Widget::Of(pvpShop.Owner()).WorldCenter().x, 1);
  }
  Play("tap FormShopPvp/Close\nwait 0.8");

  Play("battle story level=1\nuntil melee 10");
  CC_Interface::current->isForReview = GetParam().review;
  GameManager& game = *GameManager::Instance();
  game.formShop->Open();
  Play("until FormShop\nwait 1\nclean\ntap FormShop/Close\nwait 0.8");
  game.formShopSpecial->_Init();
  Play("until FormShopSpecial/_OnClickBuy:0 2\nwait 0.8\nclean");
  CC_Interface::current->isForReview = false;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageSizeAndPresentation, ShopScreensReadWell,
                         testing::ValuesIn(ScreenLooks(kEverySize, kBothPresentations)), ScreenLookName);

}  // namespace
}  // namespace brawlora
