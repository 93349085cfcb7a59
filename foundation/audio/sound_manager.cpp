/*
 * Wraps playback in null and permission checks. `SoundManager` consults the switches itself, while
 * `AudioManager` relies on the flag its caller passes, and `BackgroundMusic` works through the
 * volume alone.
 */
#include "foundation/audio/sound_manager.h"

#include "engine/scene/game_object.h"
#include "foundation/player/variable_system.h"

namespace brawlora::Core::Model {
namespace {

bool MayPlay(const AudioSource* source) { return source && SoundManager::isSound && VariableSystem::IsSound; }

}  // namespace

void SoundManager::PlaySound(AudioSource* source) {
  if (MayPlay(source) && !source->IsPlaying()) source->Play();
}

void SoundManager::PlaySoundNew(AudioSource* source, std::string clip) {
  if (MayPlay(source)) source->Play(std::move(clip));
}

void AudioManager::ClickPlay(bool on) const {
  if (on && audioClick && !audioClick->IsPlaying()) audioClick->Play();
}

void AudioManager::PlayMusic(AudioSource* source, bool on) {
  if (on && source) source->Play();
}

void BackgroundMusic::Awake() {
  if (Instance) {
    Owner().Destroy();
    // Leaving at once keeps the duplicate from taking over `Instance`.
    return;
  }
  Instance = this;
  Owner().KeepAcrossScenes();
}

void BackgroundMusic::OnOffMusic(bool on) {
  AudioSource* source = Owner().Get<AudioSource>();
  if (!source) return;
  // Only an audible volume is remembered, so muting twice does not store 0: from 0.4, off, off and
  // on gives 0.4 again.
  if (source->Volume() > 0) volume_ = source->Volume();
  source->SetVolume(on ? volume_ : 0);
}

}  // namespace brawlora::Core::Model
