/*
 * Builds the battle pass screen: a progress panel above a sideways list of levels, each with the
 * members' gift on top, its star threshold in the middle and the free gift below. `Build` mounts
 * the page, `Tracks` creates one `ItemBattlePass` for each table entry, and `Gift` draws both of
 * its cards. Counts and thresholds start as placeholders, and `Bind` stores the references through
 * which `FormBattlePass::_Init` fills them in. That method must therefore run after the build.
 */
#include "engine/ui/label.h"
#include "foundation/fighters/portrait.h"
#include "foundation/fighters/roster.h"
#include "foundation/ui/kit.h"
#include "menus/rewards/form_battle_pass.h"
#include "menus/rewards/item_battle_pass.h"
#include "menus/rewards/membership.h"
#include "menus/rewards/reward_tables.h"
#include "modes/souls/soul_tables.h"

namespace brawlora {
namespace {

constexpr float kIcon = 64;
constexpr float kPortrait = 96;
constexpr Vec2 kBar{560, 30};
constexpr float kTrackLabelWidth = 172;

/// What a gift shows: its currency's icon, a soul of its kind, or the hero.
View GiftArt(const GiftDataPass& gift) {
  switch (gift.typeGift) {
    case TypeUnlock::CoinPvp:
      return kit::Icon("pvp_coin", kIcon);
    case TypeUnlock::Souls:
      return kit::Icon(SoulPicture(gift.idSoul), kIcon);
    case TypeUnlock::Hero:
      return FighterPortrait(kPortrait, Roster::Get().Hero(gift.indexHero).look);
    default:
      // Other types are drawn as coins, with a bigger picture for a bigger amount: 10000 gives
      // "coins_4", 3000 gives "coins_3" and 2999 gives "coins_2".
      return kit::Icon(gift.valueGift >= 10000 ? "coins_4" : gift.valueGift >= 3000 ? "coins_3" : "coins_2", kIcon);
  }
}

}  // namespace

// Draws one gift card for either track. `Of(isFree)` selects the track whose references are bound
// here, so the same code serves both without mixing up their state.
View ItemBattlePass::Gift(const GiftDataPass& gift, bool isFree, Handler onTake) {
  Track& track = Of(isFree);
  const Color color = isFree ? theme::kBlue : theme::kGold;
  Views content{GiftArt(gift)};
  // A hero is a single gift without an amount, so its `txtCount` stays unbound; code that sets
  // counts has to skip hero gifts.
  if (gift.typeGift != TypeUnlock::Hero) {
    content.push_back(kit::Text("+0", theme::kValue.Sized(20)).Bind(track.txtCount));
  }
  // The tick and lock veils lie over the card and block touches, so `onTake` can fire only while
  // both are hidden. All three overlays start hidden and are switched on from the player's
  // progress.
  return Stack({kit::Highlight(color).Fill({-6}).Bind(track.objEffGift).Hidden(),
                kit::Card(theme::Darker(color, 0.45f), content, 2).Fill().OnClick(std::move(onTake)),
                kit::Veil({kit::Icon("tick_green", 56)}).Fill().BlockTouches().Bind(track.objGifted).Hidden(),
                kit::Veil({kit::Icon("lock", 44)}).Fill().BlockTouches().Bind(track.objLock).Hidden()})
      .Size(kCard.x, kCard.y);
}

// The component lives on the column's own object, which lets `Tracks` fetch it back from the
// returned view. Both gifts of a level therefore share one item.
View ItemBattlePass::Create(int id, const BattlePassData& level, Handler onFree, Handler onGlory) {
  const View column = View("PassLevel" + std::to_string(id));
  ItemBattlePass& item = column.Object().Add<ItemBattlePass>(id);
  return column.Children(
      {Column(8, {item.Gift(level.giftGlory, false, std::move(onGlory)),
                  Row(4, {kit::Icon("star", 28), kit::Text("0", theme::kValue.Sized(22)).Bind(item.txtCondition)})
                      .Height(kBandHeight),
                  item.Gift(level.giftFree, true, std::move(onFree))})});
}

// The buy button and the "you are a member" text share a column and take turns: `_Init` shows one
// and hides the other according to the membership. The bar starts at 0 and the label at "0/0"
// until then.
View FormBattlePass::ProgressPanel() {
  return kit::Panel(
             {Row(theme::kGapLarge,
                  {Stack({kit::Rays(130), kit::Icon("star", 86)}),
                   Column(8, {kit::Text(Key::DesDragonMemberPopup, theme::kBody.Left()).FillWidth(),
                              Row(theme::kGap, {kit::Bar(theme::kGold, kBar, 0).Bind(imgFillAmount),
                                                kit::Text("0/0", theme::kValue.Sized(24)).Bind(txtStarCondition)})})
                       .AlignItems(Align::Start)
                       .Grow(),
                   Column(8, {kit::Button(Tone::Purchase, "vip", Key::DragonMember, HANDLER(_OnClickBuyBattlePass),
                                          theme::kButton)
                                  .Bind(objBtnBuy),
                              kit::Text(Key::TitleYouAreMemeber, theme::kValue.Sized(20).Colored(theme::kGold))
                                  .MaxWidth(theme::kButton.x + 40)
                                  .Bind(objTxtYouBecomeMember)
                                  .Hidden(),
                              kit::Button(Tone::Secondary, "play", Key::Go, HANDLER(_OnClickGoPlay),
                                          theme::kSmallButton)})})
                  .FillWidth()})
      .Padding({20, 12})
      .FillWidth();
}

View FormBattlePass::Tracks() {
  Views levels;
  const std::vector<BattlePassData>& data = RewardTables::Get().dataBattlePass;
  for (int id = 0; id < std::ssize(data); ++id) {
    // `id` is bound into both handlers, so a click tells `TakeGift` which table entry it belongs
    // to.
    const View level = ItemBattlePass::Create(id, data[static_cast<std::size_t>(id)], HANDLER(_OnClickGiftFree, id),
                                              HANDLER(_OnClickGiftGlory, id));
    // Has to keep the order of the table, since `_Init` pairs item and level by index.
    arrItemBattlePass.emplace_back(level.Object().Get<ItemBattlePass>());
    levels.push_back(level);
  }
  // Each label is as tall as a gift card. With the spacer of `kBandHeight` and the same gap of 8
  // as in `Create`, the labels line up with the two rows of gifts.
  const auto trackLabel = [](Key text, Color color) {
    return kit::Card(theme::Darker(color, 0.4f),
                     {kit::Text(text, theme::kHeading.Sized(19)).MaxWidth(kTrackLabelWidth - 20)})
        .Size(kTrackLabelWidth, ItemBattlePass::kCard.y);
  };
  // The labels stand outside the scrolling list, so they stay in view while the levels move.
  return Row(theme::kGap,
             {Column(8, {trackLabel(Key::DragonMemberOnly, theme::kGold), Spacer().Height(ItemBattlePass::kBandHeight),
                         trackLabel(Key::Free, theme::kBlue)}),
              kit::ScrollList(kHorizontal, 12, levels).Grow().FillHeight()})
      .Grow()
      .FillWidth();
}

// The notice and the welcome are bound to references here, so the click handlers and
// `PurchaseSuccess` can switch them without rebuilding the page.
void FormBattlePass::Build() {
  MountPage(kit::Page({.title = Key::DragonMember, .onBack = HANDLER(Close), .background = "backgrounds/shop"},
                      {Column(theme::kGap, {ProgressPanel(), Tracks()}).Fill(),
                       kit::Notice(Key::TitleNeedBecomeMember).Bind(objNeedBecomeMember).Hidden(),
                       MembershipWelcome(HANDLER(_OnClickOk)).Bind(objPopupGiftDragonMember)}));
}

}  // namespace brawlora
