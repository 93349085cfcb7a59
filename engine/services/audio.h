// Sound. With no audio device, and in simulated runs, all is silent but behaves the same: a clip "plays" for as long
// as it lasts, counted in ticks, so that rules such as "only when the channel is idle" are repeatable.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// One channel: it plays one clip at a time, on real time, and falls silent when it is disabled or destroyed.
class AudioSource : public Component {
 public:
  /// `Music` is streamed, and starting one such source stops any other.
  enum class Kind { Effect, Music };

  explicit AudioSource(std::string clipName = {}, Kind kind = Kind::Effect) : clip(std::move(clipName)), kind_(kind) {}
  ~AudioSource() override;

  /// An Ogg file by its path under "audio/", without the extension. A change shows at the next `Play`.
  std::string clip;

  /// Starts `clip` from its beginning, cutting whatever was playing. An empty clip only stops.
  void Play();
  void Play(std::string clipName);
  void Stop();
  bool IsPlaying() const;

  /// Both apply to a clip that is already playing, too.
  void SetVolume(float volume);
  void SetLoop(bool loop) { loop_ = loop; }
  float Volume() const { return volume_; }
  bool IsLooping() const { return loop_; }

 private:
  void OnDisable() override { Stop(); }

  Kind kind_;
  float volume_ = 1;
  bool loop_ = false;
  bool played_ = false;
};

namespace Audio {

/// Holds every channel where it is, or lets them all go on.
void SetPaused(bool paused);
bool IsPaused();
/// In seconds. Throws `InputError` when the clip is missing or malformed.
float ClipLength(const std::string& clip);

/// For `Engine`. Sound is held in the background too.
void EndTick();
void FollowPause();

}  // namespace Audio

}  // namespace engine
