/*
 * Loads a fighter kind's stored record into its live numbers, HP and Ki starting full;
 * `CharController::Init` calls this first and then replaces most of them.
 */
#include "battle/fighters/hero/base_player.h"

#include "battle/match/game_manager.h"

namespace brawlora {

void BasePlayer::Init() {
  constexpr int kHitRow = 1, kStandUpRow = 3;
  characterData = GameManager::GetCharacterData(character);
  inforRateHit = characterData.lstTimeRateStates.at(kHitRow);
  inforRateStandUp = characterData.lstTimeRateStates.at(kStandUpRow);
  MaxHp = Hp = characterData.maxHp;
  MaxKi = Ki = characterData.maxKi;
  Damage = characterData.damage;
  MoveSpeed = characterData.moveSpeed;
  SetStandardKiCosts();
}

}  // namespace brawlora
