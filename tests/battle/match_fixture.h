// The whole game, in a fight that has just begun.
#pragma once

#include "battle/allies/char_teammates.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "foundation/platform/links.h"
#include "tests/support/play_test.h"

namespace brawlora {

class MatchTest : public PlayTest {
 protected:
  /// Takes the arguments of the command `battle`, and waits out the intro. The enemy stands still until it is woken,
  /// and the partner stays away until a test lets it come.
  void Begin(const std::string& battle) {
    Play("battle " + battle);
    SkipAds();
    ASSERT_TRUE(Game().WaitUntil([] { return Match().IsMatchRunning(); }, 10));
    Match().isTesting = true;
    Match().charTeammates->isActived = false;
  }

  /// Fights are tested without the house card, which would stop the clock and cover the screens until it is closed.
  static void SkipAds() {
    Links().showInterstitial = [] {};
  }

  static GameManager& Match() { return *GameManager::Instance(); }
  static CharController& Hero() { return *Match().charController; }
  static EnemyController& Enemy() { return *Match().enemyController; }
  static void Finish(FighterBehaviour& fighter) {
    fighter.TakeDamage({.damage = fighter.Hp + 1, .timeDesEffHit = 0.1f});
  }
};

}  // namespace brawlora
