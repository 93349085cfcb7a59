/*
 * Lays out the hero pick as a tree of views and binds its labels, figures and panels to the form's
 * members, which `InitSelectChar`, `SetInfor` and the countdown then write to. `BuildPick` is the
 * root: it sets one corner per contender, the countdown between them and a scrolling strip of
 * tiles along the bottom. A tap on a tile reaches `_OnClickSelectHero` with that tile's hero ID.
 * Texts and visibility given here are only starting values.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/portrait.h"
#include "foundation/player/data_cache.h"
#include "foundation/ui/kit.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/item_hero_pvp.h"
#include "modes/select/hero_looks.h"

namespace brawlora {
namespace {

// The height has to hold the portrait and the name without overlap: the portrait ends 6 + 80 = 86
// below the top, and the name begins 132 - 4 - 36 = 92 below it.
constexpr Vec2 kTile{104, 132};
constexpr float kTilePortrait = 80;
constexpr float kTileName = 36;
// Comes to 156. Half of it, 78, lifts the corners and the centre in `BuildPick` so that they are
// centred in the space above the strip.
constexpr float kStripHeight = kTile.y + 24;
constexpr float kPreview = 220;
constexpr float kCornerWidth = 360;
constexpr float kContender = 56;
constexpr float kCountdown = 96;
constexpr float kCentreWidth = 330;

View Figure(const kit::Words& caption, Ref<Label>& value) {
  return Row(theme::kGapSmall, {kit::Text(caption, theme::kValue.Sized(16).Left().Colored(theme::kMuted)).Grow(),
                                kit::Text("0", theme::kValue.Sized(18).Right()).Bind(value).Width(120)})
      .FillWidth();
}

}  // namespace

// `moreFigures` go into the stage after the hero, so they share its square; only the opponent's
// corner passes some. The corner is filled through its Refs, so it must outlive the views.
View FormPvP::BuildCorner(Corner& corner, bool isPlayer, const Views& moreFigures) {
  const Color color = isPlayer ? theme::kBlue : theme::kRed;
  Views stage{ui::Image(Picture("backgrounds/podium")).Size(360, 100).Offset({0, -kPreview * 0.45f}),
              kit::Glow(kPreview * 1.3f, color.WithAlpha(0.5f)), FighterPreview(kPreview).Bind(corner.figure)};
  stage.insert(stage.end(), moreFigures.begin(), moreFigures.end());
  const View view =
      Column(
          theme::kGapSmall,
          {
              kit::Card(color,
                        {Row(theme::kGapSmall,
                             {FighterPortrait(kContender).Bind(corner.player.avatar),
                              kit::Text("", theme::kValue.Sized(20).Left().Verbatim()).Bind(corner.player.name).Grow(),
                              kit::Icon({}, 32).Bind(corner.player.flag).Hidden(),
                              kit::Pill("VIP", theme::kGold, 24).Bind(corner.player.vip).Hidden()})
                             .FillWidth()})
                  .Width(kCornerWidth),
              Stack(stage).Size(kPreview),
              kit::Text("", theme::kTitle.Sized(26)).Bind(corner.txtName).Size(kCornerWidth, 40),
              kit::Inset({Figure(Key::WinRate, corner.txtWinRate), Figure(Key::TotalWinning, corner.txtTotalWinning)},
                         4)
                  .Width(kCornerWidth),
          })
          .Width(kCornerWidth);
  // Has to follow the building of the stage, because `Bind` is what fills `corner.figure`. The
  // opponent's hero is mirrored, so the two face opposite ways.
  corner.figure->flipX = !isPlayer;
  // The figure has no look yet; `SetActiveHero` gives it one and then turns it on.
  corner.figure->Owner().SetActive(false);
  return view;
}

// Makes one tile and registers its item. The tap handler stays attached even to locked or refused
// heroes: `SetInfor` is what turns those down, and `_OnClickSelectHero` ignores taps once the
// countdown is at zero.
View FormPvP::HeroTile(HeroID id) {
  const RosterEntry& entry = HeroLook(id);
  const View tile = Stack().Size(kTile.x, kTile.y).OnClick(HANDLER(_OnClickSelectHero, id));
  ItemHeroPvP& item = tile.Object().Add<ItemHeroPvP>();
  item.ID = id;
  tile.Children({
      kit::Card(theme::kEdge, {}).Fill(),
      FighterPortrait(kTilePortrait, entry.look).Bind(item.imgAvt).Pin(Anchor::Top, {0, 6}),
      kit::Text(entry.name, theme::kValue.Sized(14).Wrapped()).Size(kTile.x - 8, kTileName).Pin(Anchor::Bottom, {0, 4}),
      kit::RankBadge(std::string(NameOf(entry.rank)), 32).Pin(Anchor::TopLeft, {2, 2}),
      kit::Veil({kit::Icon("close", 44)}).Bind(item.imgNotSelected).Fill().Hidden(),
      kit::Icon("lock", 38).Bind(item.objLock).Pin(Anchor::Center, {0, 10}).Hidden(),
      kit::Highlight(theme::kGold).Bind(item.objSelected).Hidden(),
  });
  // `SetInfor` looks tiles up by hero ID, so the tile for ID 5 must stand at index 5. That holds
  // as long as tiles are made once each, from ID 0 upwards; `ArrangeHeroTiles` moves only the
  // views, not this list.
  arrItemPvP.push_back(item);
  return tile;
}

View FormPvP::BuildPick() {
  // The number of tiles is fixed when the form is built, from the size of `arrCharData` at that
  // moment.
  const View strip =
      kit::ScrollList(kHorizontal, theme::kGapSmall,
                      Repeat(int(DataCache::arrCharData.size()), [this](int id) { return HeroTile(HeroID(id)); }))
          .Bind(heroStrip_)
          .Height(kStripHeight)
          .FillWidth();
  const View countdown = Stack({kit::Medallion("clock", theme::kEmber, kCountdown).Opacity(0.35f),
                                kit::Text("10", theme::kDisplay.Sized(56)).Bind(txtTimeCountdown)})
                             .Size(kCountdown);
  const View centre =
      Column(theme::kGap,
             {
                 kit::Text(Key::SelectCharacter, theme::kHeading).Width(kCentreWidth),
                 countdown,
                 kit::Text("VS", theme::kDisplay.Sized(80)).With<kit::Pulse>(0.04f, 1.2f),
                 kit::Inset({Figure(Key::MatchWon, txtMatchWon), Figure(Key::StrongestHero, txtStrongestHero)}, 4)
                     .Width(kCentreWidth),
             })
          .Width(kCentreWidth)
          .Pin(Anchor::Center, {0, kStripHeight * 0.5f});
  // Bound to the form rather than to a `Corner`, since the player's side has no such wait.
  // `InitSelectChar` shows the spinner and hides the arrow each time the pick opens.
  const Views waiting{
      kit::Spinner(72).Bind(objLoadingWait),
      kit::Icon("arrow", 40)
          .Rotation(-90)
          .Bind(objArrowEnemy)
          .With<kit::Bob>(Vec2{0, 8}, 1.2f)
          .Pin(Anchor::Top)
          .Hidden(),
  };
  // The backdrop comes first so that it lies behind the rest, and the whole stack is bound as one
  // panel, which `InitSelectChar` shows and the end of the countdown hides.
  return Stack({
                   kit::Backdrop("backgrounds/pvp"),
                   BuildCorner(playerCorner_, true, {})
                       .Pin(Anchor::Left, {theme::kMargin, kStripHeight * 0.5f})
                       .With<kit::PopIn>(0.1f),
                   BuildCorner(enemyCorner_, false, waiting)
                       .Pin(Anchor::Right, {theme::kMargin, kStripHeight * 0.5f})
                       .With<kit::PopIn>(0.2f),
                   centre,
                   Column(theme::kGapSmall,
                          {kit::Text("", theme::kNote.Colored(theme::kGold)).Bind(txtNote).FillWidth(), strip})
                       .FillWidth()
                       .Pin(Anchor::BottomLeft),
               })
      .Bind(objPopupSelectHero)
      .BlockTouches();
}

}  // namespace brawlora
