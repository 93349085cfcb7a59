/*
 * Builds the pack popup: one view for each row of GiftPacks, all stacked in the same space, above
 * a single buy button. Each view gets a UIPackView component, which is stored in views so that
 * ActivePack can find it, and a countdown where the table gives one. The views start hidden, and
 * UIPack::Init later reveals the one asked for. The button's label is shared by all packs and gets
 * its price in UIPack::Open.
 */
#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/portrait.h"
#include "foundation/fighters/roster.h"
#include "foundation/ui/kit.h"
#include "menus/shop/count_down_times.h"
#include "menus/shop/ui_pack.h"

namespace brawlora {
namespace {

constexpr Vec2 kArt{380, 316};
constexpr float kContentsWidth = 540;
constexpr float kTile = 112;
constexpr float kPortrait = 96;

/// The colour of each pack's light, matching its art.
constexpr std::array<Color, ShopTables::kPacks> kPackLights{theme::kKi,    theme::kGold, theme::kViolet, theme::kGold,
                                                            theme::kMuted, theme::kKi,   theme::kHealth, theme::kGold,
                                                            theme::kEmber, theme::kGold, theme::kRed,    theme::kKi};

// PACK values start at 1 and the arrays at 0: StarterPack is slot 0 and NoelPack slot 11.
std::size_t Index(PACK pack) { return static_cast<std::size_t>(pack) - 1; }

// A review gift names its hero by an id such as 85, which has to be turned into a row (here 1)
// before the roster is asked; an ordinary gift's id is used directly.
View HeroCard(const GiftHero& gift, bool review) {
  const RosterEntry& hero =
      review ? Roster::Get().Human(ConvertIdHeroHuman(gift.idHero)) : Roster::Get().Hero(gift.idHero);
  return kit::Card(theme::Darker(theme::kViolet, 0.45f),
                   {Stack({kit::Glow(kPortrait * 1.3f, theme::kViolet), FighterPortrait(kPortrait, hero.look)}),
                    kit::Text(hero.name, theme::kValue.Sized(16)).MaxWidth(kTile + 8),
                    kit::Text(kit::Words(Caption{"shop.level"}).Replace("{level}", std::to_string(gift.levelHeroGift)),
                              theme::kNote.Colored(theme::kGold))},
                   2)
      .Padding({6, 6})
      .Size(kTile + 16, kTile + 62);
}

/// A flag that the pack sets for good, told in a line.
View Flag(const kit::Art& icon, const kit::Words& line, Color color) {
  return kit::Card(theme::Darker(color, 0.5f),
                   {Row(theme::kGap, {Stack({kit::Glow(100, color), kit::Icon(icon, 64)}).Size(72),
                                      kit::Text(line, theme::kBody.Left()).Grow()})
                        .FillWidth()})
      .Padding({14, 8})
      .Width(kContentsWidth);
}

}  // namespace

// Shows only what the row grants: coins and heroes as tiles side by side, then a line for each
// flag that is set. A pack of flags alone has no tiles, and the row for them is left out.
View UIPack::Contents(const GiftPack& row) {
  Views tiles;
  if (row.Coin > 0) {
    tiles.push_back(kit::Tile("coins_3", "+" + Utils::formatStringWithDot(row.Coin), theme::kBlue, kTile));
  }
  for (const GiftHero& gift : row.Gifts) tiles.push_back(HeroCard(gift, review_));
  Views lines;
  lines.push_back(kit::Text(PackName(row.Type), theme::kTitle.Sized(34).Golden()).MaxWidth(kContentsWidth));
  lines.push_back(kit::Text(Key::TitleYouCanFormPack, theme::kOverline));
  if (!tiles.empty()) lines.push_back(Row(theme::kGapSmall, tiles));
  if (row.isDoubleCoin) lines.push_back(Flag("x2", Caption{"shop.doubleCoins"}, theme::kGold));
  if (row.isHaveRemoveAds) lines.push_back(Flag("no_ads", Caption{"shop.noAds"}, theme::kKi));
  if (row.isHaveEasterEgg) lines.push_back(Flag("gift", Caption{"shop.surprise"}, theme::kKi));
  return Column(theme::kGap, lines).Width(kContentsWidth);
}

// The row's type gives the object its name, the slot in views, the light and the picture, so pack
// 3 is "Pack3", slot 2 and "packs/3".
View UIPack::PackView(const GiftPack& row) {
  const View view = View("Pack" + std::to_string(static_cast<int>(row.Type)));
  UIPackView& pack = view.Object().Add<UIPackView>();
  pack.type = row.Type;
  // ActivePack opens a view through this slot; an empty slot would leave the popup without
  // contents.
  views[Index(row.Type)] = pack;
  const Color light = kPackLights[Index(row.Type)];
  Views contents{Contents(row)};
  // The holiday pack has no limited time of its own.
  const PackTable& table = review_ ? ShopTables::Get().reviewPacks : ShopTables::Get().packs;
  const std::optional<PackCountdown>& length = table.countdowns[Index(row.Type)];
  if (length && row.Type != PACK::NoelPack) {
    // Bind fills this Ref in the next statement, and the countdown entry then takes it as the
    // label to write the time on, so the label has to be made first.
    Ref<Label> left;
    contents.push_back(Row(theme::kGapSmall, {kit::Icon("clock", 30), kit::Text(Key::EndsIn, theme::kValue.Sized(20)),
                                              kit::Text("00:00:00", theme::kValue.Sized(24).Golden()).Bind(left)}));
    CountDownTimes& timers = view.Object().Add<CountDownTimes>();
    CountDown entry{.type = length->unit, .txtCountDownTime = left};
    timers.countDowns.push_back(std::move(entry));
    // UIPackView::Init starts the countdown from these two fields. A pack that skips this block
    // keeps countdown empty, and Init merely shows the view.
    pack.countdown = timers;
    pack.timeInitCountdown = length->length;
    // The handler holds a Ref and tests it, instead of holding a plain reference, so that it does
    // nothing if the view is gone when the countdown ends.
    const Ref<UIPackView> self = pack;
    // Connected after the push_back, on the entry that the component really holds. Index 0 is its
    // only entry, the same index that Init and _DoneCountdownPack use.
    timers.countDowns[0].DoneCountDown.Connect(timers, [self] {
      if (self) self->_DoneCountdownPack();
    });
  }
  return view
      .Children({Row(theme::kGapLarge, {Stack({kit::Rays(kArt.x * 1.2f, light), kit::Glow(kArt.x, light),
                                               kit::Icon(fmt::format("packs/{}", static_cast<int>(row.Type)), kArt.y)
                                                   .With<kit::Bob>(Vec2{0, 5}, 2.6f)})
                                            .Size(kArt.x, kArt.y),
                                        Column(theme::kGap, contents).AlignItems(Align::Start)})})
      .Hidden();
}

// The stack is 1000 wide: the picture takes 380 and the contents 540, which leaves 80 for the gap
// between them and the margins. Widening either constant eats into that.
void UIPack::Build() {
  Views packs;
  for (const GiftPack& row : GiftPacks) packs.push_back(PackView(row));
  const View price = kit::Button(Tone::Purchase, "", HANDLER(_BuyClick), theme::kLargeButton);
  MountPopup(kit::PopupFrame({.title = Key::LimitedOffer, .onClose = HANDLER(_CloseClick), .width = 1040},
                             {Stack(packs).Size(1000, 400), price.Bind(txtPrice).With<kit::Pulse>()}));
}

}  // namespace brawlora
