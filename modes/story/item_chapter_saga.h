// A chapter's tile on the story screen: its art, its name and stars, a lock until the story reaches it, and a frame
// while its levels are the ones shown.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}

namespace brawlora {

class ItemChapterSaga : public Component {
 public:
  Ref<GameObject> objLock, objSelected;
  /// May be absent.
  Ref<Label> txtStar;
  bool isUnlock = false;

  /// The plain look when unlocked, the lock otherwise.
  void _Init();
  /// Unlocked, and not the chosen one.
  void Open();
  void OnLocked();
  /// Only an unlocked tile can be chosen.
  void OnSelected();
  void SetStar(const std::string& text);
};

}  // namespace brawlora
