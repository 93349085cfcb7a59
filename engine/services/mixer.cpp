/*
 * Plays sounds through SDL_mixer for voices, on 48 channels for decoded clips and one stream for
 * music. The constructor starts `Output::Open` on another thread and `IsReady` later collects its
 * result into `output_`. `Play` uses `output_` unchecked, so `IsReady` must have returned true
 * first. `channels_` and `streaming_` record who started what, and `SetVolume` and `Stop` find a
 * voice's sound through them.
 */
#include "engine/services/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/services/resources.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 512;
constexpr int kChannelCount = 48;
/// Larger files are music, which is streamed.
constexpr std::uintmax_t kLargestPreloaded = 256 << 10;

using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
using Files = std::map<std::string, std::filesystem::path>;

Chunk Decode(const std::filesystem::path& file) { return {Mix_LoadWAV(file.c_str()), Mix_FreeChunk}; }

// 0.5 becomes 64 of SDL_mixer's 128. The clamp matters below zero too: SDL_mixer takes a negative
// volume as a query and changes nothing.
int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

Files ShortClips() {
  Files files;
  for (const std::string& name : Resources::List("audio")) {
    const auto file = Resources::Locate(name);
    if (file && name.ends_with(".ogg") && std::filesystem::file_size(*file) <= kLargestPreloaded) files[name] = *file;
  }
  return files;
}

}  // namespace

struct Mixer::Output {
  /// Runs on the opening thread, and so uses nothing of the engine. Null when there is no device.
  static std::unique_ptr<Output> Open(const Files& files) {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) return nullptr;
    Mix_AllocateChannels(kChannelCount);
    auto output = std::make_unique<Output>();
    // A clip that fails to decode stays in the map as null, so playing it logs a warning and does
    // not decode it again.
    for (const auto& [name, file] : files) output->chunks.emplace(name, Decode(file));
    return output;
  }

  ~Output() {
    // Clips and music must be freed while the device is still open. Left to the members' own
    // destruction, they would go after `Mix_CloseAudio`.
    music.reset();
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  std::map<std::string, Chunk> chunks;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
};

Mixer::Mixer() : channels_(kChannelCount), started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  if (started_) {
    // `ShortClips()` is an argument, so it runs here, before the new thread starts, and the thread
    // gets a finished list.
    opening_ = std::async(std::launch::async, Output::Open, ShortClips());
  } else {
    Log::Info("No sound: {}", SDL_GetError());
  }
}

Mixer::~Mixer() {
  // Waits for an opening that `IsReady` never collected, so that the device is closed before SDL's
  // audio subsystem is shut down.
  if (opening_.valid()) output_ = opening_.get();
  output_.reset();
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::IsReady() {
  // `get` leaves the future invalid, so this branch runs once and a missing device is logged once.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    output_ = opening_.get();
    if (!output_) Log::Info("No sound: no audio device could be opened");
  }
  return output_ != nullptr;
}

void Mixer::Play(Voice voice, const std::string& file, bool streamed, bool loop, float volume) {
  Stop(voice);
  const auto path = [&] { return Resources::Locate(file).value_or(""); };
  if (streamed) {
    // There is a single stream: this frees the previous music, whichever voice had started it, and
    // that voice loses its claim below.
    output_->music.reset(Mix_LoadMUS(path().c_str()));
    streaming_ = voice;
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(output_->music.get(), loop ? -1 : 1) != 0) Log::Warning("{} cannot be played", file);
    return;
  }
  if (!output_->chunks.contains(file)) output_->chunks.emplace(file, Decode(path()));
  // Gives -1 when all channels are busy, and the new sound is then dropped.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;
  // A sound that ends by itself leaves its voice here. Overwriting it keeps that voice from
  // stopping the new sound.
  channels_[channel] = voice;
  Mix_Volume(channel, MixerVolume(volume));
  // Music counts plays but a channel counts repeats, so 1 above and 0 here both mean a single
  // pass.
  if (Mix_PlayChannel(channel, output_->chunks.at(file).get(), loop ? -1 : 0) < 0) {
    Log::Warning("{} cannot be played", file);
  }
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (streaming_ == voice) Mix_VolumeMusic(MixerVolume(volume));
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (channels_[channel] == voice) Mix_Volume(channel, MixerVolume(volume));
  }
}

void Mixer::Stop(Voice voice) {
  if (streaming_ == voice) {
    Mix_HaltMusic();
    streaming_ = nullptr;
  }
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (channels_[channel] != voice) continue;
    Mix_HaltChannel(channel);
    channels_[channel] = nullptr;
  }
}

void Mixer::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace engine
