/*
 * Tests the prize wheel at three depths: its curves as plain functions, a bare wheel built without
 * any screen, and the full screen played by touches. The central rule is that the slot paid, the
 * slot reported as finished and the slot under the pointer are the same, even after a bent pointer
 * has pushed the wheel back. The bare wheel records the paid and finished slots through callbacks,
 * while the screen tests read the result, the coins and the stored cooldowns. Cooldown ends are
 * measured on the steady clock, which a change of the device's clock does not move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/popups/popup_no_coin.h"
#include "menus/rewards/reward_tables.h"
#include "menus/wheel/form_lucky_wheel.h"
#include "menus/wheel/mini_game.h"
#include "menus/wheel/prize_wheel.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

using namespace Zorb::MiniGames;

constexpr float kRadius = 230;
constexpr int kSlots = 10;

/// A wheel as the screen lays it out, without the screen: ten slices, ten pegs on the rim and a pointer on top.
struct BareWheel {
  // Builds the objects, wires them to the wheel and sets it up. With equal set, all slices have
  // one size and the weights only steer the draw; otherwise the sizes follow the weights as well.
  explicit BareWheel(std::vector<float> weights, bool equal = true) {
    GameObject& root = GameObject::Create("Wheel");
    GameObject& disc = root.AddChild("Disc");
    GameObject& slices = disc.AddChild("Slices");
    GameObject& pegs = disc.AddChild("Pegs");
    GameObject& pointer = root.AddChild("Pointer");
    pointer.position = {0, kRadius + 42};
    for (std::size_t slot = 0; slot < weights.size(); ++slot) {
      auto& reward = slices.AddChild().Add<PrizeWheel_Reward>();
      reward.Probability = weights[slot];
      // The slot that pays is the one whose reward fires.
      reward._OnRewarded.Connect(root, [this, slot](MiniGame*) { paid.push_back(static_cast<int>(slot)); });
    }
    // There are ten pegs whatever the number of slices, and all start at one point, 236 above the
    // centre.
    for (int i = 0; i < kSlots; ++i) pegs.AddChild().position = {0, kRadius + 6};
    wheel = &root.Add<PrizeWheel>();
    wheel->_Rewards = slices;
    wheel->_Wheel = disc;
    wheel->_Knots = pegs;
    wheel->_Selector = pointer;
    wheel->selectorSize = {30, 62};
    wheel->_Elements_EqualDistribution = equal;
    wheel->_SelectorElasticDuration = 0.45f;
    wheel->_SelectorElasticPeriod = 0.28f;
    // The callbacks keep the address of this object, so a BareWheel must stay where it was built;
    // a copy or a move would leave them writing to the old one.
    wheel->_OnFinishSpinning.Connect(root, [this](int slot) { finished.push_back(slot); });
    wheel->_PlayKnotSound.Connect(root, [this](const std::string&, float) { ++ticks; });
    // Setup comes last, once the rewards, the pegs, the pointer and the distribution are in place.
    wheel->SetupGame();
  }

  /// Spins once and ticks until the wheel is still; the slot that paid.
  int Spin(Engine& run) {
    // The number of payments so far marks the start of the round, and the first new one ends it.
    // The limit of 1200 ticks turns a wheel that never stops into a failed check instead of an
    // endless loop.
    const std::size_t before = paid.size();
    wheel->StartRound();
    for (int tick = 0; paid.size() == before && tick < 60 * 20; ++tick) run.Tick();
    EXPECT_EQ(paid.size(), before + 1) << "the wheel did not stop, or paid more than one slot";
    // The whole histories are compared, so every earlier round has to agree too.
    EXPECT_EQ(finished, paid) << "it stopped on one slot and paid another";
    return paid.empty() ? -1 : paid.back();
  }

  PrizeWheel* wheel = nullptr;
  std::vector<int> finished, paid;
  int ticks = 0;
};

TEST(PrizeWheelLayout, SlicesFollowTheWeightsAndSlotZeroIsCentredOnThePointer) {
  Engine run;
  BareWheel bare({1, 1, 2}, false);
  // The weights add up to 4, so one unit is 360 / 4 = 90 degrees and the last slice takes 180.
  EXPECT_EQ(bare.wheel->SliceSizes(), (std::vector<float>{90, 90, 180}));
  EXPECT_EQ(bare.wheel->SlotUnderSelector(), 0);
  // Slot 0 is 90 degrees wide and centred, so it reaches 45 to either side: 44 is still inside, 46
  // falls into slot 1 and -46 into slot 2, the last slice.
  bare.wheel->_Wheel->rotation = 44;
  EXPECT_EQ(bare.wheel->SlotUnderSelector(), 0);
  bare.wheel->_Wheel->rotation = 46;
  EXPECT_EQ(bare.wheel->SlotUnderSelector(), 1);
  bare.wheel->_Wheel->rotation = -46;
  EXPECT_EQ(bare.wheel->SlotUnderSelector(), 2);

  // Nothing that cannot win has a slice.
  BareWheel some({1, 0, 3});
  // The weight of 0 drops out, leaving two rewards.
  EXPECT_EQ(some.wheel->mRewards.size(), 2u);
  EXPECT_GT(some.wheel->mWheelMaxAngleForKnot, 0);
  EXPECT_GT(some.wheel->mSelectorMaxAngle, some.wheel->mWheelMaxAngleForKnot);
}

TEST(PrizeWheelLayout, DrawsComeUpByWeightAndStopInsideTheirSlice) {
  Engine run;
  // A fixed seed makes the draws the same in each run, so the statistical check below cannot fail
  // by chance now and then.
  SeedRandom(7);
  std::vector<float> weights;
  for (const WheelSlot& slot : RewardTables::Get().wheelSlots) weights.push_back(slot.weight);
  BareWheel bare(weights);
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  const std::vector<float> sizes = bare.wheel->SliceSizes();
  constexpr int kDraws = 40000;
  std::vector<int> counts(weights.size());
  for (int i = 0; i < kDraws; ++i) {
    const PrizeWheel::Pick pick = bare.wheel->PickReward();
    ++counts[static_cast<std::size_t>(pick.slot)];
    // Away from both borders by more than the pointer's reach, so that the roll-back cannot cross one.
    float start = -sizes[0] / 2;
    // Adds up the slices before the picked one, from half of slot 0 to the left of the pointer.
    // With slices of 36 degrees, slot 2 starts at -18 + 36 + 36 = 54.
    for (int slot = 0; slot < pick.slot; ++slot) start += sizes[static_cast<std::size_t>(slot)];
    ASSERT_GT(pick.angle - start, bare.wheel->mWheelMaxAngleForKnot);
    ASSERT_LT(pick.angle - start, sizes[static_cast<std::size_t>(pick.slot)]);
  }
  for (std::size_t slot = 0; slot < weights.size(); ++slot) {
    const double expected = kDraws * weights[slot] / total;
    // The margin is five times the square root of the expected count, plus 2 so that very rare
    // slots have some room. For 4000 expected draws that is about 318 either way.
    EXPECT_NEAR(counts[slot], expected, 5 * std::sqrt(expected) + 2) << "slot " << slot;
  }
}

TEST(PrizeWheelSpin, ThePrizeIsAlwaysTheSliceUnderThePointer) {
  Engine run;
  SeedRandom(11);
  BareWheel bare({18, 14, 9, 24, 3, 1, 16, 1, 11, 0.5f});
  for (int spin = 0; spin < 25; ++spin) {
    const int slot = bare.Spin(run);
    // The pointer is read after the wheel has come to rest, so a roll-back across a border would
    // show up here as a different slot.
    EXPECT_EQ(slot, bare.wheel->SlotUnderSelector()) << "spin " << spin;
  }
  // The pegs tick as they pass.
  EXPECT_GT(bare.ticks, 25 * 10);

  // Slices drawn by their weights, a quarter, a quarter and a half, hold to the same rule.
  BareWheel uneven({1, 1, 2}, false);
  std::vector<int> wins(3);
  for (int spin = 0; spin < 12; ++spin) {
    const int slot = uneven.Spin(run);
    EXPECT_EQ(slot, uneven.wheel->SlotUnderSelector()) << "uneven spin " << spin;
    // A failed spin can return -1, which must not become an index.
    ++wins[static_cast<std::size_t>(std::max(slot, 0))];
  }
  // Half of the weight lies on slot 2, so missing it in all twelve spins would have a chance of 1
  // in 4096.
  EXPECT_GT(wins[2], 0);
}

TEST(PrizeWheelSpin, ThePegsAreSilentWithTheSoundOff) {
  Engine run;
  SeedRandom(5);
  // The setting is static and outlives this engine, so it is saved here and put back at the end;
  // nothing in between may leave the test early.
  const bool sound = VariableSystem::IsSound;
  VariableSystem::IsSound = false;
  BareWheel bare(std::vector<float>(kSlots, 1));
  bare.Spin(run);
  EXPECT_EQ(bare.ticks, 0);
  VariableSystem::IsSound = sound;
}

TEST(PrizeWheelSpin, OnlyABentPointerPushesTheWheelBack) {
  Engine run;
  BareWheel bare(std::vector<float>(kSlots, 1));
  GameObject& pointer = *bare.wheel->_Selector;
  // At rest it points at the centre, and pushes nothing.
  EXPECT_NEAR(bare.wheel->SelectorBend(), 0, 0.01f);
  pointer.rotation = -30;
  // The bend is a size without a sign: -30 gives 30 and 12 gives 12, whichever side the pointer
  // leans to.
  EXPECT_NEAR(bare.wheel->SelectorBend(), 30, 0.01f);
  pointer.rotation = 12;
  EXPECT_NEAR(bare.wheel->SelectorBend(), 12, 0.01f);

  // A spin that stops with the pointer resting against a peg rolls back, and still pays the slice it shows.
  SeedRandom(3);
  bare.wheel->_CenterOnElement = true;
  const int slot = bare.Spin(run);
  // Ten equal slices are 36 degrees each, so slot * 36 is the middle of the slice, and the aim
  // lies past it by the largest angle at which a peg can touch.
  const float target = bare.wheel->mWheelMaxAngleForKnot + static_cast<float>(slot) * 36;
  // The remainder drops the full turns and leaves a difference between -180 and 180. A difference
  // of 1798 degrees, for example, becomes -2.
  const float rolled = std::remainder(bare.wheel->_Wheel->rotation - target, 360.0f);
  EXPECT_LT(rolled, 0);
  // The wheel has moved back, but by less than the aim's offset, so it rests between the middle of
  // the slice and the aim.
  EXPECT_GT(rolled, -bare.wheel->mWheelMaxAngleForKnot);
  EXPECT_EQ(slot, bare.wheel->SlotUnderSelector());
}

TEST(PrizeWheelCurves, TheSpinEndsAtItsTargetAndTheSwingSettles) {
  for (const float friction : {1.0f, 3.5f, 5.0f}) {
    EXPECT_EQ(WheelCurves::SpinProgress(0, 0.05f, friction), 0);
    EXPECT_FLOAT_EQ(WheelCurves::SpinProgress(1, 0.05f, friction), 1);
    float last = 0;
    for (int hundredths = 1; hundredths <= 100; ++hundredths) {
      const float p = WheelCurves::SpinProgress(float(hundredths) / 100, 0.05f, friction);
      // Progress may never fall, or the wheel would turn backwards in the middle of a spin.
      EXPECT_GE(p, last);
      last = p;
    }
  }
  EXPECT_EQ(WheelCurves::ElasticOut(-30, 0, 0, 0, 0.3f), -30);
  // The end must be exact, so that the pointer comes to rest straight and not almost straight.
  EXPECT_EQ(WheelCurves::ElasticOut(-30, 0, 1, 0, 0.3f), 0);
  EXPECT_NEAR(WheelCurves::ElasticOut(-30, 0, 0.9f, 0, 0.3f), 0, 0.1f);
}

// Plays the real screen with the first lesson done and 5000 coins, enough for paid spins.
class LuckyWheelScreen : public PlayTest {
 protected:
  LuckyWheelScreen() { options.set = {"keyTutorialInGame=int:1", "Coins=int:5000"}; }

  void OpenWheel() { Play("until FormMenu\nwait 1\ntap FormMenu/_OnClickLuckyWheel\nwait 0.8"); }
  FormLuckyWheel& Screen() { return *MenuManager::Instance()->formLuckyWheel; }
  MiniGame_Controller& Controller() { return *Screen().miniGame_Controller; }
  // The result is empty when the key holds no readable time, which is why the tests assert it
  // before using the value.
  static std::optional<DateTime> FreeSpinEnd() {
    return DateTime::Parse(Prefs().GetString(MiniGame_Controller::kFreeSpinKey));
  }
};

TEST_F(LuckyWheelScreen, AFreeSpinPaysAndCoolsDownForADayThatTheDeviceClockCannotShorten) {
  OpenWheel();
  const int before = VariableSystem::Coins;
  Play("tap FormLuckyWheel/StartSpinning\nwait 1");
  // The screen stays while the wheel turns.
  Screen().Close();
  // Close is called directly while the wheel turns, and must be ignored.
  EXPECT_TRUE(Screen().isOpened);
  Play("wait 9");
  const int slot = Screen().prizeWheel->id_result;
  EXPECT_EQ(slot, Screen().prizeWheel->SlotUnderSelector());
  const WheelSlot& won = RewardTables::Get().wheelSlots.at(static_cast<std::size_t>(slot));
  // Only a coin prize changes the balance; for other prizes the expected difference is 0.
  EXPECT_EQ(VariableSystem::Coins - before, won.prize.kind == Prize::Kind::Coins ? won.prize.amount : 0);
  ASSERT_TRUE(FreeSpinEnd());
  // A day is 86400 seconds. The margin of 10 covers the time waited since the cooldown began.
  EXPECT_NEAR(*FreeSpinEnd() - Clock::SteadyNow(), 86400, 10);
  EXPECT_FALSE(Controller().btnFree->interactable);

  // Moving the device's clock two days on does not bring the free spin back, and an hour later it shows 23:00:00.
  Play("tap FormLuckyWheel/Close\nwait 1\nclock 172800\nbackground 3600\ntap FormMenu/_OnClickLuckyWheel\nwait 0.5");
  EXPECT_FALSE(Controller().btnFree->interactable);
  // The seconds waited besides the hour take the countdown just under 23 hours, hence 22:59.
  EXPECT_EQ(Controller().txtCountTimeFree->Text().substr(0, 5), "22:59");

  // A day later it is back, and the stored end is cleared.
  Play("tap FormLuckyWheel/Close\nwait 1\nbackground 86400\ntap FormMenu/_OnClickLuckyWheel\nwait 0.5");
  EXPECT_TRUE(Controller().btnFree->interactable);
  EXPECT_EQ(Prefs().GetString(MiniGame_Controller::kFreeSpinKey), "");
}

TEST_F(LuckyWheelScreen, ClosedAsSoonAsItMayBeTheScreenStillPaysAndStartsTheCooldown) {
  OpenWheel();
  const int before = VariableSystem::Coins;
  Play("tap FormLuckyWheel/StartSpinning\nwait 1");
  // Small steps of 0.05 catch the first moment at which closing is allowed, where a long wait
  // would let the payout finish first. The 200 steps limit the search to 10 seconds.
  for (int step = 0; Controller().spinning && step < 200; ++step) Play("wait 0.05");
  ASSERT_FALSE(Controller().spinning);
  Play("tap FormLuckyWheel/Close\nwait 2");
  ASSERT_FALSE(Screen().isOpened);
  const WheelSlot& won = RewardTables::Get().wheelSlots.at(static_cast<std::size_t>(Screen().prizeWheel->id_result));
  EXPECT_EQ(VariableSystem::Coins - before, won.prize.kind == Prize::Kind::Coins ? won.prize.amount : 0);
  ASSERT_TRUE(FreeSpinEnd());
  EXPECT_NEAR(*FreeSpinEnd() - Clock::SteadyNow(), 86400, 10);
  Play("tap FormMenu/_OnClickLuckyWheel\nwait 0.5");
  EXPECT_FALSE(Controller().btnFree->interactable);
}

TEST_F(LuckyWheelScreen, APaidSpinNeedsItsCoinsAndASecondTapDuringTheSpinCostsNothing) {
  // This entry follows the fixture's 5000 for the same key, and the later one applies. It must be
  // added before the wheel is opened, as that starts the game.
  options.set.push_back("Coins=int:999");
  OpenWheel();
  Play("tap FormLuckyWheel/AllowPayRound\nwait 0.5");
  EXPECT_EQ(VariableSystem::Coins, 999);
  EXPECT_TRUE(MenuManager::Instance()->formPopupNoCoin->isOpened);
  EXPECT_FALSE(Controller().spinning);

  MenuManager::Instance()->formPopupNoCoin->Close();
  VariableSystem::Coins = 2500;
  Play("wait 1\ntap FormLuckyWheel/AllowPayRound\nwait 0.3");
  EXPECT_TRUE(Controller().spinning);
  // A paid spin costs 1000, so 2500 leaves 1500, and 999 above was one coin short.
  EXPECT_EQ(VariableSystem::Coins, 1500);
  // The direct call goes past the button, so the refusal has to come from the method itself and
  // not from a disabled control.
  Screen().AllowPayRound();
  EXPECT_EQ(VariableSystem::Coins, 1500);
  Play("wait 9");
  EXPECT_FALSE(Controller().spinning);
}

TEST_F(LuckyWheelScreen, AVideoSpinCoolsDownForTheServedMinutes) {
  OpenWheel();
  // The minutes are set before the round begins, because its cooldown is worked out from them.
  // After 9 seconds of waiting, the 30 minutes show as 29 and some seconds.
  Controller()._TimeToNextRound = 30;
  Controller().AllowVideoRound();
  Play("wait 9");
  EXPECT_FALSE(Controller().btnVSpin->interactable);
  EXPECT_EQ(Controller().CountTimeText->Text().substr(0, 3), "29:");
}

TEST_F(LuckyWheelScreen, AnUnreadableCooldownCountsAsNone) {
  options.set.push_back(std::string("nextspinFreeTIme=text:tomorrow"));
  OpenWheel();
  EXPECT_TRUE(Controller().btnFree->interactable);

  // A cooldown that was running, found unreadable on the return from the background, no longer holds either spin.
  Controller().SetTimeFree();
  Controller().SetTimeVideo();
  // Both ends are stored first and the timers started from them afterwards; the two asserts make
  // sure that the cooldowns really hold before they are spoiled.
  Controller().InitTimer();
  ASSERT_FALSE(Controller().btnFree->interactable);
  ASSERT_FALSE(Controller().btnVSpin->interactable);
  Prefs().SetString(MiniGame_Controller::kFreeSpinKey, "29/12/2026 16:00");
  Prefs().SetString(MiniGame_Controller::kVideoSpinKey, "soon");
  // The return from the background reads the keys again. Until then the running countdowns would
  // go on from the ends they already know.
  Play("background 5\nwait 0.5");
  EXPECT_TRUE(Controller().btnFree->interactable);
  EXPECT_TRUE(Controller().btnVSpin->interactable);
  EXPECT_FALSE(Controller().txtCountTimeFree->Owner().IsActiveSelf());
}

TEST_F(LuckyWheelScreen, AHeroSliceRaisesAnOwnedHeroAndShowsItsPopup) {
  OpenWheel();
  constexpr HeroID kHero = 15;
  // The hero must be owned before the spin, so that the prize raises its level instead of
  // unlocking it.
  DataCache::arrCharData[kHero].isUnlock = true;
  const int level = DataCache::arrCharData[kHero].level;
  const int coins = VariableSystem::Coins;
  // Naming slot 5 skips the draw, and starting the wheel itself leaves out the price of a paid
  // round.
  Screen().prizeWheel->StartSpinning(5);
  Play("wait 9");
  EXPECT_EQ(Screen().prizeWheel->id_result, 5);
  EXPECT_EQ(DataCache::arrCharData[kHero].level, level + 1);
  EXPECT_EQ(VariableSystem::Coins, coins);
  // The popup carries the slot's number, 5, which translates to hero 15.
  EXPECT_EQ(MenuManager::Instance()->formGiftHero->ID, 5);
  EXPECT_EQ(PopupGiftHero::HeroShownAs(5), kHero);
}

}  // namespace
}  // namespace brawlora
