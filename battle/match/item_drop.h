// What a beaten tower enemy leaves behind: a burst of coins, and a soul or a coin that hovers and then flies off.
#pragma once

#include "engine/scene/pool.h"
#include "foundation/data/enums.h"

namespace engine {
class Sprite;
}

namespace brawlora {

class ItemDrop : public Component {
 public:
  static const ObjectTemplate& Template();
  /// Its particles bounce on their emitter's `collisionPlane`.
  static const ObjectTemplate& CoinBurst();

  /// Shows the soul, or without `isItem` a coin. The object is deactivated when it has flown off.
  void _Init(bool isItem, SoulsID soul);

 private:
  Ref<Sprite> imgSpr;
};

}  // namespace brawlora
