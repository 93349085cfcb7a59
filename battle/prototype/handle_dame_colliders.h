// The keyboard fighter's hit boxes: a punch and a kick for each of two slots, of which at most one of a slot is out.
#pragma once

#include <array>

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora::prototype {

class HandleDameColliders : public Component {
 public:
  /// Entries 0 and 1.
  std::array<Ref<GameObject>, 2> collPunchs, collKicks;

  /// Slot 0 for id 0 and slot 1 for any other; shows that slot's punch when `isPunch`, else its kick, and hides the
  /// other of the two.
  void ActiveCollider(int id, bool isPunch) const;
  void CloseAllCollider() const;
};

}  // namespace brawlora::prototype
