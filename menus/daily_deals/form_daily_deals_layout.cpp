/*
 * Builds the widgets of the deals and ties them to the form's fields. Build makes the three daily
 * cards and the eight review cards together, whatever the presentation, and lays both sets and the
 * message for tomorrow over each other in one stack; the form's Open and fill methods then choose
 * what is visible. Titles, icons, amounts and prices start empty and are set later through each
 * card's ItemDailyDeal.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/daily_deals/form_daily_deals.h"
#include "menus/daily_deals/item_daily_deal.h"
#include "menus/shop/localize_price.h"
#include "modes/souls/soul_views.h"

namespace brawlora {
namespace {

constexpr Vec2 kDeal{300, 330};
constexpr Vec2 kReviewDeal{270, 300};
constexpr float kIcon = 110;
constexpr Vec2 kBuy{220, 60};
constexpr int kReviewColumns = 4;

}  // namespace

// The id is at once the card's index in its array, the argument that its button passes to
// _OnClickBuy and the slot of its bought flag, so these must stay in step.
View FormDailyDeals::Deal(int id, bool review) {
  const View card = View((review ? "ReviewDeal" : "Deal") + std::to_string(id));
  ItemDailyDeal& item = card.Object().Add<ItemDailyDeal>();
  if (review) {
    arrItemsDealHuman[static_cast<std::size_t>(id)] = item;
  } else {
    arrItemsDeal[static_cast<std::size_t>(id)] = item;
  }
  const View buy = kit::Button(Tone::Purchase, "offer", "", HANDLER(_OnClickBuy, id), kBuy);
  // The button's text is left empty because its label is handed to LocalizePrice, which gets the
  // product later from SetPrice. The label is dereferenced here, so the button must contain one.
  item.localPrice = LocalizePrice::On(*buy.Object().GetInChildren<Label>());
  const Vec2 size = review ? kReviewDeal : kDeal;
  // The PopIn value rises by 0.06 from card to card: 0 for the first, 0.12 for the last daily deal
  // and 0.42 for the last review deal.
  return card
      .Children({kit::Card(theme::Darker(theme::kBlue, 0.45f),
                           {kit::Text("", theme::kHeading.Sized(22)).Bind(item.txtTitleSoul),
                            Stack({kit::Rays(kIcon * 1.6f, theme::kKi), kit::Glow(kIcon, theme::kKi),
                                   kit::Icon("", kIcon).Bind(item.imgItem)})
                                .Size(kIcon * 1.3f),
                            kit::Text("", theme::kTitle.Sized(30).Golden()).Bind(item.txtCountItem), buy},
                           6)
                     .Padding({12, 14})
                     .Fill()})
      .Size(size.x, size.y)
      .With<kit::PopIn>(0.06f * static_cast<float>(id));
}

void FormDailyDeals::Build() {
  Views deals, reviewDeals;
  for (int id = 0; id < kDeals; ++id) deals.push_back(Deal(id, false));
  for (int id = 0; id < kReviewDeals; ++id) reviewDeals.push_back(Deal(id, true));
  Mount(
      Column(theme::kGap,
             {kit::Panel({Row(theme::kGap, {kit::Text(Key::DailyDeals, theme::kHeading.Sized(22).Left()).Grow(),
                                            souls::OwnedRow(txtCountItems, 50)})
                              .FillWidth()})
                  .Padding({14, 8})
                  .FillWidth(),
              Stack({Row(theme::kGapLarge, deals).Pin(Anchor::Center).Bind(scrollNormal),
                     kit::ScrollList(kVertical, 12,
                                     {Grid(kReviewColumns, kReviewDeal, {12, 12}, reviewDeals).Justify(Align::Center)})
                         .Fill()
                         .Bind(scrollHuman)
                         .Hidden(),
                     kit::Text(Key::ComebackTomorrow, theme::kTitle.Sized(30))
                         .Pin(Anchor::Center)
                         .Bind(objTxtNextDay)
                         .Hidden()})
                  .Grow()
                  .FillWidth()})
          .Fill());
}

}  // namespace brawlora
