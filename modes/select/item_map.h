// An arena's tile in the arena picker, framed while it is the chosen one.
#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace brawlora {

class FormSelectMap;

class ItemMap : public Component {
 public:
  int ID = 0;
  Ref<GameObject> objSelected;
  Ref<FormSelectMap> formSelectMap;

  /// A tap: chooses this arena unless it is already the chosen one.
  void _OnClickSelected();
  void OpenHighlight();
  void OnDeselect();
};

}  // namespace brawlora
