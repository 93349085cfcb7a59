// A fighter for trying moves out on a desktop, apart from the game's own hero: it is driven by the keyboard and by the
// public calls below, keeps its states in the registered `StateManager`, and runs each timed state (melee, skill 1,
// the power skill's charge and release, hits, knock-downs, transformation, teleport) on its own clock. It acts only in
// a scene that places it (see `CreatePrototypeFighter`); no scene of the game does.
//
// Keys: H knocks it down and J hits it lightly, as if struck; the movement keys are `PlayerMovement`'s.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/scene/pool.h"
#include "engine/time/tween.h"
#include "foundation/core/singleton.h"

namespace brawlora::prototype {

class HandleAnimation;
class PlayerMovement;
class StateManager;

enum class CharacterStates {
  Idle,
  Moving,
  MeleeAtk,
  Block,
  Transform,
  Teleport,
  Skill1,
  ChargePower,
  SkillPower,
  Hit,
  Falling,
  None
};

class PlayerController : public Core::Singleton<PlayerController> {
 public:
  /// No step or push takes it farther from the middle.
  static constexpr float kArenaHalfWidth = 16.8f;
  /// How far ahead of its target a teleport puts it, on the target's far side.
  static constexpr float kTeleportGap = 1.2f;
  /// The skin that the transformation puts on.
  static constexpr char kTransformedSkin[] = "2";
  /// From the feet to the chest, where its flashes are centred.
  static constexpr Vec2 kChest{0, 1.5f};

  Ref<HandleAnimation> handleAnimation;
  Ref<PlayerMovement> playerMovement;
  /// Taken from the object at the first frame: the figure whose skin the transformation changes, and whose colour
  /// hides it during a teleport.
  Ref<Skeleton> skeletonAnimator;
  Ref<Skeleton> skeletonColor;
  /// 1 when the left hand throws skill 1; also the animator's "isLeft".
  float isLeft = 1;
  /// The opponent's body. When unset at the first frame, that of the match driver's enemy.
  Ref<GameObject> target;
  /// 1 on the ground, 0 in the air.
  float fatorOnGroud = 1;
  /// The power skill that `OnSkillSpecial1` chose.
  float powerSkillCount = 0;
  /// The hand glows shown during skill 1.
  Ref<GameObject> effHandL, effHandR;
  /// Made in the hand at each skill 1. An empty recipe makes nothing.
  ObjectTemplate objSkill1Eff;

  // State lengths in seconds, and their clocks. A state ends once its clock is strictly past its length.
  float attackRate = 0.33f, attackMeleeTimer = 0;
  /// Melee presses, sent as "attackCount".
  int timePressed = 0;
  float atkSkill1Rate = 0.25f, atkSkill1Timer = 0;
  float transformRate = 1.3f, transformTimer = 0;
  /// Shared by the charge and the release of a power skill.
  float powerSkill1Timer = 0;
  float hittimeRate = 0.16f, hitNormalTimer = 0;
  float timeHitFallingRate = 0.65f, timeHitStandUpRate = 0.6f;
  float hitfallingTimer = 0, standUpTimer = 0;

  /// When unset at the first frame, the registered one.
  Ref<StateManager> stateManager;
  /// Set by `ChangeState`; the prototype itself keeps its states in the flags.
  CharacterStates charStates = CharacterStates::Idle;

  // The public calls (player_controller_actions.cpp).
  void OnSkill1();
  /// Vanishes, and turns up beside the target on its far side.
  void OnTeleport();
  void OnTransform();
  /// Charges the power skill `id`; it fires by itself after the charge.
  void OnSkillSpecial1(int id);
  void ChangeState(CharacterStates state) { charStates = state; }
  /// Tilts the fighter towards its target, or straightens it.
  void GetAngleWithEnemy(bool isCheck);
  /// A light hit, and a knock-down, each with a push back towards the left wall.
  void OnHit();
  void OnHitFalling();

 protected:
  void Start() override;

 private:
  /// Seconds of a power skill's charge and of its release.
  static constexpr float kChargeSeconds = 1, kReleaseSeconds = 0.6f;

  void Update() override;
  void OnTriggerEnter(const Collision& collision) override;
  void OnTriggerExit(const Collision& collision) override;

  void FaceTarget() const;
  void SyncAnimator() const;
  void RunTimers();
  void SetOnGround(bool onGround);
  void PushBack(float distance, float seconds);
  Routine Teleport();

  Tween push_;
};

}  // namespace brawlora::prototype
