// The battle's sound: a channel each for the hero's sounds and voice, the enemy's sounds and voice, and the interface.
// A clip is named by its number in the lists of resources/tables/sounds.json, and cuts whatever its channel was
// playing. While the player has sound off, no call starts or stops anything. The component makes its own channels.
#pragma once

#include <string>
#include <vector>

#include "engine/services/audio.h"
#include "foundation/core/singleton.h"

namespace brawlora {

/// The clip numbers of each channel.
struct HeroSound {
  enum : int { kPowerCharge, kPowerShot, kBlast, kStrike, kTeleport, kGuard, kHurt, kStruck, kDeath, kDash, kChargeKi };
};
struct HeroVoice {
  enum : int { kPowerCharge, kBlast, kUltimate, kStrike, kStruck };
};
struct EnemySound {
  enum : int { kPowerCharge, kStruck, kTeleport, kHurt, kDeath, kGuard, kBlast, kStrike, kPowerShot };
};
struct EnemyVoice {
  enum : int { kStruck, kStrike, kBlast, kPowerCharge, kUltimate };
};
struct UiSound {
  enum : int {
    kRoundStart,
    kClick,
    kRefusal,
    kWinScreen,
    kLoseBanner,
    kWinBanner,
    kLoseScreen,
    kCardReveal,
    kCardCollect,
    kSoulDrop
  };
};

class SoundControlInGame : public Core::Singleton<SoundControlInGame> {
 public:
  Ref<AudioSource> audioSoundPlayer;
  Ref<AudioSource> audioVoicePlayer;
  Ref<AudioSource> audioSoundEnemy;
  Ref<AudioSource> audioVoiceEnemy;
  Ref<AudioSource> audioUI;
  /// The battle tracks, for the match driver's own music channel.
  std::vector<std::string> arrClipsMusic;

  /// With `checkPlaying` a sound that is already playing is left alone.
  void PlaySoundPlayer(int id, bool isLoop = false, bool checkPlaying = false);
  /// Stops the hero's channel if it holds that sound.
  void StopSoundPlayer(int id);
  void PlayVoicePlayer(int id);
  void PlaySoundEnemy(int id);
  void PlayVoiceEnemy(int id);
  void PlaySoundUI(int id);

 protected:
  void Awake() override;
};

}  // namespace brawlora
