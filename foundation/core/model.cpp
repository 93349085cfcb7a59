#include "foundation/core/model.h"

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/store.h"
#include "engine/services/table.h"
#include "foundation/core/utils.h"

namespace brawlora::Core::Model {
namespace {

constexpr char kUnknownLanguage[] = "Error";

Json& helperTexts = RunState<Json>();

}  // namespace

void ApplicationManager::Awake() { Log::Info("Application start."); }

void ApplicationManager::OnApplicationPause(bool paused) {
  Log::Info("OnApplicationPause, paused = {}", paused ? "True" : "False");
}

void ApplicationManager::OnDestroy() { Log::Info("OnApplicationExit."); }

bool DataManager::IsSound() { return !EqualsIgnoringCase(Utils::Trim(PlainPrefs().GetString("SOUND")), "false"); }

std::string Lang::GetLanguage() { return Device().language.empty() ? kUnknownLanguage : Device().language; }

std::string Lang::GetISO3Language() {
  constexpr std::pair<const char*, const char*> kCodes[] = {
      {"en", "eng"}, {"vi", "vie"}, {"ja", "jpn"}, {"pt", "por"}, {"es", "spa"}};
  for (const auto& [twoLetters, threeLetters] : kCodes) {
    if (Device().language == twoLetters) return threeLetters;
  }
  return kUnknownLanguage;
}

void Helper::Init() {
  if (!helperTexts.IsNull()) return;
  helperTexts = TableRow::Load("cod_strings.json").Raw();
  SetLang();
}

void Helper::SetLang() { lang = Lang::GetLanguage() == "vi" ? "vi" : "en"; }

std::string Helper::GetText(std::string_view language, std::string_view key) {
  return helperTexts[language][key].AsString();
}

void MoreGameInfo::Init() { index_ = Random().Range(0, static_cast<int>(listLink.size())); }

std::string MoreGameInfo::Chosen(const std::vector<std::string>& list) {
  return index_ < std::ssize(list) ? list[index_] : std::string();
}

}  // namespace brawlora::Core::Model
