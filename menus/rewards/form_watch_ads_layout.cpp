/*
 * Builds the videos page in two panels: the day's videos with the watch button, and the cycle's
 * bar with its milestone cards. FormWatchAds::Build makes the cards through
 * ItemGiftWatchAds::Create and keeps their components in arrGift, which the form's _Init walks to
 * refresh them. Texts such as 0/20 and 0/100 stand only until _Init writes the real counts.
 */
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/rewards/form_watch_ads.h"
#include "menus/rewards/item_gift_watch_ads.h"
#include "menus/rewards/reward_tables.h"

namespace brawlora {
namespace {

constexpr float kChest = 104;
constexpr Vec2 kMilestoneCard{250, 250};
constexpr Vec2 kCycleBar{960, 34};
constexpr Vec2 kWatchButton{300, 76};
/// The chests grow in size and colour with their milestone.
constexpr Color kChestColors[] = {theme::kBlue, theme::kGreen, theme::kViolet, theme::kGold};

}  // namespace

View ItemGiftWatchAds::Create(int id) {
  const View card = View("Milestone" + std::to_string(id));
  // The component is added before the layout is made, because Layout binds the widgets to its
  // fields and gives the claim button a handler that calls back into it.
  ItemGiftWatchAds& item = card.Object().Add<ItemGiftWatchAds>(id);
  return item.Layout(card);
}

View ItemGiftWatchAds::Layout(View card) {
  // The remainder keeps the index inside the four colours; an id of 4 would start again at blue.
  const Color color = kChestColors[Id % std::size(kChestColors)];
  // The count, the claim button and the tick share one stack of fixed height, and Lock, Open and
  // Opened each show exactly one of them. The tile is bound both as a tile, for its state, and as
  // a label, for the coins. The handler's name carries the Id, which tells the cards' claim
  // buttons apart.
  return card
      .Children(
          {kit::Card(
               theme::Darker(color, 0.55f),
               {Stack({kit::Tile("chest", "", color, kChest).Bind(tile).Bind(txtCoinAdd),
                       kit::Badge("!", theme::kRed).Bind(objNotify).Hidden()}),
                Stack({kit::Text("0/0", theme::kValue.Sized(22)).Bind(txtProcess),
                       kit::Button(Tone::Primary, Key::Get,
                                   Handler{HandlerName("_GetGift", Id), [this] { _GetGift(); }}, theme::kSmallButton)
                           .Bind(btnClick)
                           .With<kit::Pulse>()
                           .Hidden(),
                       Row(6, {kit::Icon("tick_green", 30), kit::Text(Key::Joined, theme::kValue.Sized(20))})
                           .Bind(objGifted)
                           .Hidden()})
                    .Height(theme::kSmallButton.y)},
               10)
               .Padding({12, 14})
               .Fill()})
      .Size(kMilestoneCard.x, kMilestoneCard.y);
}

void FormWatchAds::Build() {
  Views milestones;
  for (int id = 0; id < RewardTables::kAdsMilestones; ++id) {
    // The index becomes the card's Id, with which it looks up its row in adsMilestones and forms
    // its store keys.
    const View milestone = ItemGiftWatchAds::Create(id);
    arrGift.emplace_back(milestone.Object().Get<ItemGiftWatchAds>());
    milestones.push_back(milestone);
  }
  // Button and countdown lie in one stack of the button's size; Update shows one and hides the
  // other.
  const View watch =
      Row(theme::kGapLarge,
          {Stack({kit::Glow(150, theme::kViolet), kit::Icon("video", 110)}),
           Column(6, {kit::Text(Key::Tittle1FormWatchAds, theme::kHeading.Left()).FillWidth(),
                      kit::Text(Key::Title3FormWatchAds, theme::kBody.Left()).FillWidth(),
                      Row(8, {kit::Icon("video", 30), kit::Text("0/20", theme::kValue.Sized(24)).Bind(txtToday)})})
               .AlignItems(Align::Start)
               .Grow(),
           Stack({kit::Button(Tone::Video, "video", Key::WatchVideo, HANDLER(_OnClickWatchAds), kWatchButton)
                      .Bind(btnWatch),
                  kit::Inset(
                      {Row(8, {kit::Icon("clock", 32),
                               kit::Text("00:00:00", theme::kValue.Sized(30).Colored(theme::kGold)).Bind(txtTime)})})
                      .Size(kWatchButton.x, kWatchButton.y)
                      .Bind(objTime)
                      .Hidden()})
               .Size(kWatchButton.x, kWatchButton.y)})
          .FillWidth();
  // The bar starts empty, and _Init fills it by FillOf rather than by the plain share of 100, so
  // 20 videos reach half way.
  const View cycle =
      Column(theme::kGap,
             {Row(theme::kGap, {kit::Text(Key::Title2FormWatchAds, theme::kBody.Left()).Grow(),
                                kit::Text("0/100", theme::kValue.Sized(24).Colored(theme::kGold)).Bind(txtProcessAll)})
                  .FillWidth(),
              kit::Bar(theme::kViolet, kCycleBar, 0).Bind(imgProcess), Row(theme::kGap, milestones)});
  MountPage(kit::Page({.title = Key::WatchAds,
                       .onBack = HANDLER(Close),
                       .background = "backgrounds/shop",
                       .corner = {kit::Wallet("coin").Bind(txtCoin)}},
                      {Column(theme::kGapLarge, {kit::Panel({watch}).Padding({24, 16}).FillWidth(),
                                                 kit::Panel({cycle}).Padding({24, 16}).FillWidth()})
                           .Fill()}));
}

}  // namespace brawlora
