// The prize wheel: slices that carry weights, pegs on the rim and a flexible pointer that they push. A spin picks the
// winning slice by weight and a resting angle inside it, turns the disc several whole turns so that it comes to rest
// there, lets the pointer tick and spring back over the pegs, and may roll back a little under the pointer's push.
// Then the slice's prize is paid: coins from a table by slice, or one of two heroes.
//
// Angles are degrees, counter-clockwise. Slice 0 is centred on the pointer at rest; later slices follow clockwise.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/data/enums.h"
#include "menus/wheel/mini_game.h"

namespace brawlora::Zorb::MiniGames {

enum class eSelectorDirection { top, right, bottom, left };

class PrizeWheel_Reward;

/// The curves of a spin, apart from any wheel.
namespace WheelCurves {

/// The share of the turn made at `t` (0 to 1) of a spin that speeds up for `speedUp` of its time.
float SpinProgress(float t, float speedUp, float friction);
/// An elastic swing from `from` to `to` that overshoots and settles by `t` = 1.
float ElasticOut(float from, float to, float t, float amplitude, float period);

}  // namespace WheelCurves

class PrizeWheel : public MiniGame {
 public:
  // The pointer: its rectangle's size and the pivot within it (0 to 1, from the bottom left), from which it points.
  Ref<GameObject> _Selector;
  Vec2 selectorSize{30, 70};
  Vec2 selectorPivot{0.5f, 1};
  eSelectorDirection _SelectorDirection = eSelectorDirection::top;
  bool _AnchorSelectorToCenter = false;
  float _SelectorElasticDuration = 1;
  float _SelectorElasticAmplitud = 0;
  float _SelectorElasticPeriod = 0;

  // The disc.
  Ref<GameObject> _Wheel;
  /// Degrees taken off each slice.
  float _Elements_Spread = 0;
  /// How far each slice's pivot lies from the centre.
  float _Elements_Offset = 0;
  bool _Elements_EqualDistribution = false;

  // The pegs, children of `_Knots` on the disc.
  Ref<GameObject> _Knots;
  Vec2 knotSize{14, 14};
  float _KnotsOffset = 0;

  std::vector<std::string> _Sounds_KnotCollision;
  float _Sound_KnotCollision_MinVolume = 0.2f;
  float _Sound_KnotCollision_MaxVolume = 1;
  /// A clip and its volume.
  Signal<std::string, float> _PlayKnotSound;

  /// Stops at the slice's middle.
  bool _CenterOnElement = false;
  /// The pointer circles the still disc.
  bool _RotateSelector = false;
  float _Rotation_MinCycles = 2;
  float _Rotation_MaxCycles = 4;
  float _Rotation_MinTime = 3;
  float _Rotation_MaxTime = 4;
  float _SpeedUpTime = 0.2f;
  float _Friction = 5;

  Signal<> _OnStartSpinning;
  Signal<int> _OnFinishSpinning;
  /// Seconds between the stop and the prize, and between the prize and the next round; negative: never.
  float _TimeCollectReward = 0;
  float _TimeNewRound = 0;

  /// Coins by slice.
  std::vector<int> arrGiftAdd;
  struct HeroGift {
    HeroID hero = 0;
    /// In the gifted-hero popup.
    int displayId = 0;
  };
  /// The slices that pay a hero instead: unlocked, or a level up for one already owned.
  std::map<int, HeroGift> heroGifts;
  /// The slice of the last win.
  int id_result = 0;

  std::vector<Ref<GameObject>> mKnots;
  /// The spin's motion runs.
  bool mIsPlaying = false;
  float mSelectorMaxAngle = 0;
  float mWheelMaxAngleForKnot = 0;
  float mSelectorElasticStartTime = -1000;
  float mSelectorElasticStartAngle = 0;
  int mForceReward = -1;

  void ApplyLayout() override;
  /// Slices whose object is not in the scene take no part.
  void FilterRewards() override;
  void StartRound() override;
  virtual void ApplyLayout_Knots(float startAngle);

  /// The free spin's button.
  void StartSpinning();
  void StartSpinning(int forceReward);
  /// Ends a running motion at its next tick, without a prize.
  void StopPlay() { mIsPlaying = false; }
  void closePopup() {}

  struct Pick {
    int slot = 0;
    /// The disc's resting angle.
    float angle = 0;
  };
  /// Draws the winner by weight, and where within its slice to stop.
  Pick PickReward() const;
  /// The slice under the pointer, from the disc's angle as it stands.
  int SlotUnderSelector() const;
  /// By slot, as the layout draws them.
  std::vector<float> SliceSizes() const;
  /// How far the pointer is bent from pointing at the centre, in degrees; 0 at rest.
  float SelectorBend() const;

 protected:
  /// A screen closed in the short waits after a stop still pays the prize and starts the cooldown, which would
  /// otherwise end with the waits.
  void OnDisable() override;

 private:
  Routine SpinMotion(int slot, float target);
  /// One step of the pointer among the pegs; true once it has settled. `current` is the peg that last touched it.
  bool SelectorStep(bool rollingBack, Ref<GameObject>& current);
  void FinishSpin(int slot);
  void CollectReward(int slot);
  Routine PayPrize(int slot);
  /// Pays the prize that is still owed, once.
  void GrantPrize();
  /// Tells the controller that the round is over, once.
  void EndRound();
  /// Turns the disc, or the pointer about it, to `angle`.
  void ApplyRotation(float angle);
  float DirectionDegrees() const { return static_cast<float>(_SelectorDirection) * 90; }
  float PointerHalfWidth() const { return selectorSize.x * (1 - selectorPivot.x); }
  float PointerLength() const { return selectorSize.y * selectorPivot.y; }
  float KnotRadius() const { return Length(knotSize) / 2; }
  float TotalWeight() const;

  /// The slot whose prize is owed, or -1; and whether the controller is still to hear that the round is over.
  int owedPrize_ = -1;
  bool roundOpen_ = false;
};

/// One slice: its art, its border and the fill of its background.
class PrizeWheel_Reward : public MiniGame_Reward {
 public:
  Ref<GameObject> _Content;
  /// The art turns with the slice; else it stays upright.
  bool _RotateContent = true;
  Ref<GameObject> _Separator;
  Signal<float> _OnBackgroundSetFillAmount;

  // Slices are never hidden.
  void Show(GameObject* /*parent*/) override {}
  void Hide() override {}
  virtual void ApplyLayout(float startAngle, float size, const PrizeWheel& wheel);
  /// Keeps upright art upright while the disc turns.
  virtual void SpinningUpdate();
};

}  // namespace brawlora::Zorb::MiniGames
