// The coin shops of both scenes, the pack list and all twelve packs, each kind of pack's arrival popup, the PvP-coin
// hero shop and the soul offer between
// tower floors, in every language, at the narrowest, the design and the widest screens, in both presentations: nothing
// cut off, outside its box, missing or overlapping.
#include <fmt/core.h>

#include <string>
#include <vector>

#include "battle/match/game_manager.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_pack.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "menus/shop/form_shop.h"
#include "menus/shop/shop_tables.h"
#include "menus/shop/ui_pack.h"
#include "modes/souls/form_shop_special.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

constexpr Vec2 kNarrowest{1024, 768};

struct Look {
  int language;
  Vec2 size;
  bool review;
};

class ShopScreensReadWell : public PlayTest, public testing::WithParamInterface<Look> {
 protected:
  ShopScreensReadWell() {
    options.engine.screenSize = GetParam().size;
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1",
                   fmt::format("keyLanguage=int:{}", GetParam().language)};
  }
  void Present() {
    CC_Interface::current->isForReview = GetParam().review;
    DataCache::GetDataChar();
  }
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

  MenuManager::Instance()->formShopPvp->Open();
  Play("until FormShopPvp\nwait 0.8\nclean\ntap FormShopPvp/Close\nwait 0.8");

  Play("battle story level=1\nuntil melee 10");
  CC_Interface::current->isForReview = GetParam().review;
  GameManager& game = *GameManager::Instance();
  game.formShop->Open();
  Play("until FormShop\nwait 1\nclean\ntap FormShop/Close\nwait 0.8");
  game.formShopSpecial->_Init();
  Play("until FormShopSpecial/_OnClickBuy:0 2\nwait 0.8\nclean");
  CC_Interface::current->isForReview = false;
}

std::string Name(const testing::TestParamInfo<Look>& info) {
  constexpr const char* kNames[] = {"English", "Vietnamese", "Japanese", "Portuguese", "Spanish"};
  return fmt::format("{}_{}x{}{}", kNames[info.param.language], int(info.param.size.x), int(info.param.size.y),
                     info.param.review ? "_Review" : "");
}

std::vector<Look> Looks() {
  constexpr int kLanguages = 5;
  std::vector<Look> looks;
  for (const bool review : {false, true}) {
    for (int language = 0; language < kLanguages; ++language) {
      for (const Vec2 size : {kNarrowest, Vec2{1280, 720}, Vec2{2340, 1080}}) looks.push_back({language, size, review});
    }
  }
  return looks;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageSizeAndPresentation, ShopScreensReadWell, testing::ValuesIn(Looks()), Name);

}  // namespace
}  // namespace brawlora
