// A hero's tile in the hero picker: the portrait, dark and padlocked while the hero is locked, and a frame while it is
// the chosen one.
#pragma once

#include "engine/scene/component.h"
#include "foundation/data/enums.h"
#include "foundation/prelude.h"

namespace brawlora {

class Portrait;

class ItemHeroSelectStory : public Component {
 public:
  HeroID ID = 0;
  bool isUnlock = false;
  Ref<Portrait> imgAvt;
  Ref<GameObject> objLock, objSelected;

  void _Init(HeroID _id, bool _isUnlock);
  void Opened();
  void Locked();
  void _OnClickSelected();
  void OnDeselected();
};

}  // namespace brawlora
