// Holds the texts of the chosen language for the whole run: the keyed texts and the layouts' captions. It picks the
// language at the start, and on a change tells every `LocalizedText` to refresh itself.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace brawlora {

enum class LanguageChoose { English, Vietnamese, Japanese, Portuguese, Spanish };

struct LanguageInfo {
  /// Also the name of its file under Localize/.
  std::string_view name;
  /// ISO 639-1: how the device names it, and its column in the captions.
  std::string_view code;
  /// ISO 639-2, for those that ask the device's locale for three letters.
  std::string_view code3;
  /// What it calls itself.
  std::string_view ownName;
};

/// By `LanguageChoose`.
constexpr std::array<LanguageInfo, 5> kLanguages{{
    {"English", "en", "eng", "English"},
    {"Vietnamese", "vi", "vie", "Tiếng Việt"},
    {"Japanese", "ja", "jpn", "日本語"},
    {"Portuguese", "pt", "por", "Português"},
    {"Spanish", "es", "spa", "Español"},
}};

inline std::string LanguageName(LanguageChoose language) {
  return std::string(kLanguages.at(static_cast<std::size_t>(language)).name);
}

class LocalizationManager : public Component {
 public:
  /// The notification of a change; its entry "LG" is the language's name.
  static constexpr const char* kChangeLanguage = "ChangeLanguage";

  static inline Ref<LocalizationManager> instance;
  /// The registered manager, which is created if there is none yet. It outlives every scene, so it can host routines.
  static LocalizationManager& getBehaviour();

  std::string missingTextString = "Localized text not found";
  /// As chosen at the start.
  LanguageChoose language = LanguageChoose::English;

  const std::string& GetLocalizedValue(std::string_view key) const;
  const std::string& GetCaption(std::string_view id) const;
  /// A file that is missing or malformed gives English. One that repeats a key is read up to there, and gives false.
  bool LoadLocalizedText(std::string_view languageName);
  /// Storing the choice is up to the caller.
  void ChooseLanguage(std::string_view languageName);
  bool GetIsReady() const { return isReady; }

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  void Awake() override;
  void Register();
  void LoadCaptions(std::string_view languageName);

  Texts localizedText;
  Texts captions_;
  bool isReady = false;
};

}  // namespace brawlora
