/*
 * Plays the sound of a grant and makes the row of owned souls. OwnedRow builds the labels with "0"
 * in them; ShowOwned has to be called to write the real counts, and again after they change.
 */
#include "modes/souls/soul_views.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "modes/souls/soul_tables.h"

namespace brawlora::souls {
namespace {

/// The menu's clip of a reward.
constexpr int kRewardClip = 4;

}  // namespace

void PlayRewardSound() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(kRewardClip);
}

View OwnedRow(std::vector<Ref<Label>>& counts, float tileSize) {
  // Sized before the loop, because each tile binds to its own element; labels from an earlier row
  // are dropped.
  counts.assign(kSoulTierCount, {});
  Views tiles;
  for (int tier = 0; tier < kSoulTierCount; ++tier) {
    const auto soul = static_cast<SoulsID>(tier);
    tiles.push_back(
        kit::Tile(SoulPicture(soul), "0", theme::Darker(SoulColor(soul), 0.55f), tileSize).Bind(counts[tier]));
  }
  return Row(theme::kGapSmall, tiles);
}

void ShowOwned(const std::vector<Ref<Label>>& counts) {
  for (int tier = 0; tier < static_cast<int>(counts.size()); ++tier) {
    if (counts[tier])
      counts[tier]->SetText(fmt::format("{}", VariableSystem::GetCountSouls(static_cast<SoulsID>(tier))));
  }
}

}  // namespace brawlora::souls
