// The numbered clip lists of resources/tables/sounds.json, read once in a run.
#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace brawlora {

struct ClipLists {
  using Clips = std::vector<std::string>;

  ClipLists();
  static const ClipLists& Get();

  Clips arrClipsSoundPlayer;
  Clips arrClipsVoicePlayer;
  Clips arrClipsSoundEnemy;
  Clips arrClipsVoiceEnemy;
  /// In the review presentation these two serve both fighters.
  Clips arrClipSoundPlayerHuman;
  Clips arrClipVoicelayerHuman;
  Clips arrClipsUI;
  Clips arrClipsMusic;
  Clips arrSoundClips;
  std::string menuMusic;
};

}  // namespace brawlora
