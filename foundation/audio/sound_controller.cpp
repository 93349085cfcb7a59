/*
 * Gives the menu a looping music channel and a channel for short sounds, both made in `Awake`,
 * which must run before the other methods. The settings are read at each call that starts
 * something.
 */
#include "foundation/audio/sound_controller.h"

#include "foundation/audio/clip_lists.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr float kMusicVolume = 0.4f;

}  // namespace

void SoundController::Awake() {
  Singleton::Awake();
  audioMusic = Owner().AddChild("music").Add<AudioSource>(ClipLists::Get().menuMusic, AudioSource::Kind::Music);
  audioMusic->SetLoop(true);
  audioMusic->SetVolume(kMusicVolume);
  audioSound = Owner().AddChild("sound").Add<AudioSource>();
}

void SoundController::PlayMusic(bool isPlay) {
  // Stopping ignores the setting, so music can still be silenced after the player has turned it
  // off.
  if (!isPlay) {
    audioMusic->Stop();
  } else if (VariableSystem::IsMusic) {
    audioMusic->Play();
  }
}

void SoundController::PlaySound(int id) {
  if (VariableSystem::IsSound && !audioSound->IsPlaying()) audioSound->Play(ClipLists::Get().arrSoundClips.at(id));
}

void SoundController::PlaySoundClick() {
  if (VariableSystem::IsSound) audioSound->Play(ClipLists::Get().arrSoundClips[MenuSound::kClick]);
}

}  // namespace brawlora
