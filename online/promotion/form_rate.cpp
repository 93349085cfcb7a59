/*
 * Handles an answer to the rating popup. A star tap goes through `CheckRate`, which sets `rate`,
 * to `OnPointerUp`, which picks the outcome from it; "No, thanks" goes straight to `OnPointerUp`.
 */
#include "online/promotion/form_rate.h"

#include "engine/services/store.h"
#include "foundation/platform/cc_interface.h"

namespace brawlora {
namespace {

/// How long the thanks stay before the popup closes.
constexpr float kThanksSeconds = 1.5f;

}  // namespace

bool FormRate::IsRated() { return Prefs().GetInt(kRatedKey) != 0; }

void FormRate::Open() {
  // Building comes first because the resets below use the bound views; they clear what an earlier
  // opening left lit.
  EnsureBuilt();
  rate = 0;
  for (const Ref<GameObject>& lit : objStars) lit->SetActive(false);
  objThankRate->SetActive(false);
  objNoThanks->SetActive(true);
  FormBase::Open();
}

void FormRate::CheckRate(int id) {
  // Stars count from 0 but ratings from 1: `id` 2 gives a rating of 3 and lights stars 0, 1 and 2.
  rate = id + 1;
  for (int i = 0; i < kStars; ++i) objStars[static_cast<std::size_t>(i)]->SetActive(i <= id);
}

void FormRate::OnPointerUp() {
  if (!isOpened || IsClosing()) return;
  if (rate == kStars) {
    OnClickRate(true);
  } else {
    OnClickRate(false);
    Close();
  }
}

void FormRate::OnClickRate(bool isGetGift) {
  if (IsRated()) {
    Thank();
    return;
  }
  // Stored before the branch, so an answer below five stars counts as well.
  Prefs().SetInt(kRatedKey, 1);
  if (!isGetGift) return;
  if (CC_Interface::current) CC_Interface::current->RateInApp();
  Thank();
}

void FormRate::Thank() {
  objThankRate->SetActive(true);
  objNoThanks->SetActive(false);
  After(kThanksSeconds, [this] {
    // The popup may have been closed by other means before the delay ends.
    if (isOpened && !IsClosing()) Close();
  });
}

void FormRate::_OnClickStar(int id) {
  PlaySoundClick();
  CheckRate(id);
  OnPointerUp();
}

void FormRate::_OnClickNoThanks() {
  PlaySoundClick();
  OnPointerUp();
}

}  // namespace brawlora
