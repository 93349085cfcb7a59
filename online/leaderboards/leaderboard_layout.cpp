// The widgets of the three leaderboards: a list of rows under a line of column titles, the covers that lie over it
// while it loads, when it failed and when nobody has a score, and each board's frame.
#include "engine/ui/scroll_view.h"
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "online/leaderboards/form_leaderboard.h"
#include "online/leaderboards/form_leaderboard_ape.h"
#include "online/leaderboards/form_leaderboard_power_mode.h"
#include "online/leaderboards/item_leaderboard.h"
#include "online/leaderboards/leaderboard_base.h"

namespace brawlora {
namespace {

// Shared by the column titles and the rows, so that their columns line up. The well around them is
// wider by a small gap on each side.
constexpr float kListWidth = 700;
// At most five whole rows are in view: five take 340 before any gaps, and a sixth would need 408.
constexpr float kListHeight = 372;
// The lazy list is told this height and `Make` builds rows of it; the two must agree.
constexpr float kRowHeight = 68;
// The same rank column serves the titles, the list's rows and the player's own row.
constexpr float kRankWidth = 64;
constexpr Vec2 kFlag{52, 39};
// Holds the number and its icon together: the number gets 170 - 34 = 136, less one small gap.
constexpr float kScoreWidth = 170;
constexpr float kScoreIcon = 34;
constexpr float kMedal = 52;
constexpr float kPopupWidth = 780;
constexpr float kAvatar = 64;
/// The medal on a board that nobody has scored on yet.
constexpr float kEmptyMark = 110;

/// The first three places, in gold, silver and bronze; everyone else on the plain card.
constexpr Color kPlaceColors[] = {Color::Hex(0xC8921A), Color::Hex(0x7C86B8), Color::Hex(0xA0603A)};
// Must not exceed the length of `kPlaceColors`, which is indexed by position - 1: third place
// reads entry 2. Each place up to this also needs its own medal icon.
constexpr int kMedalPlaces = 3;

// Only the name grows; the rank and score keep the fixed widths that `Make` uses, so a change to
// the columns has to be made in both.
View ColumnTitles(Key scoreTitle, float width) {
  return Row(theme::kGap,
             {
                 kit::Text(Key::Rank, theme::kOverline).Width(kRankWidth),
                 kit::Text(Key::Name, theme::kOverline.Left()).Grow(),
                 kit::Text(scoreTitle, theme::kOverline.Right()).Width(kScoreWidth),
             })
      .Padding({theme::kGap, 0})
      .Width(width);
}

}  // namespace

// Builds the row with empty texts and no flag; `_Init` fills them in afterwards.
View ItemLeaderboard::Make(int position, const char* scoreIcon, float width) {
  // The lower bound matters as much as the upper one, since a position of 0 would read before the
  // start of the colours.
  const bool hasMedal = position >= 1 && position <= kMedalPlaces;
  const View row = Stack().Size(width, kRowHeight);
  // Added before the children are made, because their `Bind` calls write into this component's
  // fields.
  ItemLeaderboard& item = row.Object().Add<ItemLeaderboard>();
  // On a medal row nothing is bound to `txtRank`, which is why `_Init` checks it before writing
  // the number.
  const View rank = hasMedal ? kit::Icon("medal_" + std::to_string(position), kMedal)
                             : kit::Text("", theme::kValue.Sized(24)).Bind(item.txtRank);
  row.Children({
      kit::Card(hasMedal ? kPlaceColors[position - 1] : theme::kEdge).Fill(),
      Row(theme::kGap,
          {
              Stack({rank}).Size(kRankWidth, kRowHeight),
              ui::Image().Size(kFlag.x, kFlag.y).Bind(item.imgFlagNational),
              kit::Text("", theme::kValue.Left().Verbatim()).Bind(item.txtName).Grow(),
              Row(theme::kGapSmall, {kit::Text("", theme::kValue.Golden().Right())
                                         .Bind(item.txtScore)
                                         .Width(kScoreWidth - kScoreIcon - theme::kGapSmall),
                                     kit::Icon(scoreIcon, kScoreIcon)})
                  .Width(kScoreWidth),
          })
          .Padding({theme::kGap, 0})
          .Fill(),
  });
  return row;
}

// Called by the lazy list with an index that `ShowRows` has limited to the number of entries, so
// there is no range check here.
View LeaderboardBase::EntryRow(int index) const {
  const LeaderboardEntry& entry = entries_[static_cast<std::size_t>(index)];
  // The look follows the place in the server's list, while the number shown next follows the place
  // among the rows kept. If the server's third row has no score, its fourth becomes index 2:
  // position 4 gives it the plain card, and index + 1 prints "3".
  const View row = ItemLeaderboard::Make(entry.position, scoreIcon_, kListWidth);
  row.Object().Get<ItemLeaderboard>()->_Init(index + 1, entry.name, entry.idNational, entry.score);
  return row;
}

View LeaderboardBase::List(Key scoreTitle, const char* scoreIcon) {
  // Kept for `EntryRow`, which runs later, when rows are shown. Only the pointer is stored, so the
  // text must outlive the board; the boards here pass string literals.
  scoreIcon_ = scoreIcon;
  // The retry button hides this panel, brings the loading cover back and runs the load routine
  // again.
  const View failed = kit::Panel(
                          {
                              kit::Icon("wifi_off", 64),
                              kit::Text(Key::ConnectErrorTitle, theme::kBody).MaxWidth(440),
                              kit::Button(Tone::Secondary, "retry", Key::Connect, HANDLER(_OnClickReconnect)),
                          },
                          theme::kGap)
                          .Padding({32, 24})
                          .Pin(Anchor::Center);
  // The covers come after the list so that they lie over it. All three start hidden:
  // `OnGetLeaderboard` shows the loading cover, `ShowFailure` the reconnect panel, and `ShowRows`
  // the empty mark when no entry was kept.
  return Column(
      theme::kGapSmall,
      {
          ColumnTitles(scoreTitle, kListWidth),
          Stack(
              {
                  kit::Inset().Fill(),
                  kit::LongList(kVertical, {kListWidth, kRowHeight}, theme::kGapSmall).Bind(rectGrid).Fill(),
                  // An empty board shows the prize of being first, not a lone line in a dark well.
                  Column(theme::kGap,
                         {Stack({kit::Glow(kEmptyMark * 1.8f), kit::Rays(kEmptyMark * 2),
                                 kit::Medallion(scoreIcon, theme::kGold, kEmptyMark).With<kit::Bob>()})
                              .Size(kEmptyMark * 1.4f),
                          kit::Text(Caption{"leaderboards.empty"}, theme::kValue.Sized(22)).MaxWidth(kListWidth - 80)})
                      .Bind(objNoRows)
                      .Pin(Anchor::Center)
                      .Hidden(),
                  kit::WaitCover(Key::Loading).Bind(pnLoading).Hidden(),
                  failed.Bind(objFailedConnect).Hidden(),
              })
              .Size(kListWidth + 2 * theme::kGapSmall, kListHeight),
      });
}

void LeaderboardBase::MountList(Key title, Key scoreTitle, const char* scoreIcon, Color ribbon, const Views& below) {
  // `List` also binds the grid and the covers, which the loading code uses without checks, so a
  // board's `Build` has to go through it.
  Views content{List(scoreTitle, scoreIcon)};
  content.insert(content.end(), below.begin(), below.end());
  MountPopup(
      kit::PopupFrame({.title = title, .onClose = HANDLER(Close), .width = kPopupWidth, .ribbon = ribbon}, content),
      HANDLER(Close));
}

// Binds the labels that `SetInforUser` fills. This row is no part of the entries, so it stays in
// place whether the list loads, fails or is empty.
void FormLeaderboard::Build() {
  // The player's own row, under the list, in the look of the list's rows.
  const View you =
      kit::Card(
          theme::kBlue,
          {Row(theme::kGap,
               {
                   kit::Text("", theme::kValue.Sized(22)).Bind(txtRank).Width(kRankWidth),
                   FighterPortrait(kAvatar).Bind(imgAvt),
                   Column(2,
                          {
                              kit::Text("", theme::kValue.Left().Verbatim()).Bind(txtName).FillWidth(),
                              Row(theme::kGapSmall, {ui::Image().Size(kFlag.x * 0.7f, kFlag.y * 0.7f).Bind(imgNational),
                                                     kit::Text("", theme::kNote.Left()).Bind(txtNameNational).Grow()})
                                  .FillWidth(),
                          })
                       .AlignItems(Align::Start)
                       .Grow(),
                   Row(theme::kGapSmall, {kit::Text("", theme::kValue.Golden().Right())
                                              .Bind(txtScore)
                                              .Width(kScoreWidth - kScoreIcon - theme::kGapSmall),
                                          kit::Icon("trophy", kScoreIcon)})
                       .Width(kScoreWidth),
               })
               .Padding({theme::kGap, 4})
               .FillWidth()})
          .Width(kListWidth + 2 * theme::kGapSmall);
  // The row is passed as `below`, which puts it after the list in the popup and outside the
  // scrolling area.
  MountList(Key::Leaderboard, Key::PvpPoint, "trophy", theme::kBlue, {you});
}

void FormLeaderboardApe::Build() { MountList(Key::Leaderboard, Key::RaidScore, "fist", theme::kEmber); }

// No labels for the leader are made here: `txtName` and `txtStage` are lent from outside and may
// be unset.
void FormLeaderboardPowerMode::Build() { MountList(Key::Leaderboard, Key::HighestStage, "tower", theme::kViolet); }

}  // namespace brawlora
