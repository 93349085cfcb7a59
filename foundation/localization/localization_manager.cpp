/*
 * Takes the starting language from the stored preferences or, on the first run, from the device,
 * then fills one map from the language's XML file and another from the caption tables. The first
 * manager to register becomes the instance and survives scene changes, while a later one destroys
 * its object. A change of language loads the texts anew and posts a notification if that succeeds.
 * Lookups return references into the maps, which the next load invalidates, or the placeholder
 * text when nothing is found.
 */
#include "foundation/localization/localization_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/notification_center.h"
#include "engine/services/device.h"
#include "engine/services/resources.h"
#include "engine/services/store.h"
#include "engine/services/table.h"
#include "engine/services/xml.h"
#include "engine/ui/inspection.h"
#include "foundation/player/key_data.h"

namespace brawlora {
namespace {

constexpr const LanguageInfo& kEnglish = kLanguages.front();

/// English when no language has that value in that field.
std::size_t IndexOf(std::string_view LanguageInfo::* field, std::string_view value) {
  // The member pointer serves as the projection, so one search covers codes and names alike: "ja"
  // in `code` gives 2, and an unlisted "xx" gives 0.
  const auto* found = std::ranges::find(kLanguages, value, field);
  return found == kLanguages.end() ? 0 : static_cast<std::size_t>(found - kLanguages.begin());
}

// The device's language counts only while nothing is stored. It is then written down, so a later
// change on the device has no effect here.
LanguageChoose StartingLanguage() {
  if (!Prefs().HasKey(KeyData::keyLanguage)) {
    Prefs().SetInt(KeyData::keyLanguage, static_cast<int>(IndexOf(&LanguageInfo::code, Device().language)));
  }
  const int stored = Prefs().GetInt(KeyData::keyLanguage);
  return static_cast<LanguageChoose>(stored >= 0 && stored < std::ssize(kLanguages) ? stored : 0);
}

std::optional<XmlElement> ReadLanguageFile(std::string_view languageName) {
  const auto text = Resources::TryRead(fmt::format("Localize/{}.xml", languageName));
  return text ? XmlElement::Parse(*text) : std::nullopt;
}

}  // namespace

LocalizationManager& LocalizationManager::getBehaviour() {
  // While a scene is being built no hook runs, so `Awake` cannot be waited for.
  if (!instance) GameObject::Create("LocalizeManager").Add<LocalizationManager>().Register();
  return *instance;
}

void LocalizationManager::Awake() { Register(); }

void LocalizationManager::Register() {
  // `getBehaviour` may have registered this object before its `Awake` runs, and the second call
  // must not load everything again.
  if (instance == this) return;
  if (instance) return Owner().Destroy();
  instance = this;
  Owner().KeepAcrossScenes();
  Inspection::ForbidText(missingTextString);
  language = StartingLanguage();
  LoadLocalizedText(LanguageName(language));
}

const std::string& LocalizationManager::GetLocalizedValue(std::string_view key) const {
  const auto found = localizedText.find(key);
  return found == localizedText.end() ? missingTextString : found->second;
}

const std::string& LocalizationManager::GetCaption(std::string_view id) const {
  const auto found = captions_.find(id);
  return found == captions_.end() ? missingTextString : found->second;
}

bool LocalizationManager::LoadLocalizedText(std::string_view languageName) {
  // The old texts go before the file is read, so if English cannot be read either, every keyed
  // lookup gives the placeholder.
  localizedText.clear();
  std::optional<XmlElement> root = ReadLanguageFile(languageName);
  if (!root) {
    Log::Warning("Localize/{}.xml is missing or malformed", languageName);
    // The test of the name ends the recursion when English itself cannot be read.
    return languageName != kEnglish.name && LoadLocalizedText(kEnglish.name);
  }
  // Placed after the fallback, so that captions are loaded for the language whose file was really
  // read.
  LoadCaptions(languageName);
  for (XmlElement& entry : root->children) {
    // The name is copied and only the text moved, since the error message still needs the name.
    if (!localizedText.emplace(entry.name, std::move(entry.text)).second) {
      Log::Error("Localize/{}.xml repeats {}", languageName, entry.name);
      return false;
    }
  }
  isReady = true;
  return true;
}

void LocalizationManager::LoadCaptions(std::string_view languageName) {
  const std::string_view code = kLanguages[IndexOf(&LanguageInfo::name, languageName)].code;
  captions_.clear();
  for (const std::string& path : Resources::List("Localize/Captions")) {
    // `emplace` keeps what is already there, so the first row with an id wins across all the
    // files.
    for (const TableRow& row : TableRow::Load(path).Rows()) captions_.emplace(row["id"].Text(), row[code].Text());
  }
}

void LocalizationManager::ChooseLanguage(std::string_view languageName) {
  if (LoadLocalizedText(languageName)) {
    // After a fallback to English this still carries the name that was asked for.
    NotificationCenter::Post({kChangeLanguage, this, {{"LG", std::string(languageName)}}});
  }
}

}  // namespace brawlora
