/*
 * Builds the VIP pack's popup: two lists of benefit cards, the second hidden at first, above a buy
 * button and an OK button that share one place. Build turns each small table of icons and texts
 * into rows through BenefitRow, which also puts each row's two marks into the form's lists, so a
 * mark is found again by its row's index.
 */
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "modes/pvp/form_pack_vip_pvp.h"

namespace brawlora {
namespace {

constexpr float kRowWidth = 560;

struct Benefit {
  kit::Art icon;
  kit::Words text;
};

View BenefitRow(const Benefit& benefit, std::vector<Ref<GameObject>>& dots, std::vector<Ref<GameObject>>& ticks) {
  // Bind fills these two while the row is being built, so they go into the lists only afterwards;
  // pushed earlier, they would still be empty. The dot and the tick lie on each other in one cell
  // of 40.
  Ref<GameObject> dot, tick;
  const View row =
      kit::Card(theme::kEdge,
                {Row(theme::kGap,
                     {
                         kit::Icon(benefit.icon, 44),
                         kit::Text(benefit.text, theme::kValue.Sized(18).Left().Wrapped()).Grow(),
                         Stack({kit::Icon("glint", 30).Bind(dot), kit::Icon("tick_green", 36).Bind(tick)}).Size(40),
                     })
                     .FillWidth()})
          .Width(kRowWidth);
  dots.push_back(dot);
  ticks.push_back(tick);
  return row;
}

}  // namespace

void FormPackVipPvp::Build() {
  const Benefit normal[] = {{"pvp_coin", Key::VipPvpInfor1},
                            {"x2", Key::VipPvpInfor2},
                            {"shop", Key::VipPvpInfor3},
                            {"vip", Key::VipPvpInfor4}};
  const Benefit review[] = {{"up", Caption{"pvp.vipHalfLevelUp"}}, {"vip", Caption{"pvp.vipFramesReview"}}};
  Views normalRows, reviewRows;
  for (const Benefit& benefit : normal) normalRows.push_back(BenefitRow(benefit, arrObjDots, arrObjTick));
  // Each loop fills its own pair of lists in table order, so index 1 of arrObjTickHuman is the
  // tick of the second row in the column that starts hidden.
  for (const Benefit& benefit : review) reviewRows.push_back(BenefitRow(benefit, arrObjDotsHuman, arrObjTickHuman));

  MountPopup(kit::PopupFrame(
                 {.title = "VIP PVP", .onClose = HANDLER(Close), .width = 640, .ribbon = theme::kGold},
                 {
                     Stack({kit::Rays(200, theme::kGold.WithAlpha(0.6f)), kit::Icon("vip", 110)}).Size(120),
                     Column(theme::kGapSmall, normalRows).Bind(objInforNormal),
                     Column(theme::kGapSmall, reviewRows).Bind(objInforHUman).Hidden(),
                     Stack({kit::Button(Tone::Purchase, "gem", Caption{"heroes.buy"}, HANDLER(_OnClickBuyVip))
                                .Bind(objBtnBuy)
                                .With<kit::Pulse>(),
                            kit::Button(Tone::Secondary, Caption{"common.ok"}, HANDLER(Close)).Bind(objBtnOk).Hidden()})
                         .Size(theme::kButton.x, theme::kButton.y),
                 })
                 .Bind(txtTitleVip));
}

}  // namespace brawlora
