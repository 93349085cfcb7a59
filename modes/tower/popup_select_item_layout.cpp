#include "foundation/ui/kit.h"
#include "modes/tower/item_support_pc_mode.h"
#include "modes/tower/popup_select_item.h"

namespace brawlora {

void PopupSelectItem::Build() {
  Views tiles;
  for (std::size_t i = 0; i < arrItemSupPCmode.size(); ++i) {
    tiles.push_back(ItemSupportPCMode::Large(arrItemSupPCmode[i], HANDLER(_OnClickSelectItems, static_cast<int>(i)))
                        .With<kit::PopIn>(0.08f * static_cast<float>(i)));
  }
  // The take button keeps its room while hidden, so the popup does not jump when a tile is chosen; until then a line
  // there says what to do.
  const View hint =
      Row(theme::kGapSmall, {kit::Icon("hand", 36), kit::Text(Caption{"tower.pickOne"}, theme::kValue.Sized(20))})
          .Bind(objHint)
          .With<kit::Pulse>(0.03f, 1.6f);
  MountPopup(kit::PopupFrame(
      {.title = Key::ChooseOne, .width = 900, .ribbon = theme::kViolet},
      {Row(theme::kGap, tiles),
       Stack({hint, kit::Button(Tone::Primary, "tick", Key::Get, HANDLER(_OnClickGet), theme::kLargeButton)
                        .Bind(btnGet)
                        .With<kit::Pulse>()})
           .Size(theme::kLargeButton.x + 200, theme::kLargeButton.y)}));
}

}  // namespace brawlora
