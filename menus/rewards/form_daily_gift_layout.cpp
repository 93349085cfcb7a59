/*
 * Builds the login calendar's page: a grid seven cards wide, a way back through Close, and a badge
 * that starts hidden. Build lets ItemDailyReward::Create make each card and bind its parts to the
 * component on it, then keeps the components in lstItemDailyreward.
 */
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/rewards/item_daily_reward.h"
#include "menus/rewards/reward_tables.h"

namespace brawlora {
namespace {

constexpr int kColumns = 7;
constexpr Vec2 kCell{158, 128};
constexpr Vec2 kGap{10, 10};
constexpr float kArt = 64;
constexpr Vec2 kClaim{120, 42};

}  // namespace

View ItemDailyReward::Create(int id, Handler onClaim) {
  const View cell = View("Day" + std::to_string(id + 1));
  // The component has to exist before the tree below is built, because each Bind there writes into
  // one of its fields.
  ItemDailyReward& item = cell.Object().Add<ItemDailyReward>(id);
  return cell
      .Children({kit::Highlight(theme::kGold).Fill({-5}).Bind(item.objLight).With<kit::Pulse>().Hidden(),
                 kit::Card(theme::Darker(theme::kViolet, 0.35f),
                           {kit::Text("", theme::kValue.Sized(18)).Bind(item.txtDay),
                            Stack({View().Bind(item.objGiftNext), View().Bind(item.objHeroes).Hidden()}).Size(kArt),
                            kit::Text("", theme::kValue.Sized(20).Colored(theme::kGold)).Bind(item.txtGift)},
                           2)
                     .Fill()
                     .Bind(item.face_),
                 kit::Button(Tone::Primary, Key::Get, std::move(onClaim), kClaim)
                     .Pin(Anchor::Bottom, {0, -kClaim.y * 0.35f})
                     .Bind(item.btnGet)
                     .Hidden(),
                 kit::Veil({kit::Icon("tick_green", 52)}).Fill().BlockTouches().Bind(item.objDone).Hidden()})
      .Size(kCell.x, kCell.y);
}

void FormDailyGift::Build() {
  Views days;
  for (int id = 0; id < RewardTables::kCalendarDays; ++id) {
    // Ids count from 0 and days from 1, so id 0 is named Day1. Every card is given the same
    // GetGift, which takes no day, so the card pressed does not choose what is claimed.
    const View day = ItemDailyReward::Create(id, HANDLER(GetGift));
    lstItemDailyreward.emplace_back(day.Object().Get<ItemDailyReward>());
    days.push_back(day);
  }
  MountPage(kit::Page(
      {.title = Key::Dailygift, .onBack = HANDLER(Close), .background = "backgrounds/shop"},
      {Grid(kColumns, kCell, kGap, days), kit::Icon("x2", 64).Pin(Anchor::TopRight).Bind(objVipX2Gift).Hidden()}));
}

}  // namespace brawlora
