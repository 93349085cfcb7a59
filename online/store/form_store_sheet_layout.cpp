/*
 * Builds the purchase sheet's widgets and binds them to the fields that Show fills. The texts for
 * kind, product, price and status start out empty, because they belong to the product being sold
 * and change with each Show. The buttons and the processing row share one place at the foot of the
 * sheet, and ShowProcessing swaps one for the other.
 */
#include "foundation/ui/kit.h"
#include "online/store/form_store_sheet.h"

namespace brawlora {
namespace {

constexpr float kWidth = 720;
constexpr float kIcon = 120;
constexpr float kTextWidth = 420;
// A fixed height, so that the sheet keeps its size whichever status text is shown.
constexpr float kStatusHeight = 56;

}  // namespace

void FormStoreSheet::Build() {
  // The sheet leaves on real time; the base's fade would wait on a clock that a paused fight has stopped.
  isDelayClose = false;
  // Violet is only the card's starting colour: faceIcon is bound to the card around the icon, and
  // Show gives it the accent of the product's kind.
  const View product = Row(
      theme::kGapLarge,
      {
          Stack({kit::Glow(220),
                 kit::Card(theme::kViolet, {ui::Image().Size(kIcon, kIcon).Bind(imgIcon)}).Padding(12).Bind(faceIcon)}),
          Column(theme::kGapSmall,
                 {
                     kit::Text(Caption{"store.product"}, theme::kOverline.Left()).FillWidth(),
                     kit::Text("", theme::kHeading.Left()).Bind(txtKind).FillWidth(),
                     kit::Text("", theme::kNote.Left()).Bind(txtProduct).FillWidth(),
                     kit::Text("", theme::kTitle.Left().Golden()).Bind(txtPrice).FillWidth(),
                 })
              .AlignItems(Align::Start)
              .Width(kTextWidth),
      });

  // objConfirm is the confirm button alone and objButtons the row around it. Show can therefore
  // take away confirming and leave cancelling, while ShowProcessing hides both at once.
  const View buttons =
      Row(theme::kGapLarge,
          {
              kit::Button(Tone::Secondary, Caption{"store.cancel"}, {"cancel", [this] { _OnClickCancel(); }}),
              kit::Button(Tone::Purchase, Caption{"store.confirm"}, {"confirm", [this] { _OnClickConfirm(); }})
                  .Bind(objConfirm),
          })
          .Bind(objButtons);
  const View processing = Row(theme::kGap,
                              {
                                  kit::Spinner(48),
                                  kit::Text(Caption{"store.processing"}, theme::kValue),
                              })
                              .Bind(objProcessing)
                              .Hidden();

  // The stack is as high as one button, so the swap to the processing row does not move the rest.
  MountPopup(kit::PopupFrame({.title = Caption{"store.ribbon"}, .width = kWidth, .ribbon = theme::kViolet},
                             {
                                 product,
                                 kit::Divider(),
                                 kit::Text("", theme::kBody).Bind(txtStatus).FillWidth().Height(kStatusHeight),
                                 Stack({buttons, processing}).Height(theme::kButton.y),
                             }));
}

}  // namespace brawlora
