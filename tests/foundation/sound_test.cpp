/*
 * Checks the sound components against the player's sound and music settings and against the clip
 * lists they index. The battle channels pick a clip by its index in a list, the menu controller
 * has one source for effects and one for music, and effectsound brings a source of its own. The
 * tests read clip and playing state back from the AudioSource, which keeps its state between
 * calls, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "foundation/audio/clip_lists.h"
#include "foundation/audio/effect_sound.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

TEST(Sound, EveryListedClipExists) {
  Engine engine;
  const ClipLists& all = ClipLists::Get();
  // menuMusic is a single name, so it is wrapped in a list of its own to pass through the same
  // loop.
  for (const auto& list : {all.arrClipsSoundPlayer,
                           all.arrClipsVoicePlayer,
                           all.arrClipsSoundEnemy,
                           all.arrClipsVoiceEnemy,
                           all.arrClipSoundPlayerHuman,
                           all.arrClipVoicelayerHuman,
                           all.arrClipsUI,
                           all.arrClipsMusic,
                           all.arrSoundClips,
                           {all.menuMusic}}) {
    for (const std::string& clip : list) EXPECT_GT(Audio::ClipLength(clip), 0) << clip;
  }
}

TEST(Sound, BattleChannelsFollowTheSettingAndThePresentation) {
  Engine engine;
  const ClipLists& lists = ClipLists::Get();
  auto& sound = GameObject::Create().Add<SoundControlInGame>();
  const AudioSource& hero = *sound.audioSoundPlayer;

  sound.PlaySoundPlayer(HeroSound::kChargeKi, true);
  // The looping charge sound, entry 10, has to survive the next three requests: this one passes
  // true as its third argument, and the other two are made while sound is off.
  sound.PlaySoundPlayer(HeroSound::kBlast, false, true);
  VariableSystem::IsSound = false;
  sound.PlaySoundPlayer(HeroSound::kBlast);
  sound.PlaySoundUI(UiSound::kClick);
  EXPECT_EQ(hero.clip, lists.arrClipsSoundPlayer[10]);
  EXPECT_TRUE(hero.IsPlaying() && hero.IsLooping());
  EXPECT_FALSE(sound.audioUI->IsPlaying());

  VariableSystem::IsSound = true;
  // A plain request takes the channel over, moving it from entry 10 to entry 2 and clearing the
  // loop.
  sound.PlaySoundPlayer(HeroSound::kBlast);
  EXPECT_EQ(hero.clip, lists.arrClipsSoundPlayer[2]);
  EXPECT_FALSE(hero.IsLooping());
  sound.PlaySoundEnemy(8);
  EXPECT_EQ(sound.audioSoundEnemy->clip, lists.arrClipsSoundEnemy[8]);

  // From here the enemy channels use the human lists under the same index, so 8 now gives entry 8
  // of arrClipSoundPlayerHuman.
  GameObject::Create().Add<CC_Interface>().isForReview = true;
  sound.PlaySoundEnemy(8);
  sound.PlayVoiceEnemy(4);
  EXPECT_EQ(sound.audioSoundEnemy->clip, lists.arrClipSoundPlayerHuman[8]);
  EXPECT_EQ(sound.audioVoiceEnemy->clip, lists.arrClipVoicelayerHuman[4]);
}

TEST(Sound, OnlyAClickCutsAMenuSoundAndMusicObeysItsSetting) {
  Engine engine;
  auto& sound = GameObject::Create().Add<SoundController>();
  sound.PlaySound(MenuSound::kReward);
  // Dropped because the reward sound is still playing, so the clip stays at entry 1 until the
  // click replaces it with entry 0.
  sound.PlaySound(MenuSound::kCoins);
  EXPECT_EQ(sound.audioSound->clip, ClipLists::Get().arrSoundClips[1]);
  sound.PlaySoundClick();
  EXPECT_EQ(sound.audioSound->clip, ClipLists::Get().arrSoundClips[0]);

  sound.PlayMusic(true);
  EXPECT_TRUE(sound.audioMusic->IsPlaying());
  VariableSystem::IsMusic = false;
  // Music that is already playing is stopped first, so that the next call tests whether a new
  // start is refused.
  sound.PlayMusic(false);
  sound.PlayMusic(true);
  EXPECT_FALSE(sound.audioMusic->IsPlaying());
}

TEST(Sound, FireworksAndOwnSourcesObeyThePlayersSetting) {
  for (const bool on : {true, false}) {
    Engine engine;
    VariableSystem::IsSound = on;
    // The object's name is all that tells the fountain from the display here.
    const auto sourceOf = [](const char* name) {
      return GameObject::Create(name).Add<effectsound>().Owner().Get<AudioSource>();
    };
    EXPECT_EQ(sourceOf(effectsound::kFountain)->IsPlaying(), on);
    const AudioSource* display = sourceOf(effectsound::kDisplay);
    // The display starts late: it is silent at 1.25 s and, with sound on, plays by 1.75 s.
    engine.RunFor(1.25f);
    EXPECT_FALSE(display->IsPlaying());
    engine.RunFor(0.5f);
    EXPECT_EQ(display->IsPlaying(), on);

    auto& roar = GameObject::Create().Add<AudioSource>("effects/dragon_roar");
    Core::Model::SoundManager::PlaySound(&roar);
    EXPECT_EQ(roar.IsPlaying(), on);
  }
}

}  // namespace
}  // namespace brawlora
