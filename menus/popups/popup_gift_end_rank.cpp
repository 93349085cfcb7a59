/*
 * Shows two amounts side by side, with a sound, and stays until a button closes it. _Init writes
 * both labels, plays the clip and opens the popup; it only displays the amounts and adds nothing
 * to a balance.
 */
#include "menus/popups/popup_gift_end_rank.h"

#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/utils.h"
#include "foundation/ui/kit.h"

namespace brawlora {
namespace {

constexpr int kSeasonClip = 1;

std::string Plus(int amount) { return "+" + Utils::formatStringWithDot(amount); }

View Prize(const kit::Art& icon, Color color, Ref<Label>& amount) {
  return kit::Card(color, {Stack({kit::Glow(150, color), kit::Icon(icon, 96)}).Size(120),
                           kit::Text("", theme::kDisplay.Sized(34)).Bind(amount)})
      .Padding({24, 12})
      .Width(230);
}

}  // namespace

void PopupGiftEndRank::_Init(int coin, int coinPvp) {
  // The labels are bound in Build, so this has to come before the first SetText.
  EnsureBuilt();
  txtCoinAdd->SetText(Plus(coin));
  txtCoinPvpAdd->SetText(Plus(coinPvp));
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(kSeasonClip);
  Open();
}

void PopupGiftEndRank::Build() {
  // The frame's close and the claim button both run Close, so claiming does no more than dismiss
  // the popup.
  MountPopup(kit::PopupFrame({.title = Key::TitleEndRank, .onClose = HANDLER(Close), .width = 620},
                             {kit::Text(Key::DesEndRank, theme::kBody).Width(540),
                              Row(theme::kGapLarge, {Prize("coins_3", theme::kGold, txtCoinAdd),
                                                     Prize("pvp_coin", theme::kRed, txtCoinPvpAdd)}),
                              kit::Button(Tone::Primary, Caption{"heroes.claim"}, HANDLER(Close))}));
}

}  // namespace brawlora
