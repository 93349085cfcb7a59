// The audio device. It is opened, and every short clip decoded, on a thread of its own, so that neither the first
// frame nor a clip's first use waits for it. Until then, and without a device, nothing sounds. Only `Audio` uses it.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mixer {
 public:
  /// Whoever started a sound, and may change or stop it. Each has one sound at most.
  using Voice = const void*;

  Mixer();
  ~Mixer();

  bool IsReady();
  /// The rest is for a mixer that is ready. `file` is the resource's path.
  void Play(Voice voice, const std::string& file, bool streamed, bool loop, float volume);
  void SetVolume(Voice voice, float volume);
  void Stop(Voice voice);
  void SetPaused(bool paused);

 private:
  struct Output;

  std::future<std::unique_ptr<Output>> opening_;
  std::unique_ptr<Output> output_;
  std::vector<Voice> channels_;
  Voice streaming_ = nullptr;
  bool started_ = false;
  bool paused_ = false;
};

}  // namespace engine
