/*
 * Answers small questions about the running application from stored preferences, the platform
 * bridge and a JSON table. The device's language, asked over the bridge, picks the language in
 * which `Helper` looks up its texts. Tables and choices live in run state, so `Helper::Init` and
 * `MoreGameInfo::Init` have to come before their getters are of use.
 */
#include "foundation/core/model.h"

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/services/store.h"
#include "engine/services/table.h"
#include "foundation/core/utils.h"
#include "foundation/platform/platform_bridge.h"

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

// Only the word itself switches sound off: " FALSE " does, while "0" leaves it on.
bool DataManager::IsSound() { return !EqualsIgnoringCase(Utils::Trim(PlainPrefs().GetString("SOUND")), "false"); }

namespace {

std::string AskLocale(std::string_view method) {
  const BridgeAnswer answer = Bridge().CallStatic(PlatformBridge::kLocaleClass, method);
  if (answer.Ok()) return answer.text;
  Log::Warning("the device's language: {}", answer.error);
  return kUnknownLanguage;
}

}  // namespace

std::string Lang::GetLanguage() { return AskLocale("getLanguage"); }

std::string Lang::GetISO3Language() { return AskLocale("getISO3Language"); }

void Helper::Init() {
  if (!helperTexts.IsNull()) return;
  helperTexts = TableRow::Load("cod_strings.json").Raw();
  SetLang();
}

// A failed bridge call yields "Error", which is not "vi" and so ends in English.
void Helper::SetLang() { lang = Lang::GetLanguage() == "vi" ? "vi" : "en"; }

std::string Helper::GetText(std::string_view language, std::string_view key) {
  return helperTexts[language][key].AsString();
}

// The links alone set the range, so fill them first. With five links and three names, index 4 has
// a link but an empty name.
void MoreGameInfo::Init() { index_ = Random().Range(0, static_cast<int>(listLink.size())); }

std::string MoreGameInfo::Chosen(const std::vector<std::string>& list) {
  return index_ < std::ssize(list) ? list[index_] : std::string();
}

}  // namespace brawlora::Core::Model
