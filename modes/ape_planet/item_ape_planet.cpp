/*
 * Drives one card's lock, its two panels and its giant. `Init` closes both panels, then sets the
 * lock and the animation from the same flag. An open card idles while a routine waits, roars, and
 * returns to idling when the roar's clip reports its end.
 */
#include "modes/ape_planet/item_ape_planet.h"

#include <utility>

#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

/// Today's giant waits this long before it roars, and roars at this speed.
constexpr float kRoarAfter = 0.5f, kRoarSpeed = 0.7f;

}  // namespace

void ItemApePlanet::Init(bool isOpen) {
  isOpenedInfor = isOpenedInforLock = false;
  objInfor->SetActive(false);
  objInforLock->SetActive(false);
  OnLock(!isOpen);
  OnShowAnimation(isOpen);
}

void ItemApePlanet::OnLock(bool isLocked) const { objLock->SetActive(isLocked); }

void ItemApePlanet::OnShowAnimation(bool isShow) {
  // Without this, a card shown again or locked during the wait would still get the roar of the
  // earlier routine.
  show_.Stop();
  if (!isShow) {
    skeletonAnim->Play(animIdle, true, 0);
    // Speed zero holds the giant in its idle pose; the open path below has to set it back to 1.
    skeletonAnim->speed = 0;
    return;
  }
  skeletonAnim->speed = 1;
  skeletonAnim->Play(animIdle, true, 0);
  show_ = Run(IEStartShow(kRoarAfter));
}

Routine ItemApePlanet::IEStartShow(float time) {
  co_await Seconds(time);
  // Connected on the first run only, since a connection per run would call the handler several
  // times for one clip.
  if (!std::exchange(listening_, true)) {
    skeletonAnim->completed.Connect(*this, [this](std::string_view clip) { OnEndWinAnim(clip); });
  }
  skeletonAnim->speed = kRoarSpeed;
  skeletonAnim->Play(animVictory, false);
}

void ItemApePlanet::OnEndWinAnim(std::string_view clip) {
  if (clip != animVictory) return;
  skeletonAnim->speed = 1;
  skeletonAnim->Play(animIdle, true);
}

void ItemApePlanet::_OnClickOpenInfor() {
  FormBase::PlaySoundClick();
  isOpenedInfor = !isOpenedInfor;
  objInfor->SetActive(isOpenedInfor);
}

void ItemApePlanet::_OnClickShowInforLock() {
  FormBase::PlaySoundClick();
  isOpenedInforLock = !isOpenedInforLock;
  objInforLock->SetActive(isOpenedInforLock);
}

std::string ItemApePlanet::OnGetNameBoss() const { return txtName->Text(); }

std::string ItemApePlanet::OnGetTitleDay() const { return txtDay->Text(); }

}  // namespace brawlora
