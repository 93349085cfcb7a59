/*
 * Reads the clip table into plain lists that the sound components index by their enum numbers. The
 * constructor does all the loading, and `Get` hands out the shared instance.
 */
#include "foundation/audio/clip_lists.h"

#include "engine/core/service.h"
#include "engine/services/table.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/audio/sound_controller.h"

namespace brawlora {

ClipLists::ClipLists() {
  const TableRow file = TableRow::Load("tables/sounds.json");
  // Numbers start at 0, so the count is one more than the last: `kChargeKi` is 10 and asks for 11
  // clips. A number added at the end of an enum must replace the one named here.
  const auto upTo = [&](std::string_view list, int lastNumber) { return file[list].Texts(lastNumber + 1); };
  arrClipsSoundPlayer = upTo("arrClipsSoundPlayer", HeroSound::kChargeKi);
  arrClipsVoicePlayer = upTo("arrClipsVoicePlayer", HeroVoice::kStruck);
  arrClipsSoundEnemy = upTo("arrClipsSoundEnemy", EnemySound::kPowerShot);
  arrClipsVoiceEnemy = upTo("arrClipsVoiceEnemy", EnemyVoice::kUltimate);
  arrClipSoundPlayerHuman = upTo("arrClipSoundPlayerHuman", HeroSound::kChargeKi);
  arrClipVoicelayerHuman = upTo("arrClipVoicelayerHuman", HeroVoice::kStruck);
  arrClipsUI = upTo("arrClipsUI", UiSound::kSoulDrop);
  arrSoundClips = upTo("arrSoundClips", MenuSound::kCoins);
  // Tracks have no fixed numbers, so a list of any length will do as long as it is not empty.
  arrClipsMusic = file["arrClipsMusic"].Texts();
  if (arrClipsMusic.empty()) file["arrClipsMusic"].Fail("needs a track");
  menuMusic = file["menuMusic"].Text();
}

const ClipLists& ClipLists::Get() { return Service<ClipLists>(); }

}  // namespace brawlora
