// The menu's music and its one sound channel, both subject to the player's settings. The component makes its own
// channels.
#pragma once

#include "engine/services/audio.h"
#include "foundation/core/singleton.h"

namespace brawlora {

/// The clip numbers of the menu.
struct MenuSound {
  enum : int { kClick, kReward, kRefusal, kLevelUp, kPurchase, kCoins };
};

class SoundController : public Core::Singleton<SoundController> {
 public:
  Ref<AudioSource> audioMusic;
  Ref<AudioSource> audioSound;

  void PlayMusic(bool isPlay);
  /// Dropped while another sound is playing.
  void PlaySound(int id);
  /// Cuts whatever is playing.
  void PlaySoundClick();

 protected:
  void Awake() override;
};

}  // namespace brawlora
