/*
 * Runs the settings popup over stored state: the music and sound flags live in VariableSystem, the
 * language index in Prefs. Open refreshes the widgets from that state, and a click on a switch
 * changes its flag and calls Init again, so the marks are drawn from the flags and not flipped on
 * their own.
 */
#include "menus/system/form_setting.h"

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "online/gift_codes/form_gift_code.h"

namespace brawlora {
namespace {

/// The highest level from which gift codes can be redeemed.
constexpr int kGiftCodeLevel = 20;

}  // namespace

void FormSetting::Open() {
  Init();
  FormBase::Open();
  // Set without notifying, so that showing the stored choice isn't taken for a new one by
  // OnChangeLanguage. With nothing stored, entry 0 is shown.
  dropdownSelect->SetValueWithoutNotify(Prefs().GetInt(KeyData::keyLanguage, 0));
  txtVersion->SetText("Ver: " + Device().applicationVersion);
}

// Can be called again at any time, as it only copies state to widgets. EnsureBuilt comes first
// because the marks and the gift-code button are bound in Build.
void FormSetting::Init() {
  EnsureBuilt();
  ShowOnOff(imgOnOffMusic, VariableSystem::IsMusic);
  ShowOnOff(imgOnOffSound, VariableSystem::IsSound);
  const bool giftCodes = !IsForReview() && VariableSystem::LevelMax >= kGiftCodeLevel && CC_Interface::current &&
                         CC_Interface::current->turnOnGiftcode;
  objBtnGiftcode->SetActive(giftCodes);
}

void FormSetting::OnChangeLanguage() {
  const int index = dropdownSelect->Value();
  Log::Info("Language chosen: {}", index);
  // The range is checked before the cast, since a negative index would turn into a huge
  // std::size_t.
  if (index >= 0 && index < static_cast<int>(kLanguages.size())) {
    LocalizationManager::getBehaviour().ChooseLanguage(kLanguages[static_cast<std::size_t>(index)].name);
  }
  Prefs().SetInt(KeyData::keyLanguage, index);
}

void FormSetting::_OnClickMusic() {
  PlaySoundClick();
  VariableSystem::IsMusic = !VariableSystem::IsMusic;
  // Music is told of the new flag at once; the sound switch below changes just its flag.
  if (SoundController* sound = SoundController::Instance()) sound->PlayMusic(VariableSystem::IsMusic);
  Init();
}

void FormSetting::_OnClickSound() {
  PlaySoundClick();
  VariableSystem::IsSound = !VariableSystem::IsSound;
  Init();
}

void FormSetting::_OnClickGiftCode() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu) menu->formGiftCode->Open();
}

void FormSetting::Close() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu) menu->formMenu->SetEnableOutline(true);
  FormBase::Close();
}

}  // namespace brawlora
