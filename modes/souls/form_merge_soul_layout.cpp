/*
 * Builds the merge tab, the split tab and the merge result popup. The two tabs share one plan: the
 * souls held on the left, from HeldPanel, and a workbench of slots and buttons on the right. The
 * changing views are bound to members of the forms, so texts such as "(0)" only stand there until
 * a form sets them.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "modes/souls/form_merge_soul.h"
#include "modes/souls/form_split_souls.h"
#include "modes/souls/soul_slots.h"

namespace brawlora {
namespace {

// Three slots take 360 of this width; the rest is for two signs, four gaps and the padding.
constexpr float kWorkbench = 560;
constexpr float kSlot = 120;

// Hands the caller its tiles and the note for an empty bag through the two references. choose
// turns a tile's index into its click handler, which lets both tabs use the panel with handlers of
// their own. The note shares the grid's place and starts hidden.
View HeldPanel(std::vector<Ref<ItemSoulMerge>>& tiles, Ref<GameObject>& empty,
               const std::function<Handler(int)>& choose) {
  return kit::Panel(
             {kit::Text(Key::Yoursoulbag, theme::kHeading.Sized(22).Left()).FillWidth(),
              Stack({SoulGrid(tiles, choose), kit::Text(Caption{"souls.none"}, theme::kNote).Bind(empty).Hidden()})},
             theme::kGapSmall)
      .Padding({14, 12})
      .Pin(Anchor::Left);
}

View Sign(const char* text) { return kit::Text(text, theme::kTitle.Sized(44).Golden()); }

}  // namespace

void FormMergeSoul::Build() {
  // Reads as a sum: two souls of one tier give one of the next.
  const View slots = Row(theme::kGapSmall, {SoulSlot(itemCombine1, kSlot), Sign("+"), SoulSlot(itemCombine2, kSlot),
                                            Sign("="), SoulSlot(itemResult, kSlot)});
  const View odds =
      kit::Inset({Row(theme::kGap, {kit::Text(Key::ProbabilityOfSuccess, theme::kValue.Sized(20)),
                                    kit::Text("", theme::kValue.Sized(26).Colored(theme::kHealth)).Bind(txtProbability),
                                    kit::Text(Caption{"souls.attempts"}, theme::kNote),
                                    kit::Text("(0)", theme::kValue.Sized(20)).Bind(txtMaxMerge)})},
                 0)
          .Padding({16, 8});
  const View buttons =
      Row(theme::kGapLarge, {kit::Button(Tone::Secondary, Caption{"souls.mergeOne"}, HANDLER(_OnClickMergeNormal)),
                             kit::Button(Tone::Primary, Key::QuickMerge, HANDLER(_OnClickMergeFast))});
  const View bench = kit::Panel({kit::Text(Key::TipsMerge, theme::kBody.Sized(18)).FillWidth(), slots, odds, buttons,
                                 kit::Text(Key::NoteFailMerge, theme::kNote).FillWidth()},
                                theme::kGap)
                         .Padding({18, 16})
                         .Width(kWorkbench)
                         .Pin(Anchor::Right);
  // Goes last into the stack below, so that its veil covers the panel and the bench while it is
  // open.
  const View notEnough =
      kit::Veil(
          {kit::PopupFrame({.title = Key::NotEnoughSoul, .onClose = HANDLER(_OnClickCloseNotEnough), .width = 520},
                           {kit::Text("", theme::kBody).FillWidth().Bind(txtInforNotEnoughSoul1),
                            kit::Text("", theme::kBody).FillWidth().Bind(txtInforNotEnoughSoul2)})})
          .Fill()
          .Bind(popupNotEnoughPiece)
          .Hidden();
  Mount(Stack({HeldPanel(arrItemSouls, objEmpty_, [this](int i) { return HANDLER(_OnClickChooseItem, i); }), bench,
               notEnough})
            .Fill());
}

void FormSplitSouls::Build() {
  // The merge row turned round: one soul in, two out.
  const View slots = Row(theme::kGapSmall, {SoulSlot(itemCombine, kSlot), Sign("="), SoulSlot(itemResult1, kSlot),
                                            Sign("+"), SoulSlot(itemResult2, kSlot)});
  const View count = kit::Inset({Row(theme::kGap, {kit::Text(Key::Owned, theme::kValue.Sized(20)),
                                                   kit::Text("(0)", theme::kValue.Sized(22)).Bind(txtMaxMerge)})},
                                0)
                         .Padding({16, 8});
  // Both buttons share a handler; true comes from the button for one split, false from the quick
  // one.
  const View buttons =
      Row(theme::kGapLarge, {kit::Button(Tone::Secondary, Caption{"souls.splitOne"}, HANDLER(_OnClickSplit, true)),
                             kit::Button(Tone::Primary, Key::QuickSplit, HANDLER(_OnClickSplit, false))});
  const View bench =
      kit::Panel({kit::Text(Key::TipsSplit, theme::kBody.Sized(18)).FillWidth(), slots, count, buttons}, theme::kGap)
          .Padding({18, 16})
          .Width(kWorkbench)
          .Pin(Anchor::Right);
  Mount(Stack({HeldPanel(arrItemSouls, objEmpty_, [this](int i) { return HANDLER(_OnClickChooseItem, i); }), bench})
            .Fill());
}

void PopupMergeResult::Build() {
  // The success and failure lines share one place, and _Init shows one of them. The OK button sits
  // in a box of fixed size, so the frame keeps its height while the button is hidden for the first
  // two seconds.
  MountPopup(kit::PopupFrame(
      {.title = Key::Merge, .width = 480},
      {Stack({kit::Text(Key::MergeSuccess, theme::kHeading.Colored(theme::kHealth)).Bind(objMergeSuccess),
              kit::Text(Key::MergeFail, theme::kHeading.Colored(theme::kRed)).Bind(objMergeFailed)}),
       Stack({kit::Rays(220), kit::Tile("soul_1", "+1", theme::kViolet, 130).Bind(imgItemMains).Bind(txtCountItemMain)})
           .Size(220, 200),
       Stack({kit::Button(Tone::Primary, "OK", HANDLER(_OnClickReceived)).Bind(btnOk)})
           .Size(theme::kButton.x, theme::kButton.y)}));
}

}  // namespace brawlora
