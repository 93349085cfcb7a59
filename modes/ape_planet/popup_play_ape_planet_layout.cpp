/*
 * Lays out the entry popup in two columns: the giant, its health and the subscription on the left,
 * the difficulties, rewards and entries on the right. Views that take turns share a stack, and the
 * popup's refresh later shows the one that applies. Building a view also fills the field it is
 * bound to, which fixes the order here: the difficulty tiles must exist before they are linked to
 * the popup, and the price label before the store's price is attached to it.
 */
#include "engine/ui/image.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"
#include "menus/shop/localize_price.h"
#include "modes/ape_planet/ape_look.h"
#include "modes/ape_planet/ape_tiles.h"
#include "modes/ape_planet/popup_play_ape_planet.h"

namespace brawlora {
namespace {

constexpr float kWidth = 1040;
constexpr float kStage = 300;
// The columns come to 960 of the popup's 1040, which leaves 80 for the gap between them and the
// frame's margins.
constexpr float kLeft = 360, kRight = 600;
constexpr Vec2 kModeTile{184, 72};
constexpr float kRewardTile = 104;
constexpr Vec2 kEntry{280, 76};
constexpr Vec2 kSubButton{300, 60};
/// The subscriber's note, in as many lines as its language needs.
constexpr theme::Type kSubNote = theme::kNote.Wrapped();
// 360 less 24 is 336: the note's card takes 12 of padding on either side.
constexpr float kSubNoteWidth = kLeft - 24;

// The component is added to the tile before the children are made, because they bind into its
// fields. `id` is both the tile's place in the popup's array and its `ModeApe` value, so the order
// of the enum and that of the tiles must agree.
View ModeTile(int id, Ref<ItemGamemodeApe>& slot, Handler onClick) {
  const View tile = Stack().Size(kModeTile.x, kModeTile.y).OnClick(std::move(onClick));
  ItemGamemodeApe& item = tile.Object().Add<ItemGamemodeApe>();
  item.idMode = id;
  slot = item;
  return tile.Children({
      kit::Card(theme::Darker(ape::kAccent, 0.2f)).Fill(),
      kit::Text(ape::DifficultyName(static_cast<ModeApe>(id)), theme::kValue.Sized(24))
          .FillWidth(8)
          .Pin(Anchor::Center),
      kit::Highlight(theme::kGold).Bind(item.objSelect).Hidden(),
      Stack({kit::Veil(), kit::Icon("lock", 30).Pin(Anchor::TopRight, {-4, -4})}).Fill().Bind(item.objLocked).Hidden(),
      kit::Veil({kit::Icon("tick_green", 48)}).Bind(item.objWinner).Hidden(),
  });
}

}  // namespace

void PopupPlayApePlanet::Build() {
  // The glow is 1.2 times the stage, 360 for 300, and so as wide as the column. The stack's own
  // size stays at 300.
  const View stage =
      Column(
          theme::kGapSmall,
          {
              Stack({kit::Glow(kStage * 1.2f, ape::kAccent.WithAlpha(0.6f)), FighterPreview(kStage).Bind(skeletonAnim)})
                  .Size(kStage),
              kit::Text("", theme::kTitle.Sized(30)).Bind(txtName).Width(kLeft),
              kit::Text(Key::RemainingBossHp, theme::kOverline),
              kit::Bar(theme::kRed, {kLeft - 20, 34}, 1).Bind(imgFillHpBoss).Bind(txtHpBoss),
              // Only one of the two shows: the subscription's offer, or what it gives a subscriber here.
              Stack({kit::Button(Tone::Purchase, "crown", Key::GodMember, HANDLER(_OnClickSub), kSubButton)
                         .Bind(objBtnSub)
                         .Hidden(),
                     kit::Card(theme::Darker(theme::kViolet, 0.45f),
                               {kit::Text(Key::BenefitSub7FreePlayApe, kSubNote).Width(kSubNoteWidth),
                                kit::Text(Key::BenefitSub8CountdownAdsApe, kSubNote).Width(kSubNoteWidth)},
                               2)
                         .Padding({12, 6})
                         .Bind(objBenefitSub)
                         .Hidden()})
                  .Width(kLeft),
          })
          .Width(kLeft);

  const View modes = Row(theme::kGapSmall, Repeat(3, [this](int id) {
                           return ModeTile(id, arrItemGameMode[std::size_t(id)], HANDLER(_OnClickSelectMode, id));
                         }));
  // Has to follow the row above, since building the tiles is what fills these references.
  for (const Ref<ItemGamemodeApe>& tile : arrItemGameMode) tile->popup = *this;

  const View rewards =
      Row(theme::kGap, Repeat(3, [this](int i) { return GiftTile(arrItemGiftApe[std::size_t(i)], kRewardTile); }));

  // The counts written here and in the video entry, 0/3 and 0/6, are placeholders that
  // `OnGetDataMode` overwrites.
  const View free =
      Row(theme::kGap, {kit::Button(Tone::Primary, "swords", Key::PlayFree, HANDLER(_OnClickFreeJoin), kEntry)
                            .Bind(imgBtnFree)
                            .With<kit::Pulse>(),
                        Column(0, {kit::Text(Key::FreeToday, theme::kOverline),
                                   kit::Text("0/3", theme::kTitle).Bind(txtCountFree)})})
          .Bind(objFree);
  const View video = Column(
      theme::kGapSmall,
      {kit::Button(Tone::Video, "video", Key::Fight, HANDLER(_OnClickVideoJoin), kEntry).Bind(imgBtnVideo),
       Row(theme::kGap,
           {kit::Text("0/6", theme::kValue).Bind(txtCountVideo),
            Row(theme::kGapSmall, {kit::Icon("clock", 30), kit::Text("0:00:00", theme::kValue).Bind(txtTimeVideo)})
                .Bind(objTimerVideo)
                .Hidden()})
           .Size(kEntry.x, 34)});
  Ref<Label> price;
  // Two buttons in one place, of which the refresh shows one. Each has its own face, `buyFace_`
  // for the purchase and `imgBtnPay` for a bought fight, so `GenCheckCanPlay` has to colour both.
  // The buy button has no text, because its label is to carry the price.
  const View bought = Stack({kit::Button(Tone::Purchase, "shop", "", HANDLER(_OnClickPay), kEntry)
                                 .Bind(price)
                                 .Bind(objBtnPay)
                                 .Bind(buyFace_),
                             kit::Button(Tone::Purchase, "ticket", Key::Fight, HANDLER(_OnClickFightPay), kEntry)
                                 .Bind(imgBtnPay)
                                 .Bind(objBtnFightPay)
                                 .Children({kit::Badge("0", theme::kGreen, 32).Bind(txtCountFightPay)})
                                 .Hidden()})
                          .Size(kEntry.x, kEntry.y);
  // `price` refers to a label only once the buy button above has been built.
  localPricePay = LocalizePrice::On(*price);
  // Under the buy button, what it buys; it shares the row of the video fights' count.
  const View boughtCount = kit::Text(Caption{"ape.buyFights"}, theme::kValue).Size(kEntry.x, 34).Bind(objBuyCount_);
  // Hidden at first while the free entry shows; the refresh swaps the two when no free fight is
  // left.
  const View videoAndPay =
      Row(theme::kGap, {video, Column(theme::kGapSmall, {bought, boughtCount})}).Bind(objVideoAndPay).Hidden();

  // The entries' stack is 76 + 44 = 120 high: a button of 76, a line of 34 under it, and 10 over
  // for the gap. The size is fixed, so going from the free entry to the others does not move what
  // stands above.
  const View offer = Column(theme::kGap,
                            {
                                kit::Text(Caption{"ape.difficulty"}, theme::kOverline),
                                modes,
                                kit::Text(Key::Reward, theme::kOverline),
                                kit::Inset({rewards}),
                                Stack({free, videoAndPay}).Size(kRight, kEntry.y + 44),
                            })
                         .Width(kRight);

  // The frame is bound to `txtTitleDay`, so the `Init` that takes a day's title writes it over the
  // title given here.
  MountPopup(
      kit::PopupFrame({.title = Key::ApePlanet, .onClose = HANDLER(Close), .width = kWidth, .ribbon = ape::kAccent},
                      {Row(theme::kGapLarge, {stage, offer})})
          .Bind(txtTitleDay));
  skeletonAnim->flipX = true;
}

}  // namespace brawlora
