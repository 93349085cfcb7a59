// A hero's tile in the PvP hero pick: its portrait, dark and padlocked while the hero is not owned, a mark for a hero
// whom the league does not admit, and the frame of the chosen one.
#pragma once

#include "engine/scene/component.h"
#include "foundation/data/enums.h"
#include "foundation/prelude.h"

namespace brawlora {

class Portrait;

/// What every hero tile of a pick has.
class ItemHeroBase : public Component {
 public:
  HeroID ID = 0;
  bool isUnlock = false;
  Ref<Portrait> imgAvt;
  Ref<GameObject> objLock;
  Ref<GameObject> objSelected;

  virtual void _Init(HeroID id, bool unlocked);
  virtual void Opened();
  virtual void _OnClickSelected();
  virtual void OnDeselected();
  virtual void Locked();
};

class ItemHeroPvP : public ItemHeroBase {
 public:
  Ref<GameObject> imgNotSelected;
  bool isCannotSelected = false;

  void OnCannotSelect();
  void DisableCannotSelect();
};

}  // namespace brawlora
