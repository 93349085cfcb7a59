/*
 * Switches a league tile between open and locked and writes its figures. The lock has no field of
 * its own: IsLocked reads whether objLock is active.
 */
#include "modes/pvp/item_league_pvp.h"

#include <fmt/core.h>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"

namespace brawlora {

bool ItemLeaguePvp::IsLocked() const { return objLock->IsActiveSelf(); }

void ItemLeaguePvp::Unlocked() {
  objInforLock->SetActive(false);
  objLock->SetActive(false);
}

void ItemLeaguePvp::Locked() {
  objLock->SetActive(true);
  imgLock->SetActive(true);
  imgInfor->SetActive(true);
  objInforLock->SetActive(false);
}

void ItemLeaguePvp::_OnClickInforLock() {
  // With the panel hidden this is true, so the panel appears and both icons go; the next click
  // reverses all three.
  const bool explained = !objInforLock->IsActiveSelf();
  objInforLock->SetActive(explained);
  imgLock->SetActive(!explained);
  imgInfor->SetActive(!explained);
}

void ItemLeaguePvp::SetWinRate(int win, int match) { txtWinRate->SetText(fmt::format("{}/{}", win, match)); }

void ItemLeaguePvp::SetWinRate(int win) { txtWinRate->SetText(std::to_string(win)); }

void ItemLeaguePvp::SetPlayerOnline(int playerOnline) { txdtPlayerOnline->SetText(std::to_string(playerOnline)); }

}  // namespace brawlora
