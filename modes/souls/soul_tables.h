// The numbers of the soul economy, from "tables/souls.json", and how a tier is shown wherever it appears.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/picture.h"
#include "foundation/data/rewards.h"
#include "foundation/prelude.h"
#include "foundation/ui/kit/words.h"

namespace brawlora {

/// What one soul costs in the offer between two floors of the tower.
struct DataPriceSpecial {
  SoulsID soulID{};
  float priceCoin = 0;
  float priceCoinPvp = 0;
};

struct SoulTables {
  /// Loaded on first use.
  static const SoulTables& Get();
  SoulTables();

  /// These three by tier.
  std::vector<SoulData> soulData;
  std::vector<DataPriceSpecial> arrDataPrice;
  /// Hours between two free souls.
  std::vector<int> timeWait;
  /// The chance, from 0 to 1, that two souls of a tier merge. The highest tier has none.
  std::vector<float> lstProbability;
  /// The eight packs of the store, cheapest first. Each lists what it holds of a tier, for the tiers that it offers.
  std::vector<SoulPackData> soulsPackData;
};

/// Empty for what is no tier.
Picture SoulPicture(SoulsID soul);
Color SoulColor(SoulsID soul);
/// "Soul 3", in the player's language, following a change of it.
kit::Words SoulName(SoulsID soul);

}  // namespace brawlora
