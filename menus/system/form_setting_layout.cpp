/*
 * Builds the settings popup and binds the widgets that Open and Init later fill: both pairs of
 * marks, the language dropdown, the gift-code button and the version label.
 */
#include "foundation/localization/localization_manager.h"
#include "foundation/ui/kit.h"
#include "menus/system/form_setting.h"

namespace brawlora {

void FormSetting::Build() {
  std::vector<std::string> languages;
  languages.reserve(kLanguages.size());
  // Entries keep the order of kLanguages, because OnChangeLanguage uses the dropdown's value as an
  // index into that same table. Sorting the names here would make a choice select another
  // language.
  for (const LanguageInfo& language : kLanguages) languages.emplace_back(language.ownName);

  // The version label starts empty and gets its text in Open.
  MountPopup(kit::PopupFrame(
      {.title = Key::Setting, .onClose = HANDLER(Close), .width = 660},
      {
          Row(56,
              {
                  OnOffSwitch("music", Key::Music, imgOnOffMusic, HANDLER(_OnClickMusic)),
                  OnOffSwitch("sound", Key::Sound, imgOnOffSound, HANDLER(_OnClickSound)),
              })
              .Padding({0, theme::kGapSmall}),
          kit::Inset({Row(theme::kGap,
                          {
                              kit::Icon("language", 40),
                              kit::Text(Caption{"settings.language"}, theme::kValue.Left()).Grow(),
                              kit::Dropdown(languages, HANDLER(OnChangeLanguage)).Bind(dropdownSelect),
                          })
                          .Width(520)}),
          kit::Button(Tone::Secondary, "gift_code", Key::GiftCode, HANDLER(_OnClickGiftCode)).Bind(objBtnGiftcode),
          kit::Text("", theme::kNote).Bind(txtVersion),
      }));
}

}  // namespace brawlora
