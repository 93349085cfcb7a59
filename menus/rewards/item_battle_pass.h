// One level of the pass: its star threshold between the members' gift above and the free gift below. Each gift's
// card glows while it can be taken, is ticked once it has been, and is locked until the threshold is reached.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

struct BattlePassData;

class ItemBattlePass : public Component {
 public:
  static constexpr Vec2 kCard{132, 150};
  static constexpr float kBandHeight = 46;

  /// `onFree` and `onGlory` take the level's two gifts.
  static View Create(int id, const BattlePassData& level, Handler onFree, Handler onGlory);
  explicit ItemBattlePass(int id) : ID(id) {}

  void SetCondition(int count);
  void SetCountGift(int count, bool isFree);
  void ShowEffCanGift(bool isShow, bool isFree);
  void SetLock(bool isShow, bool isFree);
  void ShowObjDone(bool isFree);

  /// The level's index.
  const int ID;

 private:
  struct Track {
    Ref<Label> txtCount;
    Ref<GameObject> objEffGift, objGifted, objLock;
  };
  Track& Of(bool isFree) { return isFree ? free_ : glory_; }
  View Gift(const struct GiftDataPass& gift, bool isFree, Handler onTake);

  Track free_, glory_;
  Ref<Label> txtCondition;
};

}  // namespace brawlora
