/*
 * Builds the page once: a scrolling strip with a card for each weekday, and below it the rules and
 * the join button. `Card` hands its parts to an `ItemApePlanet` through `Bind` and records that
 * item in `arrItemApePlanet`, which `Init` and the click handlers then use. Which day is today is
 * not decided here.
 */
#include "engine/ui/scroll_view.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/localization/localize.h"
#include "foundation/ui/kit.h"
#include "modes/ape_planet/ape_look.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/ape_planet/item_ape_planet.h"

namespace brawlora {
namespace {

// A card and the gap after it add up to one `kCardPitch`, the step by which `IEPlaceStrip`
// scrolls. Changing the width alone would leave today's card off its place.
constexpr Vec2 kCard{FormApePlanet::kCardPitch - theme::kGap, 430};
constexpr float kFigure = 250;
constexpr float kRulesWidth = 760;
// Raising the strip by half the button's height centres it in what the bottom row leaves free: a
// button 100 high lifts it by 50.
constexpr float kAboveBottomRow = theme::kLargeButton.y * 0.5f;

}  // namespace

View FormApePlanet::Card(int day) {
  const auto weekday = static_cast<DayOfWeekApe>(day);
  const RosterEntry& boss = ape::Boss(weekday);
  const View card = Stack().Size(kCard.x, kCard.y);
  ItemApePlanet& item = card.Object().Add<ItemApePlanet>();
  item.ID = day;
  // The store writes this text from a checked integer, so `std::stoi` below can rely on finding a
  // number.
  item.skin = DataApePlanetMode::Instance()->dataApeMode[std::size_t(day)].nameSkin;
  arrItemApePlanet[std::size_t(day)] = item;
  const Color tint = boss.look.palette.main;
  // Later children lie over earlier ones. The three veils start hidden and cover the card's
  // contents when shown, while the info button comes last so that it stays above them.
  card.Children({
      kit::Card(theme::Darker(tint, 0.35f)).Fill(),
      kit::Text(ape::DayTitle(weekday), theme::kHeading)
          .Bind(item.txtDay)
          .Width(kCard.x - 20)
          .Pin(Anchor::Top, {0, 14}),
      Stack({kit::Glow(kFigure, ape::kAccent.WithAlpha(0.55f)),
             FighterPreview(kFigure, boss.look).Bind(item.skeletonAnim)})
          .Size(kFigure)
          .Pin(Anchor::Center, {0, 4}),
      kit::Text(boss.name, theme::kValue).Bind(item.txtName).Width(kCard.x - 20).Pin(Anchor::Bottom, {0, 20}),
      kit::Veil({kit::Icon("lock", 64)}).Bind(item.objLock).Hidden(),
      kit::Veil({kit::Text(ape::Tale(std::stoi(item.skin)), theme::kBody.Sized(18)).Width(kCard.x - 36)})
          .Bind(item.objInfor)
          .Hidden(),
      kit::Veil({kit::Text(kit::Words(Caption{"ape.guardsOn"}).Replace("{day}", ape::DayTitle(weekday)),
                           theme::kBody.Sized(18))
                     .Width(kCard.x - 36)})
          .Bind(item.objInforLock)
          .Hidden(),
      kit::IconButton(Tone::Dark, "info", HANDLER(_OnClickInfo, day), 48).Pin(Anchor::TopRight, {-6, -6}),
  });
  return card;
}

void FormApePlanet::Build() {
  // The count has to match the size of `arrItemApePlanet`, since each `Card` call fills the slot
  // of its day.
  const View strip = kit::ScrollList(kHorizontal, theme::kGap, Repeat(7, [this](int day) { return Card(day); }))
                         .Bind(rect)
                         .Height(kCard.y + 10)
                         .FillWidth()
                         // In the middle of the room above the join button, on tall screens too.
                         .Pin(Anchor::Center, {0, kAboveBottomRow});
  const View bottom =
      Row(theme::kGapLarge,
          {
              kit::Text(Key::RulesApeMode, theme::kNote.Left()).Width(kRulesWidth),
              kit::Button(Tone::Primary, "swords", Key::Join, HANDLER(_OnClickJoin), theme::kLargeButton)
                  .With<kit::Pulse>(),
          })
          .Pin(Anchor::Bottom);
  // The wallet's label is only bound here; `Init` writes the coins into it each time the screen
  // opens.
  MountPage(kit::Page({.title = Key::ApePlanet,
                       .onBack = HANDLER(Close),
                       .background = "backgrounds/ape_planet",
                       .corner = {kit::Wallet("coin").Bind(txtCoins),
                                  kit::IconButton(Tone::Secondary, "ranking", HANDLER(_OnClickOpenLeaderboard))}},
                      {strip, bottom}));
}

}  // namespace brawlora
