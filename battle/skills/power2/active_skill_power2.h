// Power skill 2, each fighter's strongest, in the ultimate slot. It charges while the arena darkens and the camera
// closes in on the caster, prepares what the caster's kind throws (a ball, an orb, a double beam, a blade, dragons),
// and on release throws it or fires a beam, shakes the camera and gives back the usual framing. The variants are rows
// of `power2_variants`; this class is the order in which both sides play them.
#pragma once

#include "battle/skills/base_active_skill.h"
#include "battle/skills/power2/power2_variants.h"
#include "engine/scene/pool.h"

namespace brawlora {

class CharHelp;

class BaseSkill;
struct SkillHitParams;

class ActiveSkillPower2 : public BasePowerSkill {
 public:
  /// The multiples of the damage base: the usual one, a dragon's, each of the twin beams' and each shot of a volley.
  static constexpr float kDamageShare = 7, kDragonShare = 2, kTwinBeamShare = 3.5f, kVolleyShare = 3.5f;
  static constexpr int kDragons = 4;
  /// The charge of the quicker heroes, and of the pale giant among the opponents.
  static constexpr float kQuickCharge = 0.5f, kPaleGiantCharge = 0.8f;

  /// Where the caster stood when it began, for the variants that put it back there.
  Vec2 posSave{};
  /// What the charge prepared, or the rising shot.
  Ref<GameObject> objSkill;

  void ActiveSkill() override;
  void OnSkill(bool isValue) override;
  void OnAction() override;
  /// The volley at the end of a release, or the caster's return to `posSave`.
  Routine IEEndAction(float _time, Characters _char);

 protected:
  void OnFinished() override;

 private:
  /// The cut-in ally that came in for a use, until it has flown off and gone; and whether it has been sent off.
  Ref<CharHelp> objCharHelp_;
  bool allyHasLeft_ = false;
  const Power2Variant& Variant() const;
  /// The standard hit of power skill 2 with its effect, and another damage share where the variant names one.
  SkillHitParams Hit(int effect, float share = kDamageShare, float destroyTime = 0) const;
  void SetUp(BaseSkill& skill, const SkillHitParams& hit) const;
  GameObject* Take(int prefab, Vec2 at) const;
  void Keep(GameObject& object);
  void Prepare(const Power2Variant& variant);
  void SendDragons(const Power2Variant& variant);
  void Fire(const Power2Variant& variant);
  void FireBeam(const ObjectTemplate& recipe, Vec2 at, const SkillHitParams& hit,
                Ref<GameObject> FighterBehaviour::* slot);
  void FireRisingShot(const Power2Variant& variant);
  void ShootVolley(int shot);
  void PlayShotSound() const;
  void Voice() const;
};

}  // namespace brawlora
