/*
 * Builds the page's frame with its wallets and tab bar, then creates the five tab screens inside
 * the empty room below the bar. The bar, the `Tab` enum and `tabForms_` share one order, since a
 * single number selects in all three.
 */
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/daily_deals/form_daily_deals.h"
#include "modes/souls/form_free_soul.h"
#include "modes/souls/form_merge_soul.h"
#include "modes/souls/form_shop_soul.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/souls/form_split_souls.h"

namespace brawlora {
namespace {

// Five tabs take 1000 of the page's width, before the gaps between them.
constexpr Vec2 kTab{200, 50};

}  // namespace

void FormSoulManager::Build() {
  // Bound to the empty stack inside the page, so it can be used only after `MountPage`.
  Ref<GameObject> room;
  // Each handler carries its enum value, but `Select` goes by position: a new tab needs the same
  // place here, in the enum and in `tabForms_`.
  std::vector<kit::Tab> tabs{{Key::SoulShop, HANDLER(OnSelectTab, kShop)},
                             {Key::DailyDeals, HANDLER(OnSelectTab, kDailyDeals)},
                             {Caption{"souls.free"}, HANDLER(OnSelectTab, kFreeSouls)},
                             {Key::Merge, HANDLER(OnSelectTab, kMerge)},
                             {Key::Split, HANDLER(OnSelectTab, kSplit)}};
  MountPage(kit::Page(
      {.title = Key::SoulBag,
       .onBack = HANDLER(_OnClickBack),
       .background = "backgrounds/shop",
       .corner = {kit::Wallet("coin").Bind(txtCoins),
                  Stack({kit::Wallet("pvp_coin").Bind(txtCoinPvp)}).Bind(objFrameCoinPvp)}},
      {Column(theme::kGapSmall, {kit::Tabs(tabs, kTab).Bind(tabs_), Stack({}).Grow().FillWidth().Bind(room)}).Fill()}));
  // Each tab is a screen of its own, in the room below the bar.
  formShopSoul = CreateForm<FormShopSoul>(*room);
  formDailyDeals = CreateForm<FormDailyDeals>(*room);
  formFreeSoul = CreateForm<FormFreeSoul>(*room);
  formMergeSoul = CreateForm<FormMergeSoul>(*room);
  formSplitSouls = CreateForm<FormSplitSouls>(*room);
  // The merge's result covers the whole page, not only its tab.
  formMergeSoul->popupMergeResult = CreateForm<PopupMergeResult>(*Owner().Parent());
  // The typed references stay for callers that need a certain screen, and this list lets the page
  // open and close them all alike.
  tabForms_ = {Ref<FormBase>(*formShopSoul), Ref<FormBase>(*formDailyDeals), Ref<FormBase>(*formFreeSoul),
               Ref<FormBase>(*formMergeSoul), Ref<FormBase>(*formSplitSouls)};
}

}  // namespace brawlora
