// One level of the pass: its threshold between the free gift and the members' gift.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

struct BattlePassData;

class ItemBattlePass : public Component {
 public:
  static constexpr Vec2 kCard{132, 160};
  static constexpr float kBandHeight = 52;

  static View Create(const BattlePassData& level, Handler onFree, Handler onGlory);

  /// One gift's card glows while it can be taken, is ticked once it has been, and is otherwise locked.
  void SetState(bool isFree, bool canTake, bool taken);
  void SetReached(bool reached);

 private:
  struct Marks {
    Ref<GameObject> objEffGift, objGifted, objLock;
  };

  Marks free_, glory_;
  Ref<Image> road_;
};

}  // namespace brawlora
