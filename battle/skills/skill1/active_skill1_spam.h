// Skill 1 of every fighter: one quick Ki blast from the hand, whose look and hit effect depend on the fighter kind and,
// for some kinds, on the hero. The owner pays the Ki first. The enemy may chain blasts: at the end of each one it
// rolls whether to throw again.
#pragma once

#include "battle/skills/base_active_skill.h"
#include "battle/skills/skill1/blast_choice.h"

namespace brawlora {

class ActiveSkill1_Spam : public BaseActiveSkill {
 public:
  /// A blast deals this share of its owner's damage base.
  static constexpr float kDamageShare = 0.5f;
  /// The chance in percent that the enemy throws again while it can pay, and the pause before it does.
  static constexpr float kChainPercent = 75, kChainPause = 0.1f;
  /// The giant ape's blast leaves after its wind-up.
  static constexpr float kApeWindUp = 0.25f;

  void ActiveSkill() override;
  void OnSkillPlayer(Characters chars);
  void OnSkillEnemy(Characters chars);
  /// Spawns and sets up one blast of the template `_indexSkill` of `GameManager::arrPrefabSkill1`.
  void ActionSkill(TargetType _target, int _indexSkill, int _idEffHit, bool _isDestroyWhenHit);
  void Interrupt() override;

 private:
  void Step() override;
  /// Throws the blast that `BlastFor` chooses, or the ape's after its wind-up.
  void Throw(TargetType side, Characters kind, int heroId);
  void Throw(TargetType side, BlastChoice choice);
  void ThrowEnemyArdo();
  void ThrowDefault(TargetType side);
  void ChainOrStop();
  Routine IEDelayActionGorvan(float _time, TargetType _targetType);
  Routine IERestart();

  /// The seconds of the active phase so far.
  float timeSkill = 0;
};

}  // namespace brawlora
