// The base library's application services: a lifetime log, a version text, the device's language, a small text table
// and the list of other games.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/draw/camera.h"
#include "foundation/prelude.h"

namespace brawlora::Core::Model {

/// Logs the start, each pause and the end of the application. Place it on an object that lasts for the run.
class ApplicationManager : public Component {
 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
};

class Config {
 public:
  static std::string Version() { return version.empty() ? "1.0" : version; }
  static void SetVersion(std::string text) { version = std::move(text); }
  /// Gives the camera's view the proportions of this size.
  static void SetSolution(Camera& camera, float width, float height) { camera.aspect = width / height; }

 private:
  static inline std::string& version = RunState<std::string>();
};

namespace DataManager {

/// The text "SOUND" of the plain store: on unless it says "false".
bool IsSound();

}  // namespace DataManager

/// The device's language as a code of two letters, or of three. "Error" when it is not known.
namespace Lang {

std::string GetLanguage();
std::string GetISO3Language();

}  // namespace Lang

/// The texts of resources/cod_strings.json, which has English and Vietnamese.
class Helper {
 public:
  static inline std::string& lang = RunState<std::string>("en");

  /// Reads the texts and chooses the language, the first time.
  static void Init();
  static void SetLang();
  /// Empty for an unknown key, and before `Init`.
  static std::string GetText(std::string_view key) { return GetText(lang, key); }
  static std::string GetText(std::string_view language, std::string_view key);
};

class MoreGameInfo {
 public:
  static inline std::vector<std::string>& listLink = RunState<std::vector<std::string>>();
  static inline std::vector<std::string>& listName = RunState<std::vector<std::string>>();

  /// Draws the game of which the getters tell. They give an empty text when there is none.
  static void Init();
  static std::string GetName() { return Chosen(listName); }
  static std::string GetLink() { return Chosen(listLink); }

 private:
  static std::string Chosen(const std::vector<std::string>& list);

  static inline int& index_ = RunState(0);
};

}  // namespace brawlora::Core::Model
