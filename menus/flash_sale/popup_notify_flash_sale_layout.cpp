#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/flash_sale/popup_notify_flash_sale.h"

namespace brawlora {
namespace {

constexpr float kWidth = 640;

}  // namespace

void PopupNotifyFlashSale::Build() {
  // Touches pass round the banner, which takes none itself: the menu stays in use while it shows.
  Mount(kit::Card(theme::Darker(theme::kRed, 0.3f),
                  {Row(theme::kGap,
                       {kit::Icon("flash", 44), kit::Text("", theme::kValue.Sized(20).Left()).Grow().Bind(txtTitle)})
                       .FillWidth()})
            .Padding({18, 10})
            .Width(kWidth)
            .Pin(Anchor::Top, {0, theme::kHeaderHeight + theme::kGap})
            .Bind(banner_)
            .Hidden());
}

}  // namespace brawlora
