/*
 * Builds the main menu's page once and fills the widget handles that the rest of the menu scene
 * works through. `Build()` assembles the pieces returned by the private view methods, and as each
 * piece is made its `Bind` calls store the parts that change later in the members of `FormMenu`.
 * Widgets that depend on the day or on progress mostly start hidden and wait for other code to
 * show them. Clicks go to the `_OnClick` methods, so no game rule is decided here. Building the
 * stage also hands its outline effect to `MenuManager`, which therefore has to exist first.
 */
#include "engine/draw/outline.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"

namespace brawlora {
namespace {

constexpr float kShortcut = 66;
// Distance from the top of one shortcut to the top of the next. With a button of 66 it leaves 38
// for the caption and the gap below it.
constexpr float kShortcutStep = 104;
/// The captions under the shortcuts are wider than the buttons; the column stands in by as much.
constexpr float kCaptionReach = kShortcut * (kit::kShortcutCaptionWidth - 1) / 2;
// The caption reaches `kCaptionReach` to the left of its button, so its edge lands at `kMargin -
// 8`, slightly outside the margin that the other widgets keep.
constexpr float kShortcutLeft = theme::kMargin + kCaptionReach - 8;
// The play-time box takes its width from here too, so that it lines up with the cards under it.
constexpr Vec2 kCard{330, 86};
// `Challenges()` also reads the width, to stand clear of Play: a wider button pushes that row
// further left.
constexpr Vec2 kPlay{390, 124};
constexpr float kFigure = 380;
constexpr float kWallet = 190;
/// The heroes on each side of the stage, of which one shows at a time.
constexpr std::array kLeftHeroes{0, 6}, kRightHeroes{7, 12};

View Shortcut(const kit::Art& icon, const kit::Words& caption, Handler handler) {
  return kit::ShortcutButton(icon, caption, std::move(handler), kShortcut);
}

/// A wide button with an icon, a title over a hint, and an arrow.
View Card(const kit::Art& icon, const kit::Words& title, const kit::Words& hint, Handler handler) {
  // The text column grows into what the two icons leave, at most 330 - 60 - 30 = 240 before gaps
  // and padding, which keeps the arrow at the right edge however short the title is.
  return kit::CustomButton(
      Tone::Secondary,
      {
          kit::Icon(icon, 60),
          Column(0, {kit::Text(title, theme::kHeading.Left()), kit::Text(hint, theme::kNote.Sized(15).Left())})
              .AlignItems(Align::Start)
              .Grow(),
          kit::Icon("next", 30),
      },
      std::move(handler), kCard);
}

/// One side of the stage: a figure for each hero, all hidden until the menu draws which one shows.
View StageSide(const std::array<int, 2>& heroes, std::array<Ref<GameObject>, 2>& slots, bool facingLeft) {
  Views figures;
  // One index serves both arrays, so a slot holds the hero at the same place in the list: on the
  // right side, index 1 puts hero 12 into `objChar2Menu[1]`. `rd1` and `rd2` count in this order.
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    Ref<FighterFigure> figure;
    // Bound twice: `figure` gives typed access for the setup below and lasts for this pass only,
    // while the slot is the handle that the menu keeps for showing and hiding. `figure` is filled
    // by `Bind`, so the lines that use it must come after.
    const View preview = FighterPreview(kFigure, Roster::Get().Hero(heroes[i]).look).Bind(figure).Bind(slots[i]);
    figure->flipX = facingLeft;
    // Marks the figure for the `OutlineEffect` that `Stage()` puts on their common parent.
    figure->Owner().Add<Outlined>();
    figures.push_back(preview.Hidden());
  }
  // Both figures lie in the same square, so swapping the one that shows moves nothing else.
  return Stack(figures).Size(kFigure);
}

}  // namespace

View FormMenu::Stage() {
  // The podium comes first so that the figures stand in front of it. The two sides are 300 apart
  // but 380 wide, so their squares overlap by 80 in the middle.
  const View stage = Stack({
                               ui::Image(Picture("backgrounds/podium")).Size(720, 200).Offset({0, -150}),
                               StageSide(kLeftHeroes, objChar1Menu, false).Offset({-150, 10}),
                               StageSide(kRightHeroes, objChar2Menu, true).Offset({150, 10}),
                           })
                         .Size(720, 500)
                         .With<OutlineEffect>()
                         .Pin(Anchor::Bottom, {-90, 20});
  // Reads back the effect added by `With` above, so it must follow the stage's construction.
  MenuManager::Instance()->outline = stage.Object().Get<OutlineEffect>();
  return stage;
}

View FormMenu::Shortcuts() {
  // Top left corner of a row's button: row 0 starts at `kMargin`, row 3 at `kMargin + 312`.
  const auto shortcut = [](int row) { return Vec2(kShortcutLeft, theme::kMargin + row * kShortcutStep); };
  // Each shortcut is pinned to a row of its own, so hiding one leaves a gap and does not move the
  // rest. The two flash sale buttons are the exception: they share row 5, and only one of them may
  // show at a time.
  return Stack({
                   Shortcut("calendar", Key::Dailygift, HANDLER(_OnClickDailyGift))
                       .Children({kit::Badge("!").Bind(objNotifyDaily)})
                       .Pin(Anchor::TopLeft, shortcut(0)),
                   Shortcut("wheel", Key::LuckyWheel, HANDLER(_OnClickLuckyWheel))
                       .Bind(objLuckyWheel)
                       .Pin(Anchor::TopLeft, shortcut(1)),
                   Shortcut("free_coin", Key::FreeCoin, HANDLER(_OnClickFreeCoin))
                       .Bind(objFreeCoin)
                       .Pin(Anchor::TopLeft, shortcut(2)),
                   Shortcut("video", Key::WatchAds, HANDLER(_OnClickWatchAds))
                       .Bind(objWatchAds)
                       .Pin(Anchor::TopLeft, shortcut(3)),
                   Shortcut("offer", Caption{"menu.offers"}, HANDLER(_OnClickPack))
                       .Bind(imgPack)
                       .Pin(Anchor::TopLeft, shortcut(4)),
                   Shortcut("flash", Caption{"menu.flashSale"}, HANDLER(_OnClickOpenFlashSale))
                       .Children({kit::Badge("%", theme::kRed)})
                       .Bind(objBtnFlashSale)
                       .Pin(Anchor::TopLeft, shortcut(5)),
                   Shortcut("flash", Caption{"menu.flashSale"}, HANDLER(_OnClickFlashSaleReview))
                       .Bind(objFlashSaleReview)
                       .Hidden()
                       .Pin(Anchor::TopLeft, shortcut(5)),
               })
      .Fill();
}

View FormMenu::TopBar() {
  // The PvP wallet has an empty handler, whereas the coin wallet leads to the shop. It is bound
  // both as its label, for the amount, and as an object, for hiding it whole.
  return Row(theme::kGap,
             {
                 kit::Wallet("coin", HANDLER(_OnClickShop), kWallet).Bind(txtCoin),
                 kit::Wallet("pvp_coin", {}, kWallet).Bind(txtCoinPvp).Bind(objWalletPvp),
                 kit::IconButton(Tone::Dark, "crown", HANDLER(_OnClickOpenSubscription), 56),
                 kit::IconButton(Tone::Dark, "vip", HANDLER(_OnClickBattlePass), 56).Bind(objDragonMember),
                 kit::IconButton(Tone::Dark, "gear", HANDLER(_OnClickSetting), 56),
             })
      .Pin(Anchor::TopRight, {theme::kMargin, theme::kMargin});
}

View FormMenu::PlayTimeBox() {
  // The whole box is one button, ready or not, so `_OnClickGetGiftOnline` receives clicks in
  // either state. It starts out as waiting, with an empty bar and the glow, badge and x2 mark
  // hidden. The glow is listed first to lie behind the chest, and at 150 in a stack of 84 it
  // spills 33 past each side.
  return kit::CustomButton(
             Tone::Dark,
             {
                 Stack({kit::Glow(150, theme::kGold).Bind(objLightOnline).Hidden(),
                        kit::Icon("chest", 74).Bind(imgBoxOnlineReward), kit::Badge("!").Bind(objNotifyOnline).Hidden(),
                        // Worn by the chest, where the row has no room to squeeze it.
                        kit::Pill("x2", theme::kViolet, 30)
                            .Pin(Anchor::BottomRight, {-8, -4})
                            .Bind(objX2RewardOnline)
                            .Hidden()})
                     .Size(84),
                 Column(theme::kGapSmall,
                        {
                            kit::Text(Key::OnlineReward, theme::kHeading.Sized(20).Left()),
                            Row(theme::kGapSmall,
                                {kit::Icon("clock", 24), kit::Text("0:00:00", theme::kValue.Golden()).Bind(txtTimer)}),
                            kit::Bar(theme::kGold, {190, 14}, 0).Bind(imgOnlineProgress),
                        })
                     .AlignItems(Align::Start),
             },
             HANDLER(_OnClickGetGiftOnline), {kCard.x, 110})
      .Bind(objBoxOnline);
}

// The pin adds up Play's margin and width, a gap and the caption's reach, so the last caption, not
// just its button, ends `kGapLarge` short of Play. All four buttons start hidden. The raid buttons
// share a handler and differ only in the id they pass, 1 or 2.
View FormMenu::Challenges() {
  // The captions reach out beyond their buttons, so the buttons stand apart by as much.
  return Row(2 * kCaptionReach + theme::kGapSmall,
             {
                 Shortcut("dice", Caption{"menu.moreGames"}, HANDLER(_OnClickMoregames))
                     .Bind(imgIconMoregames)
                     .Bind(objMoregames)
                     .Hidden(),
                 Shortcut("trophy", Caption{"daily.shortcut"}, HANDLER(_OnClickOpenDailyChallenge))
                     .Bind(objBtnDailyChallenge)
                     .Hidden(),
                 Shortcut("skull", Caption{"menu.raidBoss"}, HANDLER(_OnClickOpenDailyRaidBoss, 1))
                     .Bind(objBtnRaidBoss1)
                     .Hidden(),
                 Shortcut("skull", Caption{"menu.raidBoss"}, HANDLER(_OnClickOpenDailyRaidBoss, 2))
                     .Bind(objBtnRaidBoss2)
                     .Hidden(),
             })
      .Pin(Anchor::BottomRight, {theme::kMargin + kPlay.x + theme::kGapLarge + kCaptionReach, theme::kMargin + 30});
}

/// The stage in the middle, the shortcuts down the left, the wallets and settings along the top, the play-time box and
/// the cards of the main screens on the right, and Play below them, with the day's challenges beside it.
void FormMenu::Build() {
  // The extra 74 drops the column below the top bar, whose buttons are 56 high. `btnHero` must be
  // bound here, because `MenuManager` dereferences it to point a new player at the hero screen.
  const View cards =
      Column(theme::kGap,
             {
                 PlayTimeBox(),
                 Card("hero", Key::Hero, Caption{"menu.heroHint"}, HANDLER(_OnClickHero)).Bind(btnHero),
                 Card("shop", Key::Shop, Caption{"menu.shopHint"}, HANDLER(_OnClickShop)),
                 Card("soul_5", Caption{"menu.souls"}, Caption{"menu.soulsHint"}, HANDLER(_OnClickOpenSoulManager)),
             })
          .Pin(Anchor::TopRight, {theme::kMargin, theme::kMargin + 74});

  // The level line under the title starts empty and is reached later through `txtLevelPlay`.
  const View play = kit::CustomButton(Tone::Primary,
                                      {
                                          kit::Icon("play", 64),
                                          Column(0, {kit::Text(Key::Play, theme::kDisplay.Sized(64)),
                                                     kit::Text("", theme::kValue.Sized(18)).Bind(txtLevelPlay)}),
                                      },
                                      HANDLER(_OnClickPlay), kPlay)
                        .With<kit::Pulse>(0.03f, 1.6f)
                        .Pin(Anchor::BottomRight, {theme::kMargin, theme::kMargin});

  // Listed from back to front: the backdrop has to stay first, or it would cover the stage and the
  // buttons.
  MountPage(Stack({
                      kit::Backdrop("backgrounds/menu").Bind(imgBg),
                      Stage(),
                      ui::Image(Picture("logo")).Size(520, 144).Bind(imgLogo).Pin(Anchor::Top, {-200, 64}),
                      Shortcuts(),
                      TopBar(),
                      cards,
                      Challenges(),
                      play,
                  })
                .Fill());
}

}  // namespace brawlora
