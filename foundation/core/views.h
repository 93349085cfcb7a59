// The base library's bases for a scene and for a view that is driven by named commands.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace brawlora::Core::View {

/// Takes the library's sound switch from the plain store when it wakes.
class SceneBase : public Component {
 public:
  /// The last to wake.
  static inline Ref<SceneBase> Instance;

  virtual void ExitEvent() {}
  /// Silences the library's sounds for the way out.
  virtual void LoadScene();
  virtual void ResizeCamera() {}

 protected:
  void Awake() override;
};

class ViewScript : public Component {
 public:
  using Values = std::map<std::string, std::string>;
  using Updater = std::function<void(const Values&)>;

  /// A command that has an updater keeps it.
  void RegisterUpdater(const std::string& command, Updater updater) {
    listUpdateHandler.emplace(command, std::move(updater));
  }
  void UnRegisterUpdater(const std::string& command) { listUpdateHandler.erase(command); }
  /// An unknown command is logged as an error.
  virtual void OnUpdateUI(const std::string& command, const Values& values);

 private:
  std::map<std::string, Updater> listUpdateHandler;
};

}  // namespace brawlora::Core::View
