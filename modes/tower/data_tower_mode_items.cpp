// The tower's pool of support items.
#include <algorithm>

#include "engine/services/store.h"
#include "foundation/core/random_tools.h"
#include "foundation/player/key_data.h"
#include "modes/tower/data_tower_mode.h"

namespace brawlora {

// Items are taken out by a weight of 0 and not by erasing them, so that lstItems and arrProps keep
// matching positions.
void DataTowerMode::OnSetNotDetectRegen(bool isDetect) {
  for (std::size_t item = 0; item < healWeights_.size(); ++item) {
    // Taking the items out twice must not save the zeroes of the first time.
    if (!isDetect && arrProps[item] > 0) healWeights_[item] = arrProps[item];
    arrProps[item] = isDetect ? healWeights_[item] : 0;
  }
}

std::vector<ItemPCModeData> DataTowerMode::PickItem(bool isFirstPick) {
  constexpr std::size_t kOfferSize = 3;
  OnSetNotDetectRegen(!isFirstPick);
  std::vector<int> drawn;
  // CheckIndexRd is true for an index already drawn, which is thrown away and drawn again. The
  // loop ends once three different indexes have come up, so at least three items must remain
  // drawable.
  while (drawn.size() < kOfferSize) {
    const int index = RandomByWeight::SpawnByWeight(arrProps);
    if (!CheckIndexRd(index, drawn)) drawn.push_back(index);
  }
  return RandomTools::ValuesAt(lstItems, drawn);
}

bool DataTowerMode::CheckIndexRd(int index, const std::vector<int>& drawn) {
  return std::ranges::find(drawn, index) != drawn.end();
}

ItemPCModeData DataTowerMode::PickSingleItem() const { return lstItems.at(RandomByWeight::Choose(arrProps)); }

void DataTowerMode::SaveItem() const {
  if (lstItemsCurrent.empty()) return;
  const int count = static_cast<int>(lstItemsCurrent.size());
  Prefs().SetInt(KeyData::keySavedLstItem, count);
  for (int i = 0; i < count; ++i) {
    // Stores the item's position in ItemPCMode, so reordering that enum would change what a saved
    // run carries.
    Prefs().SetInt(KeyData::Indexed(KeyData::keyLstItem, i), ToIndex(lstItemsCurrent[i].item));
  }
}

void DataTowerMode::GetItems() {
  const int count = Prefs().GetInt(KeyData::keySavedLstItem);
  if (count == 0) return;
  lstItemsCurrent.clear();
  for (int i = 0; i < count; ++i) {
    // Just the item's id comes back; its title, description and picture keep their defaults in
    // lstItemsCurrent.
    AddItem(static_cast<ItemPCMode>(Prefs().GetInt(KeyData::Indexed(KeyData::keyLstItem, i))));
  }
}

}  // namespace brawlora
