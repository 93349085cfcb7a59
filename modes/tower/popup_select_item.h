// Before each floor of the tower, in the battle: on the item schedule (floors 1, 3, 6, 10, 15, …, counted on from
// where the run resumed) the player takes one of three support items and may then take a second for a video. On other
// floors the fight starts at once. Every tenth floor of a scene may also bring the soul offer.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/ui/form_base.h"
#include "modes/tower/data_tower_mode.h"

namespace brawlora {

class ItemSupportPCMode;
class PopupMoreItem;

class PopupSelectItem : public FormBase {
 public:
  /// The last item floor and the gap to the next.
  int _oldValue = 0, _step = 0;
  /// Floors started and offers made in this battle scene.
  int countMatch = 0, countSelect = 0;
  bool isFirst = true;
  std::optional<ItemPCModeData> itemCurrent;
  int idSelected = -1;
  /// The three on offer.
  std::vector<ItemPCModeData> lstItems;
  Ref<PopupMoreItem> popupMoreItems;

  /// An offer, or the start of the fight.
  void _Init();
  /// On every tenth floor, half of the time: opens the soul offer and says so.
  bool CheckShowShopSpecial(int countCheck);
  void _OnClickSelectItems(int id);
  void _OnClickGet();
  /// An offer that differs from the chosen item.
  int RandomItemX2() const;
  /// A one-off item leaves the pool.
  static void RemoveProbs(ItemPCMode item);

 private:
  void Build() override;
  void StartFight() const;

  Ref<GameObject> btnGet;
  /// Asks for a choice in the take button's place until a boost is chosen.
  Ref<GameObject> objHint;
  std::array<Ref<ItemSupportPCMode>, 3> arrItemSupPCmode;
};

}  // namespace brawlora
