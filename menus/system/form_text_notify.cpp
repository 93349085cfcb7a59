/*
 * Shows one battle banner at a time by number, with its entrance, sound and fade. _Init opens the
 * form, remembers the number in id and slams the banner in; OnClose later uses id to find what to
 * fade, and Close hides the banners when the fade is done.
 */
#include "menus/system/form_text_notify.h"

#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_control_in_game.h"
#include "modes/tower/data_tower_mode.h"

namespace brawlora {
namespace {

constexpr float kFadeOut = 0.4f;
constexpr float kSlamFrom = 2.4f, kSlamSeconds = 0.28f;

}  // namespace

void FormTextNotify::_Init(int idShow) {
  Open();
  id = idShow;
  GameObject* banner = Banner(idShow);
  if (!banner) return;
  if (idShow == kStage) tweenTxtStage->SetText("Stage " + std::to_string(DataTowerMode::Instance()->floorCurrent));
  SlamIn(*banner);
  if (SoundControlInGame* sound = SoundControlInGame::Instance()) {
    if (idShow == kWin) sound->PlaySoundUI(UiSound::kWinBanner);
    if (idShow == kLose) sound->PlaySoundUI(UiSound::kLoseBanner);
  }
}

void FormTextNotify::SlamIn(GameObject& banner) {
  banner.SetActive(true);
  banner.scale = Vec2(kSlamFrom);
  banner.opacity = 0;
  Tween::Scale(banner, 1, kSlamSeconds).Ease(Ease::OutBack);
  // The fade takes 0.28 * 0.6 = 0.168 seconds, so the banner is fully opaque before its scale
  // settles.
  Tween::Fade(banner, 1, kSlamSeconds * 0.6f);
}

void FormTextNotify::OnClose() {
  GameObject* banner = Banner(id);
  // With nothing visible to fade, the form closes at once instead of waiting 0.4 seconds.
  if (!banner || !banner->IsActiveSelf()) return Close();
  Tween::Fade(*banner, 0, kFadeOut).OnComplete([this] { Close(); });
}

void FormTextNotify::Close() {
  EnsureBuilt();
  // Counts through the enum, so kFight must stay first and kStage last, with a banner for each
  // value between.
  for (int shown = kFight; shown <= kStage; ++shown) Banner(shown)->SetActive(false);
  FormBase::Close();
}

GameObject* FormTextNotify::Banner(int shown) const {
  switch (shown) {
    case kFight:
      return tweenImgFight.Get();
    case kWin:
      return tweenImgWin.Get();
    case kLose:
      return tweenImgLose.Get();
    case kStage:
      return tweenTxtStage ? &tweenTxtStage->Owner() : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace brawlora
