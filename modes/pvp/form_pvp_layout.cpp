/*
 * Lays out the lobby: the player's card on the left, a sideways strip of league tiles beside it,
 * the name form over both, then the search, the pick and a waiting cover over the whole screen.
 * Build puts the tree together from the helpers, and Bind leaves references to the changing parts
 * in members of the form or of a tile, which the lobby's methods later fill, show or hide. Texts
 * such as "0" and "-" are placeholders until then. The tiles are stored in the order of the league
 * ids, and the other methods depend on that.
 */
#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/item_league_pvp.h"
#include "modes/pvp/leagues.h"

namespace brawlora {
namespace {

// Also part of the league strip's left margin, so that a wider card pushes the strip aside instead
// of covering it.
constexpr float kCardWidth = 400;
constexpr float kAvatar = 112;
constexpr Vec2 kNameFrame{200, 52};
constexpr Vec2 kLeagueTile{232, 440};
constexpr float kEmblem = 132;
constexpr float kStatIcon = 30;

/// How each league looks, and the lines that tell what opens it, in the order of its conditions.
struct LeagueLook {
  Key name;
  Color color;
  // The first of several neighbouring Key values; the others are reached by counting on from it.
  Key firstCondition;
  int conditions;
};
// Looked up by league id, so the rows must follow the order of Leagues::All(), and that table may
// hold no more leagues than there are rows here.
constexpr std::array<LeagueLook, kEnumCount<LuagueType>> kLeagueLooks{{
    {Key::Beginner, theme::kGreen, Key::InforUnlockLeagueBeginner1, 2},
    {Key::Amateur, theme::kBlue, Key::InforUnlockLeagueAmateur1, 3},
    {Key::ProPlayer, theme::kViolet, Key::InforUnlockLeagueProPlayer1, 4},
    {Key::TopPlayer, theme::kEmber, Key::InforUnlockLeagueTopPlayer1, 4},
    {Key::Legend, theme::kRed, Key::InforUnlockLeagueLegend1, 3},
    {Key::God, theme::kGold, Key::InforUnlockLeagueGod1, 3},
    {Key::AllAboves, theme::kKi, Key::InforUnlockLeagueAllabove1, 3},
}};

View StatRow(const kit::Art& icon, Key caption, Ref<Label>& value) {
  return Row(theme::kGapSmall, {kit::Icon(icon, kStatIcon),
                                kit::Text(caption, theme::kValue.Sized(17).Left().Colored(theme::kMuted)).Grow(),
                                kit::Text("0", theme::kValue.Sized(19).Right()).Bind(value).Width(150)})
      .FillWidth();
}

}  // namespace

View FormPvP::BuildCard() {
  // The VIP frame and its pill show only with the pack.
  const View avatar =
      Stack({kit::Card(theme::kEdge, {}).Fill(), FighterPortrait(kAvatar).Bind(card_.avatar),
             Stack({kit::Highlight(theme::kGold), kit::Pill("VIP", theme::kGold, 24).Pin(Anchor::Bottom, {0, -12})})
                 .Bind(card_.vip)
                 .Fill()
                 .Hidden()})
          .Size(kAvatar + 12);
  const View name = Stack({kit::Card(theme::kEdge, {}).Bind(imgFrameNameInit).Fill(),
                           kit::Text("", theme::kValue.Sized(22)).Bind(card_.name).Width(kNameFrame.x - 20)})
                        .Size(kNameFrame.x, kNameFrame.y)
                        .OnClick(HANDLER(_OnClickProfile));
  // The rank row is written out instead of using StatRow because its spinner has to lie on the
  // value while the request runs.
  return kit::Panel(
             {
                 Row(theme::kGap, {avatar, Column(theme::kGapSmall, {kit::Text(Key::PvpInformation, theme::kOverline),
                                                                     name, kit::Icon({}, 40).Bind(card_.flag)})
                                               .AlignItems(Align::Start)}),
                 kit::Divider(),
                 Row(theme::kGapSmall,
                     {kit::Icon("ranking", kStatIcon),
                      kit::Text(Key::PvpRank, theme::kValue.Sized(17).Left().Colored(theme::kMuted)).Grow(),
                      Stack({kit::Text("-", theme::kValue.Sized(19).Right()).Bind(txtPvpRank).Width(150),
                             kit::Spinner(28).Bind(objLoadingRank).Pin(Anchor::Right).Hidden()})})
                     .FillWidth(),
                 StatRow("trophy", Key::MatchWin, txtMatchWin),
                 StatRow("star", Key::WinRate, txtWinRateInleague),
                 StatRow("crown", Key::PvpPoint, txtPvpPoint),
                 StatRow("hero", Key::YourUnlocked, txtYourUnlocked),
                 StatRow("power", Key::StrongestHero, txtNameHeroStrongest),
                 StatRow("flash", Key::BattlePower, txtBPHeroStrongest),
             },
             theme::kGapSmall + 2)
      .Width(kCardWidth);
}

View FormPvP::LeagueTile(int id) {
  const LeagueLook& look = kLeagueLooks[std::size_t(id)];
  constexpr float kPopInStep = 0.06f;
  // The value grows with the id, from 0 for the first tile to 0.36 for the seventh, so the strip
  // appears tile by tile.
  const View tile = Stack().Size(kLeagueTile.x, kLeagueTile.y).With<kit::PopIn>(kPopInStep * float(id));
  // Added before the contents are built, because the Bind calls below write into its fields.
  ItemLeaguePvp& item = tile.Object().Add<ItemLeaguePvp>();
  Views reasons{kit::Text(Key::Condition, theme::kOverline)};
  for (int i = 0; i < look.conditions; ++i) {
    // The amateur league has 3 conditions, so i = 0, 1, 2 gives InforUnlockLeagueAmateur1 and the
    // two keys after it. Those enumerators must stay adjacent and in order, or a tile shows
    // another line's text.
    reasons.push_back(
        kit::Text(static_cast<Key>(static_cast<int>(look.firstCondition) + i), theme::kNote.Colored(kWhite).Sized(15))
            .Width(kLeagueTile.x - 44));
  }
  const View choose =
      Column(
          theme::kGapSmall,
          {
              Stack({kit::Rays(kEmblem * 1.3f, look.color.WithAlpha(0.55f)),
                     kit::Icon("league_" + std::to_string(id), kEmblem)})
                  .Size(kEmblem),
              kit::Text(look.name, theme::kHeading.Sized(24)).Width(kLeagueTile.x - 20),
              kit::Inset({Row(theme::kGapSmall, {kit::Icon("trophy", 28),
                                                 kit::Text("0", theme::kValue.Sized(22)).Bind(item.txtWinRate)})},
                         theme::kGapSmall),
              Row(theme::kGapSmall,
                  {kit::Icon("person", 22), kit::Text(Key::PlayerOnline, theme::kNote),
                   kit::Text("0", theme::kValue.Sized(17).Colored(theme::kHealth)).Bind(item.txdtPlayerOnline)}),
              kit::Button(Tone::Primary, "swords", Key::Fight, HANDLER(_OnClickSelectLeagues, id), theme::kSmallButton),
          })
          .Pin(Anchor::Center);
  // BlockTouches keeps a tap on a locked tile from reaching the fight button underneath. The info
  // button and the panel of reasons call the same handler. The whole cover is built hidden, and
  // CheckOpenLeauges settles which tiles show it.
  const View lock = Stack({kit::Veil().Fill(), kit::Icon("lock", 72).Bind(item.imgLock).Pin(Anchor::Center, {0, 96}),
                           kit::IconButton(Tone::Secondary, "info",
                                           {HandlerName("_OnClickInforLock", id),
                                            [tile = Ref(item)] {
                                              // The lambda holds a Ref and tests it, so a tap does
                                              // nothing if the tile is gone.
                                              if (tile) tile->_OnClickInforLock();
                                            }},
                                           48)
                               .Bind(item.imgInfor)
                               .Pin(Anchor::TopRight, {-10, -10}),
                           kit::Inset(reasons, theme::kGapSmall)
                               .Bind(item.objInforLock)
                               .Width(kLeagueTile.x - 24)
                               .Pin(Anchor::Center, {0, -20})
                               .OnClick({HandlerName("_OnClickInforLock", id),
                                         [tile = Ref(item)] {
                                           if (tile) tile->_OnClickInforLock();
                                         }})
                               .Hidden()})
                        .Bind(item.objLock)
                        .BlockTouches()
                        .Fill()
                        .Hidden();
  // Later children lie on top: the lock has to come last to cover the emblem and the button.
  tile.Children({kit::Card(look.color, {}).Fill(), choose, lock});
  // The position in this list must equal id, because OnChangeStateLeague and SetInforUserPvp use
  // the id as the index; this holds as long as the tiles are made in ascending order.
  arrItemLeague.push_back(item);
  return tile;
}

View FormPvP::BuildLeagues() {
  return kit::ScrollList(kHorizontal, theme::kGap,
                         Repeat(int(Leagues::All().size()), [this](int id) { return LeagueTile(id); }))
      .Bind(leagueStrip_)
      .Height(kLeagueTile.y + 24);
}

// The league area and the name form both start hidden; InitLeagues or CheckCreateName shows the
// one that is due.
void FormPvP::Build() {
  MountPage(kit::Page(
      {.title = Key::Pvp,
       .onBack = HANDLER(Close),
       .background = "backgrounds/pvp",
       .corner = {kit::IconButton(Tone::Video, "vip", HANDLER(_OnClickVip)).Bind(objPackVip),
                  kit::IconButton(Tone::Secondary, "ranking", HANDLER(_OnGetLeaderboard)),
                  kit::IconButton(Tone::Secondary, "shop", HANDLER(_OnClickShop)),
                  kit::Wallet("pvp_coin").Bind(txtCoinPvp)}},
      {
          BuildCard().Pin(Anchor::Left, {0, 0}),
          Stack({BuildLeagues().Fill()}).Bind(objPopupLuagues).Fill({kCardWidth + theme::kGapLarge, 0, 0, 0}).Hidden(),
          Stack({kit::Veil().Fill(), NameForm(HANDLER(_OnClickCreateName), HANDLER(_OnClickCloseName))})
              .Bind(popupCreateName)
              .BlockTouches()
              .Fill()
              .Hidden(),
      }));
  // Over the whole screen, its header too: once the road to a match has begun, there is no way back but the fight.
  // The search lies under the pick, which the search opens.
  Mount(BuildSearch());
  Mount(BuildPick().Fill().Hidden());
  // Mounted last, so that it covers the search and the pick too. SetInitLeagueAuto turns it on
  // while an invited match is prepared.
  Mount(kit::WaitCover().Bind(objLoading).Fill().Hidden());
}

}  // namespace brawlora
