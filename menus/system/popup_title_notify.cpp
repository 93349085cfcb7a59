#include "menus/system/popup_title_notify.h"

#include "engine/draw/outline.h"
#include "engine/ui/label.h"
#include "foundation/localization/localization_manager.h"
#include "menus/menu_manager.h"

namespace brawlora {
namespace {

/// The menu's outlined figures would draw their line over the notice; they get it back once the notice is gone.
void SwitchOutline(bool enabled) {
  if (MenuManager* menu = MenuManager::Instance(); menu) menu->outline->SetEnabled(enabled);
}

}  // namespace

void PopupTitleNotify::_Init() {
  Open();
  SwitchOutline(false);
}

void PopupTitleNotify::_Init(Key keyLocalize) {
  EnsureBuilt();
  txtTitle->SetText(LocalizationManager::getBehaviour().GetLocalizedValue(KeyName(keyLocalize)));
  _Init();
}

void PopupTitleNotify::Tell(const std::string& text) {
  EnsureBuilt();
  txtTitle->SetText(text);
  _Init();
}

void PopupTitleNotify::Close() {
  PlaySoundClick();
  FormBase::Close();
  SwitchOutline(true);
}

}  // namespace brawlora
