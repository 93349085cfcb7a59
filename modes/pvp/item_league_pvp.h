// A league's tile in the PvP lobby: its emblem, the wins against the league's target, the players online, and a lock
// that covers the tile, with a panel that explains what opens the league.
#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}

namespace brawlora {

class ItemLeaguePvp : public Component {
 public:
  /// Covers the tile, so that a locked league cannot be chosen.
  Ref<GameObject> objLock;
  Ref<GameObject> objInforLock;
  Ref<GameObject> imgLock;
  Ref<GameObject> imgInfor;
  Ref<Label> txtWinRate;
  Ref<Label> txdtPlayerOnline;

  bool IsLocked() const;
  void Unlocked();
  void Locked();
  /// Shows or hides the explanation in place of the lock's icons.
  void _OnClickInforLock();
  /// Wins out of the league's target.
  void SetWinRate(int win, int match);
  void SetWinRate(int win);
  void SetPlayerOnline(int playerOnline);
};

}  // namespace brawlora
