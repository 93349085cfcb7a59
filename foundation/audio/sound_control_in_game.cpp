/*
 * Turns clip numbers into clips and plays them on one channel per source of sound. The public
 * methods pair a channel with two lists, and the local `Play` checks the setting, picks the list
 * and looks up the number.
 */
#include "foundation/audio/sound_control_in_game.h"

#include "foundation/audio/clip_lists.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

using List = ClipLists::Clips ClipLists::*;

void Play(AudioSource& channel, int id, List normal, List review) {
  // `at` throws for a number outside the list, but only while sound is on, since the lookup sits
  // behind the setting.
  if (VariableSystem::IsSound) channel.Play((ClipLists::Get().*(IsForReview() ? review : normal)).at(id));
}

}  // namespace

void SoundControlInGame::Awake() {
  Singleton::Awake();
  for (Ref<AudioSource>* channel :
       {&audioSoundPlayer, &audioVoicePlayer, &audioSoundEnemy, &audioVoiceEnemy, &audioUI}) {
    *channel = Owner().AddChild("channel").Add<AudioSource>();
  }
  arrClipsMusic = ClipLists::Get().arrClipsMusic;
}

void SoundControlInGame::PlaySoundPlayer(int id, bool isLoop, bool checkPlaying) {
  // Leaving here also keeps the loop flag as it was, so a sound that goes on playing is not
  // changed by a refused call.
  if (!VariableSystem::IsSound || (checkPlaying && audioSoundPlayer->IsPlaying())) return;
  Play(*audioSoundPlayer, id, &ClipLists::arrClipsSoundPlayer, &ClipLists::arrClipSoundPlayerHuman);
  // Set on every play, or a single sound would inherit the looping of the one before it.
  audioSoundPlayer->SetLoop(isLoop);
}

void SoundControlInGame::StopSoundPlayer(int id) {
  const ClipLists& lists = ClipLists::Get();
  const ClipLists::Clips& clips = IsForReview() ? lists.arrClipSoundPlayerHuman : lists.arrClipsSoundPlayer;
  // Comparing the clip keeps a late stop from cutting a newer sound that has taken over the
  // channel.
  if (audioSoundPlayer->clip == clips.at(id)) audioSoundPlayer->Stop();
}

void SoundControlInGame::PlayVoicePlayer(int id) {
  Play(*audioVoicePlayer, id, &ClipLists::arrClipsVoicePlayer, &ClipLists::arrClipVoicelayerHuman);
}

void SoundControlInGame::PlaySoundEnemy(int id) {
  Play(*audioSoundEnemy, id, &ClipLists::arrClipsSoundEnemy, &ClipLists::arrClipSoundPlayerHuman);
}

void SoundControlInGame::PlayVoiceEnemy(int id) {
  Play(*audioVoiceEnemy, id, &ClipLists::arrClipsVoiceEnemy, &ClipLists::arrClipVoicelayerHuman);
}

void SoundControlInGame::PlaySoundUI(int id) { Play(*audioUI, id, &ClipLists::arrClipsUI, &ClipLists::arrClipsUI); }

}  // namespace brawlora
