/*
 * Checks how long a source counts as playing, how clip lengths are read, and how music behaves
 * when the sound device comes late or not at all. The first two tests run on the engine's default
 * options; the device tests choose an SDL driver through the environment and start without a
 * simulated clock.
 */
#include "engine/services/audio.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/files.h"
#include "engine/services/resources.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

constexpr const char* kClip = "effects/reward";

TEST(AudioTest, AClipPlaysForItsLengthUnlessHeldLoopedOrDisabled) {
  Engine run;
  auto& source = GameObject::Create().Add<AudioSource>(kClip);
  const float length = Audio::ClipLength(kClip);
  source.Play();
  run.RunFor(length - 0.05f);
  Audio::SetPaused(true);
  // Paused for far longer than the 0.05 s left to play, so the clip would have ended had the pause
  // not held it.
  run.RunFor(1);
  EXPECT_TRUE(source.IsPlaying());
  Audio::SetPaused(false);
  run.RunFor(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.SetLoop(true);
  run.RunFor(length * 3);
  EXPECT_TRUE(source.IsPlaying());
  source.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioTest, ReadsLengthsAndNamesABadClip) {
  const Engine run;
  const TempFolder folder;
  folder.Write("audio/noise.ogg", std::string(500, 'x'));
  Resources::Overlay(folder.Path());
  EXPECT_GT(Audio::ClipLength("music/menu"), 45);
  EXPECT_LT(Audio::ClipLength("music/menu"), 300);
  EXPECT_LT(Audio::ClipLength("effects/click"), 0.5f);
  EXPECT_THROW(Audio::ClipLength("noise"), InputError);
  EXPECT_THROW(Audio::ClipLength("absent"), InputError);
}

TEST(AudioTest, MusicStartedBeforeTheDeviceIsReadyReachesIt) {
  const TempFolder folder;
  const auto recording = folder.Path() / "output.raw";
  // Set before the engine starts, as SDL picks its driver when audio is opened. This one writes
  // the output to a file.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  Engine run({.simulatedStart = std::nullopt});
  GameObject::Create().Add<AudioSource>("music/menu", AudioSource::Kind::Music).Play();
  // Silence is written as zero bytes, so another value means that the music got through.
  const auto heard = [&] { return ReadFile(recording).value_or("").find_first_not_of('\0') != std::string::npos; };
  // Gives up after 1500 waits of 20 ms, about 30 s.
  for (int tick = 0; tick < 1500 && !heard(); ++tick) {
    run.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(heard());
}

TEST(AudioTest, WithoutADeviceAllGoesOnInSilence) {
  setenv("SDL_AUDIODRIVER", "none such", 1);
  Engine run({.simulatedStart = std::nullopt});
  auto& source = GameObject::Create().Add<AudioSource>("music/menu", AudioSource::Kind::Music);
  source.Play();
  run.RunFor(1);
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
