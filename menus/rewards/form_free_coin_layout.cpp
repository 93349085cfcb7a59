/*
 * Lays out the free coins page as a row of three cards, for the video, the community and the
 * wheel, with the coin wallet in the corner. Each card comes from WayCard, and Build binds the
 * parts that change to the form's fields; +0 and 0:00:00 are placeholders until Open and Update
 * write over them.
 */
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/rewards/form_free_coin.h"

namespace brawlora {
namespace {

constexpr Vec2 kCard{370, 430};
constexpr float kArt = 150;
constexpr Vec2 kCardButton{280, 72};

/// One way to coins: its art, what it is, what it pays, and its button.
View WayCard(Color color, View art, const kit::Words& title, View reward, View button) {
  // The art's box (150 + 20) and the reward's row (44) have fixed sizes, so a price label and a
  // plain text take the same room.
  return kit::Card(
             theme::Darker(color, 0.5f),
             {Stack({kit::Glow(kArt * 1.4f, color), art}).Size(kArt + 20),
              kit::Text(title, theme::kHeading.Sized(24)).MaxWidth(kCard.x - 40), Stack({reward}).Height(44), button},
             theme::kGap)
      .Padding({16, 18})
      .Size(kCard.x, kCard.y);
}

}  // namespace

void FormFreeCoin::Build() {
  // The countdown panel has the button's size and shares its stack; it blocks touches, and Update
  // shows it while the cooldown runs.
  const View video = WayCard(
      theme::kViolet, kit::Icon("free_coin", kArt), Caption{"rewards.coins_per_video"},
      kit::PriceLabel("coin", "+0", 30).Bind(txtCoinWatchVideo),
      Stack({kit::Button(Tone::Video, "video", Key::WatchVideo, HANDLER(_OnClickWatchVideo), kCardButton),
             kit::Inset(
                 {Row(8, {kit::Icon("clock", 30),
                          kit::Text("0:00:00", theme::kValue.Sized(28).Colored(theme::kGold)).Bind(txt_TimeCoin)})})
                 .Size(kCardButton.x, kCardButton.y)
                 .BlockTouches()
                 .Bind(img_BlackTime)
                 .Hidden()}));
  // The price label is bound twice, as an object to hide once joined and as a label for the
  // amount. The button is bound as a face for its tone and as a label for its text.
  const View community =
      WayCard(theme::kBlue, kit::Icon("like", kArt), Key::JoinCommunity,
              kit::PriceLabel("coin", "+0", 30).Bind(obj_CoinJoinGr).Bind(txtCoinJoin),
              kit::Button(Tone::Primary, Key::Join, HANDLER(_JoinCommunity), kCardButton).Bind(btnJoin).Bind(txtJoin))
          .Bind(objJoinGroup);
  const View wheel = WayCard(theme::kGold, kit::Icon("wheel", kArt), Key::LuckyWheel, kit::Text(Key::FreeSpin),
                             kit::Button(Tone::Purchase, "wheel", Key::Spin, HANDLER(_OnClickLuckyWheel), kCardButton));
  MountPage(kit::Page({.title = Key::FreeCoin,
                       .onBack = HANDLER(Close),
                       .background = "backgrounds/shop",
                       .corner = {kit::Wallet("coin").Bind(txtCoins)}},
                      {Row(theme::kGapLarge, {video, community, wheel}).Fill()}));
}

}  // namespace brawlora
