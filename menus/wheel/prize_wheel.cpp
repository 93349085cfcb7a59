/*
 * Runs a spin from the draw to the payout. StartRound draws a slot and a resting angle, and the
 * SpinMotion coroutine turns the disc or the pointer there tick by tick while SelectorStep bends
 * the pointer against the pegs. CollectReward then records an owed prize and an open round, and
 * GrantPrize and EndRound settle these once, whether the timers or OnDisable come first.
 * ApplyLayout has to run before a spin, since the draw uses the slots and peg margins that it
 * works out. A slot is an index into mRewards, and the coin and hero tables are keyed by it.
 */
#include "menus/wheel/prize_wheel.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/wheel/form_lucky_wheel.h"

namespace brawlora::Zorb::MiniGames {
namespace {

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kRight{1, 0};
/// A turn this close to its end is finished.
constexpr float kSnapDegrees = 0.5f;
constexpr float kRollBackSeconds = 2;
// In seconds; SpinMotion divides it by the duration, so 1 of 2 seconds makes the roll-back gain
// speed for its first half.
constexpr float kRollBackSpeedUp = 1;
constexpr float kPrizeDelay = 0.1f;

/// The unsigned angle between two vectors, signed as `v` leans right.
float SignedAngleFromDown(Vec2 v) {
  // A zero vector has no direction and counts as pointing straight down.
  if (Length(v) <= 0) return 0;
  // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp. {1, -1}
  // yields 45 and {-1, -1} yields -45, the same sign as a counter-clockwise rotation of the down
  // vector.
  const float unsigned_ = Degrees(std::acos(std::clamp(Dot(Normalized(v), kDown), -1.0f, 1.0f)));
  return Dot(v, kRight) < 0 ? -unsigned_ : unsigned_;
}

float AngleBetween(Vec2 a, Vec2 b) {
  if (Length(a) <= 0 || Length(b) <= 0) return 0;
  return Degrees(std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.0f, 1.0f)));
}

/// The vector crossed with the axis out of the screen: turned a quarter clockwise.
Vec2 CrossForward(Vec2 v) { return {v.y, -v.x}; }

float Now() { return static_cast<float>(Time::Elapsed()); }

}  // namespace

namespace WheelCurves {

// Two power curves joined at t = speedUp, where both have the value speedUp and the slope
// friction, so the speed does not jump. With speedUp 0.5 and friction 2, t = 0.25 gives 0.125 and
// t = 0.75 gives 0.875. The cases at 0 and 1 also keep the divisions below away from zero.
float SpinProgress(float t, float speedUp, float friction) {
  t = Clamp01(t);
  if (speedUp <= 0) return 1 - std::pow(1 - t, friction);
  if (speedUp >= 1) return std::pow(t, friction);
  if (t < speedUp) return speedUp * std::pow(t / speedUp, friction);
  return speedUp + (1 - speedUp) * (1 - std::pow(1 - (t - speedUp) / (1 - speedUp), friction));
}

float ElasticOut(float from, float to, float t, float amplitude, float period) {
  if (t <= 0) return from;
  if (t >= 1) return to;
  // The swing takes the short way round: from 350 to 10 is +20, not -340.
  const float change = DeltaAngle(from, to);
  if (period == 0) period = 0.3f;
  float shift = 0;
  // An amplitude smaller than the swing, 0 included, is replaced by the swing itself. A
  // quarter-period shift then makes the sine -1 at t = 0, so the curve begins exactly at `from`.
  // Otherwise the amplitude is at least the swing, which keeps the asin argument within -1 to 1.
  if (amplitude == 0 || amplitude < std::fabs(change)) {
    amplitude = change;
    shift = period / 4;
  } else {
    shift = period / (2 * kPi) * std::asin(change / amplitude);
  }
  return from + change + amplitude * std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / period);
}

}  // namespace WheelCurves

// The wheel.

float PrizeWheel::TotalWeight() const {
  float total = 0;
  for (const Ref<MiniGame_Reward>& reward : mRewards) total += reward->Probability;
  return total;
}

std::vector<float> PrizeWheel::SliceSizes() const {
  // Equal distribution changes only the drawn sizes; PickReward still draws by weight. Weights 1
  // and 3 give slices of 90 and 270 degrees, or 180 each when equal, and the odds stay 1 to 3.
  const float whole = _Elements_EqualDistribution ? static_cast<float>(mRewards.size()) : TotalWeight();
  std::vector<float> sizes;
  sizes.reserve(mRewards.size());
  for (const Ref<MiniGame_Reward>& reward : mRewards) {
    sizes.push_back(whole <= 0 ? 0 : (_Elements_EqualDistribution ? 1 : reward->Probability) * 360 / whole);
  }
  return sizes;
}

void PrizeWheel::FilterRewards() {
  // Erasing moves later slices to lower slots, so the prize tables have to follow the list as it
  // stands after this filter.
  std::erase_if(mRewards, [](const Ref<MiniGame_Reward>& reward) { return !reward->Owner().IsActiveInScene(); });
}

void PrizeWheel::ApplyLayout() {
  mForceReward = -1;
  // Refills mRewards, so it has to come before the sizes are computed.
  MiniGame::ApplyLayout();
  if (_Wheel) _Wheel->rotation = 0;
  const std::vector<float> sizes = SliceSizes();
  const float firstStart = sizes.empty() ? 0 : -sizes[0] / 2;
  float start = firstStart;
  for (std::size_t i = 0; i < mRewards.size(); ++i) {
    if (auto* slice = dynamic_cast<PrizeWheel_Reward*>(mRewards[i].Get())) {
      if (slice->_Separator) slice->_Separator->SetActive(true);
      slice->ApplyLayout(start, sizes[i] - _Elements_Spread, *this);
    }
    start += sizes[i];
  }

  const float direction = DirectionDegrees();
  if (_Selector) {
    if (_AnchorSelectorToCenter) {
      _Selector->rotation = 180 - direction;
      _Selector->position = {};
    } else {
      _Selector->rotation = -direction;
      // Only the direction changes; the distance from the centre is kept, so the layout can be run
      // again without drift.
      _Selector->position = Rotated(kUp, -direction) * Length(_Selector->position);
    }
    // A start this far back makes the spring's time run out at once, so the pointer begins at
    // rest.
    mSelectorElasticStartTime = -1000;
    mSelectorElasticStartAngle = _Selector->WorldRotation();
  }
  ApplyLayout_Knots(firstStart);

  // Zero means that pegs play no part: PickReward then keeps no margin and SpinMotion does not
  // roll back.
  mSelectorMaxAngle = 0;
  mWheelMaxAngleForKnot = 0;
  const float m = _Selector ? Length(_Selector->position) : 0;
  if (!_Selector || mKnots.empty() || _AnchorSelectorToCenter || m <= 0) return;
  const float r = Length(mKnots.front()->position);
  const float h = PointerLength();
  const float w = PointerHalfWidth();
  const float g = KnotRadius();
  // The peg circle (radius r) and the pointer tip's circle (radius h, centred m above) cross at
  // height b and c to the side; there a peg lets go of the pointer. With m 150, r 100, h 70, w 15
  // and g 9.9, b is 92 and c about 39.2, so the pointer bends up to about 53.6 degrees and the
  // disc margin is about 32.7.
  const float b = (m * m + r * r - h * h) / (2 * m);
  // Circles that do not meet make the difference negative; fabs keeps the root from being NaN.
  const float c = std::sqrt(std::fabs(r * r - b * b));
  mSelectorMaxAngle = AngleBetween({0, -m}, {c, b - m}) + Degrees(std::atan((g + w) / h));
  mWheelMaxAngleForKnot = Degrees(std::atan((g + w + c) / r));
}

void PrizeWheel::ApplyLayout_Knots(float startAngle) {
  mKnots.clear();
  if (!_Knots) return;
  for (GameObject* knot : _Knots->Children()) {
    if (knot->IsActiveSelf()) mKnots.emplace_back(knot);
  }
  const auto count = static_cast<float>(mKnots.size());
  for (std::size_t k = 0; k < mKnots.size(); ++k) {
    GameObject& knot = *mKnots[k];
    // Pegs run clockwise from the first slice's start edge. Eight pegs and a start of -22.5 give
    // -22.5, -67.5 and so on, 45 apart.
    const float angle = _KnotsOffset + startAngle - 360 * static_cast<float>(k) / count;
    knot.rotation = angle;
    knot.position = Rotated(kUp, angle) * Length(knot.position);
  }
}

void PrizeWheel::StartSpinning() { StartSpinning(-1); }

void PrizeWheel::StartSpinning(int forceReward) {
  // Stored before the request, because StartRound reads it when the round begins.
  mForceReward = forceReward;
  TryPlayingRound();
}

PrizeWheel::Pick PrizeWheel::PickReward() const {
  const std::vector<float> sizes = SliceSizes();
  if (sizes.empty()) return {};
  float roll = TotalWeight() * Random().Value();
  float angle = 0;
  if (_RotateSelector) angle = (_AnchorSelectorToCenter ? 180 : 0) + DirectionDegrees();
  const float firstStart = angle - sizes[0] / 2;
  const auto within = [&](std::size_t slot) {
    // The margin at the slice's start leaves room for the roll-back, which is at most that angle,
    // so the disc cannot slip into the slice before. For a 45-degree slice with a margin of 5,
    // usable is 40 and the stop lies 13 to 37 degrees in, or 8 at the least after a full
    // roll-back.
    const float usable = sizes[slot] - _Elements_Spread - mWheelMaxAngleForKnot;
    return mWheelMaxAngleForKnot + (_CenterOnElement ? sizes[slot] / 2 : Random().Range(0.2f, 0.8f) * usable);
  };
  angle = firstStart;
  for (std::size_t slot = 0; slot < mRewards.size(); ++slot) {
    const float weight = mRewards[slot]->Probability;
    // With weights 1, 1, 2 and a roll of 2.5, the roll falls to 1.5, then 0.5, and slot 2 wins.
    // The strict comparison passes over a slot of weight 0.
    if (roll < weight) return {static_cast<int>(slot), angle + within(slot)};
    angle += sizes[slot];
    roll -= weight;
  }
  // A draw at the very top of the range is the first slice's, stopped inside it as any other.
  return {0, firstStart + within(0)};
}

int PrizeWheel::SlotUnderSelector() const {
  const std::vector<float> sizes = SliceSizes();
  if (sizes.empty() || !_Wheel) return 0;
  // The angle of the disc that the pointer looks at, measured clockwise from the first slice's start edge.
  const float facing = _Wheel->rotation - (_RotateSelector && _Selector ? _Selector->rotation : 0);
  // With eight equal slices and the disc at 50, this is 72.5; taking off the first 45 leaves 27.5,
  // inside slot 1. fmod keeps the sign of its input, hence the correction below.
  float along = std::fmod(facing + sizes[0] / 2, 360.0f);
  if (along < 0) along += 360;
  for (std::size_t slot = 0; slot < sizes.size(); ++slot) {
    if (along < sizes[slot]) return static_cast<int>(slot);
    along -= sizes[slot];
  }
  // Reached when rounding leaves a remainder beyond the last edge.
  return static_cast<int>(sizes.size()) - 1;
}

void PrizeWheel::StartRound() {
  if (id_result >= 0 && id_result < std::ssize(mRewards)) {
    mRewards[static_cast<std::size_t>(id_result)]->Execute2(*this, &Owner());
  }
  _OnStartSpinning.Emit();
  Pick pick = PickReward();
  if (mForceReward >= 0 && mForceReward < std::ssize(mRewards)) {
    // A forced result still stops inside its own slice.
    for (int tries = 0; pick.slot != mForceReward && tries < 10000; ++tries) pick = PickReward();
  }
  Run(SpinMotion(pick.slot, pick.angle));
  // The request holds for one round.
  mForceReward = -1;
}

void PrizeWheel::ApplyRotation(float angle) {
  if (_RotateSelector && _Selector) {
    if (_AnchorSelectorToCenter) {
      // Negated, because a pointer moving clockwise over a still disc meets the same slices as a
      // disc turning counter-clockwise.
      _Selector->SetWorldRotation(-angle);
    } else {
      _Selector->position = Rotated(kUp, -angle) * Length(_Selector->position);
    }
  } else if (_Wheel) {
    _Wheel->SetWorldRotation(angle);
  }
}

Routine PrizeWheel::SpinMotion(int slot, float target) {
  if (mIsPlaying) co_return;
  mIsPlaying = true;
  float from = _Wheel ? _Wheel->WorldRotation() : 0;
  if (_RotateSelector && _Selector) from -= _Selector->WorldRotation();
  float turn = DeltaAngle(from, target);
  // The turn is made forward only, then whole cycles are added. From 30 to 10 is -20, so 340; with
  // 3 cycles the turn is 1420 and ends at 1450, which is 10 again.
  if (turn < 0) turn += 360;
  turn += std::ceil(Random().Range(_Rotation_MinCycles, _Rotation_MaxCycles)) * 360;
  float duration = Random().Range(_Rotation_MinTime, _Rotation_MaxTime);
  float speedUp = _SpeedUpTime;
  float start = Now();
  bool rollingBack = false;
  Ref<GameObject> current;

  while (true) {
    // StopPlay cleared the flag: leaving here skips FinishSpin, so nothing is paid.
    if (!mIsPlaying) co_return;
    const float t = duration <= 0 ? 1 : Clamp01((Now() - start) / duration);
    const float progress = WheelCurves::SpinProgress(t, duration <= 0 ? 0 : speedUp / duration, _Friction);
    float angle = from + progress * turn;
    const bool snapped = std::fabs(angle - (from + turn)) < kSnapDegrees;
    if (snapped) angle = from + turn;
    // The disc moves before the pointer step, which reads the disc's rotation to place the pegs.
    ApplyRotation(angle);
    const bool settled = SelectorStep(rollingBack, current);
    for (const Ref<MiniGame_Reward>& reward : mRewards) {
      if (auto* slice = dynamic_cast<PrizeWheel_Reward*>(reward.Get())) slice->SpinningUpdate();
    }
    if (rollingBack && settled) break;
    if (progress >= 1 || snapped) {
      // A second arrival ends the roll-back; without pegs or a bend limit there is nothing to push
      // back.
      if (rollingBack || !_Selector || mKnots.empty() || mSelectorMaxAngle <= 0) break;
      // The pointer, bent by the peg that it rests against, pushes the disc back a little. A pointer at rest pushes
      // nothing.
      const float push = Clamp01(SelectorBend() / mSelectorMaxAngle);
      if (push <= 0) break;
      rollingBack = true;
      // Has to precede the new turn, as the roll-back starts where the spin ended. A pointer bent
      // to half its limit with a margin of 5 turns the disc back 2.5 degrees.
      from = from + turn;
      turn = -push * mWheelMaxAngleForKnot;
      duration = kRollBackSeconds;
      speedUp = kRollBackSpeedUp;
      start = Now();
    }
    co_await NextTick();
  }
  mIsPlaying = false;
  FinishSpin(slot);
}

float PrizeWheel::SelectorBend() const {
  if (!_Selector) return 0;
  return AngleBetween(-_Selector->position, Rotated(kDown, _Selector->rotation));
}

bool PrizeWheel::SelectorStep(bool rollingBack, Ref<GameObject>& current) {
  if (!_Selector || mKnots.empty() || _AnchorSelectorToCenter) return true;
  const Vec2 pointer = _Selector->position;
  const float h = PointerLength();
  const float w = PointerHalfWidth();
  const float g = KnotRadius();
  const float disc = _Wheel ? _Wheel->rotation : 0;

  GameObject* touching = nullptr;
  Vec2 knotAt{};
  for (const Ref<GameObject>& knot : mKnots) {
    if (!knot) continue;
    const Vec2 k = Rotated(knot->position, disc);
    const Vec2 tangent = Normalized(CrossForward(k));
    // A peg touches once it has come up against the pointer's side, allowing for both half-widths,
    // and until it leaves the tip's reach.
    if (Dot(tangent, pointer) > -w - g && Distance(pointer, k) <= h + g) {
      touching = knot.Get();
      knotAt = k;
      break;
    }
  }
  // Sounds on the first tick of a contact only, since `current` still holds the peg of the tick
  // before.
  if (touching && touching != current.Get() && !rollingBack && VariableSystem::IsSound) {
    const std::string clip = _Sounds_KnotCollision.empty() ? std::string() : Random().Pick(_Sounds_KnotCollision);
    const float volume = Random().Range(_Sound_KnotCollision_MinVolume,
                                        std::max(_Sound_KnotCollision_MinVolume, _Sound_KnotCollision_MaxVolume));
    _PlayKnotSound.Emit(clip, volume);
  }
  if (!rollingBack) {
    // During the roll-back `current` stays fixed: the pointer heeds only the peg it rested on and
    // springs free once that peg lets go.
    current = touching;
  } else if (touching != current.Get()) {
    touching = nullptr;
  }

  float angle = 0;
  bool settled = false;
  if (!touching) {
    const float rest = SignedAngleFromDown(-pointer);
    const float duration = _SelectorElasticDuration <= 0 ? 0.01f : _SelectorElasticDuration;
    const float t = Clamp01((Now() - mSelectorElasticStartTime) / duration);
    angle =
        WheelCurves::ElasticOut(mSelectorElasticStartAngle, rest, t, _SelectorElasticAmplitud, _SelectorElasticPeriod);
    settled = t >= 1;
  } else {
    // The pointer's centre line is aimed past the peg by both half-widths, so that their edges
    // meet.
    const Vec2 aside = knotAt + Normalized(CrossForward(knotAt - pointer)) * (w + g);
    angle = SignedAngleFromDown(aside - pointer);
    // Restarted on each tick of contact, so the spring swings from the moment and angle of
    // release.
    mSelectorElasticStartTime = Now();
    mSelectorElasticStartAngle = angle;
  }
  _Selector->SetWorldRotation(angle);
  return settled;
}

void PrizeWheel::FinishSpin(int slot) {
  _OnFinishSpinning.Emit(slot);
  if (_TimeCollectReward > 0) {
    After(_TimeCollectReward, [this, slot] { CollectReward(slot); });
  } else if (_TimeCollectReward == 0) {
    CollectReward(slot);
  }
}

void PrizeWheel::CollectReward(int slot) {
  if (slot >= 0 && slot < std::ssize(mRewards)) mRewards[static_cast<std::size_t>(slot)]->Execute(*this, &Owner());
  id_result = slot;
  // The debt and the open round are recorded before PayPrize lets the screen close, so that
  // OnDisable can settle both.
  owedPrize_ = slot;
  roundOpen_ = _TimeNewRound >= 0 && _Controller;
  Run(PayPrize(slot));
  if (!roundOpen_) return;
  if (_TimeNewRound == 0) {
    EndRound();
  } else {
    After(_TimeNewRound, [this] { EndRound(); });
  }
}

void PrizeWheel::OnDisable() {
  GrantPrize();
  EndRound();
}

void PrizeWheel::EndRound() {
  // Cleared before the controller is told, so the timer and OnDisable cannot both report the same
  // round.
  if (!std::exchange(roundOpen_, false)) return;
  if (_Controller) _Controller->OnReadyForNextRound();
}

Routine PrizeWheel::PayPrize(int slot) {
  // From here on the screen may close again.
  if (_Controller) _Controller->spinning = false;
  co_await Seconds(kPrizeDelay);
  // OnDisable may have paid during the wait, which leaves -1 here.
  if (owedPrize_ == slot) GrantPrize();
}

void PrizeWheel::GrantPrize() {
  // Taken before paying, so a second call finds nothing owed.
  const int slot = std::exchange(owedPrize_, -1);
  if (slot < 0) return;
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(MenuSound::kReward);
  MenuManager* menu = MenuManager::Instance();
  if (const auto gift = heroGifts.find(slot); gift != heroGifts.end()) {
    const HeroID hero = gift->second.hero;
    if (hero >= 0 && hero < std::ssize(DataCache::arrCharData)) {
      CharacterData& data = DataCache::arrCharData[static_cast<std::size_t>(hero)];
      if (!data.isUnlock) {
        data.isUnlock = true;
      } else {
        // An owned hero goes up a level, within the levels that the hero screen knows.
        data.level = std::min(data.level + 1, data.levelMax);
      }
      DataCache::SaveDataChar(hero);
    }
    if (menu) menu->formGiftHero->Init(gift->second.displayId);
    return;
  }
  // A slot beyond the table pays 0 coins: with six entries, slot 6 gets nothing.
  const int coins = slot < std::ssize(arrGiftAdd) ? arrGiftAdd[static_cast<std::size_t>(slot)] : 0;
  VariableSystem::AddCoins(coins);
  VariableSystem::LogResource("source", "luckywheel", coins);
  if (menu) menu->formLuckyWheel->UpdateTxtCoin();
  if (menu) menu->formPopupGetCoin->_Init(coins, 0);
}

// A slice.

void PrizeWheel_Reward::ApplyLayout(float startAngle, float size, const PrizeWheel& wheel) {
  const float direction = static_cast<float>(wheel._SelectorDirection) * 90;
  GameObject& slice = Owner();
  slice.rotation = -startAngle - direction;
  // The offset pushes the slice outwards along its own middle line, half its size clockwise from
  // its start edge.
  slice.position = Rotated(Rotated(kUp * wheel._Elements_Offset, -size / 2), -startAngle - direction);
  _OnBackgroundSetFillAmount.Emit(size / 360);
  if (_Separator) {
    _Separator->rotation = slice.rotation;
    _Separator->position = slice.position;
  }
  if (_Content) {
    const float distance = Length(_Content->position);
    _Content->position = Rotated(kUp * distance, -size / 2);
    // Turning art faces along the slice's middle line: a start of -22.5 and a size of 45 turn the
    // slice by 22.5 and the art by -22.5, so slice 0's art is upright at rest. Upright art cancels
    // the slice's whole rotation instead.
    _Content->rotation = _RotateContent ? direction - size / 2 : startAngle + direction;
  }
}

void PrizeWheel_Reward::SpinningUpdate() {
  // Set in world terms on each tick, which undoes the turn inherited from the disc.
  if (_Content && !_RotateContent) _Content->SetWorldRotation(0);
}

}  // namespace brawlora::Zorb::MiniGames
