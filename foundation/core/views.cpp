/*
 * Scenes silence the shared sound flag on leaving and reload it from the stored setting on waking,
 * while views hand a named command to the updater registered for it.
 */
#include "foundation/core/views.h"

#include "engine/core/log.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/model.h"

namespace brawlora::Core::View {

void SceneBase::Awake() {
  // Set first, so that an override of `ResizeCamera` can already use `Instance`.
  Instance = this;
  ResizeCamera();
  Model::SoundManager::isSound = Model::DataManager::IsSound();
}

void SceneBase::LoadScene() { Model::SoundManager::isSound = false; }

void ViewScript::OnUpdateUI(const std::string& command, const Values& values) {
  const auto found = listUpdateHandler.find(command);
  if (found == listUpdateHandler.end()) {
    Log::Error("Not Register delegate {}", command);
    return;
  }
  const Updater updater = found->second;  // A copy, since it may unregister itself.
  updater(values);
}

}  // namespace brawlora::Core::View
