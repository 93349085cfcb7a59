// A hero's tile on the versus set-up: the portrait, dark and padlocked while the hero is locked, and one mark for the
// player's pick and another for the opponent's.
#pragma once

#include "engine/scene/component.h"
#include "foundation/data/enums.h"
#include "foundation/prelude.h"

namespace brawlora {

class FormVerus;
class Portrait;

class ItemHeroSelectVerus : public Component {
 public:
  HeroID ID = 0;
  bool isUnlock = false;
  Ref<Portrait> imgAvt;
  Ref<GameObject> objLock, objSelected, objSelectEnemy;
  /// Taken from the menu driver when missing.
  Ref<FormVerus> formVerus;

  void _Init(HeroID id, bool unlocked);
  /// Picks this hero for the side being picked.
  void _OnClickSelected();
  /// Set or clear the mark of the side being picked.
  void OpenSelectedFirst(bool isOpen);
  void OnDeselected();
  void OnChangeState(bool isActive, bool isPlayer);

 private:
  FormVerus& Form();
};

}  // namespace brawlora
