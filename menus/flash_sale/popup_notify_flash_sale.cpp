/*
 * Shows the notice of recent buyers as a banner that drops in, waits and rises out again.
 * OnShowNotify writes the text, OnMove decides whether a slide may start, and the IESlide routine
 * moves the banner; isShowing stays true from start to end.
 */
#include "menus/flash_sale/popup_notify_flash_sale.h"

#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "foundation/localization/localize.h"
#include "menus/flash_sale/form_flash_sale.h"

namespace brawlora {
namespace {

constexpr float kSlideSeconds = 0.35f;
/// How far above its place the banner waits, out of sight.
constexpr float kHiddenRise = 160;

}  // namespace

void PopupNotifyFlashSale::OnShowNotify(int count, const std::string& nameHero) {
  EnsureBuilt();
  // The count goes in first, so that an X in a hero's name is not taken for its place.
  txtTitle->SetText(Substitute(Substitute(Localize(Key::NotifyFlashSale), "X", count), "NAME", nameHero));
  OnMove();
}

void PopupNotifyFlashSale::OnMove() {
  if (isShowing || (formFlashsale && formFlashsale->isOpened)) return;
  isShowing = true;
  Open();
  slide_.Stop();
  slide_ = Run(IESlide());
}

Routine PopupNotifyFlashSale::IESlide() {
  GameObject& banner = *banner_;
  // The resting place is read from the banner itself, so each slide must end by putting it back
  // there. A whole run takes 0.35 + 3.5 + 0.35 = 4.2 seconds.
  const float home = banner.position.y;
  Tween::KillAll(banner);
  banner.position.y = home + kHiddenRise;
  banner.SetActive(true);
  Tween::MoveY(banner, home, kSlideSeconds).Ease(Ease::OutBack);
  co_await Seconds(kSlideSeconds + kShowSeconds);
  Tween::MoveY(banner, home + kHiddenRise, kSlideSeconds).Ease(Ease::InCubic);
  co_await Seconds(kSlideSeconds);
  banner.position.y = home;
  banner.SetActive(false);
  OnEndShowing();
}

void PopupNotifyFlashSale::OnEndShowing() {
  isShowing = false;
  Close();
}

}  // namespace brawlora
