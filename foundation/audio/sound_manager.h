// The base library's audio: a switch for sources that objects own themselves, and two holders of a source.
#pragma once

#include <string>

#include "engine/core/run_state.h"
#include "engine/services/audio.h"
#include "foundation/prelude.h"

namespace brawlora::Core::Model {

/// Plays on a source, which may be null, while both its own switch and the player's sound setting are on.
class SoundManager {
 public:
  static inline bool& isSound = RunState(true);

  /// Leaves a source that is already playing alone.
  static void PlaySound(AudioSource* source);
  /// Cuts whatever the source was playing.
  static void PlaySoundNew(AudioSource* source, std::string clip);
};

class AudioManager : public Component {
 public:
  /// The last to wake.
  static inline Ref<AudioManager> Instance;
  Ref<AudioSource> audioClick;

  void ClickPlay(bool on) const;
  static void PlayMusic(AudioSource* source, bool on);

 protected:
  void Awake() override { Instance = this; }
};

/// Keeps the `AudioSource` of its object across scenes.
class BackgroundMusic : public Component {
 public:
  /// The first to wake. Later ones destroy their objects.
  static inline Ref<BackgroundMusic> Instance;

  /// Mutes the music without stopping it, or gives it its volume back.
  void OnOffMusic(bool on);

 protected:
  void Awake() override;

 private:
  float volume_ = 1;
};

}  // namespace brawlora::Core::Model
