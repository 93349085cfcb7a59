/*
 * Builds the wheel's page and wires the wheel, its sounds and lights, and the spin controller
 * together. `Build` calls `Wheel`, which makes the slices from the rewards table and sets up the
 * `PrizeWheel`, and `SpinButtons`, which makes the controller and binds its buttons and labels;
 * only then are the two linked to each other. The slot number in the rewards table is the common
 * key: slices, coin amounts and hero gifts all follow its order. During a spin the game's events
 * drive the rim and the flashing slice.
 */
#include <array>

#include "engine/services/audio.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/portrait.h"
#include "foundation/fighters/roster.h"
#include "foundation/ui/kit.h"
#include "menus/rewards/reward_tables.h"
#include "menus/wheel/form_lucky_wheel.h"
#include "menus/wheel/mini_game.h"
#include "menus/wheel/prize_wheel.h"
#include "menus/wheel/wheel_art.h"

namespace brawlora {
namespace {

using Zorb::MiniGames::MiniGame_Controller;
using Zorb::MiniGames::PrizeWheel;
using Zorb::MiniGames::PrizeWheel_Reward;

constexpr float kRadius = 230;
constexpr int kPegs = 10;
constexpr Vec2 kPegSize{14, 14};
/// The pegs stand on the rim's inner edge, where the pointer's tip reaches them.
constexpr float kPegRing = kRadius + 6;
constexpr Vec2 kPointerSize{30, 62};
// The hinge lies outside the pegs, 272 from the centre against their 236.
constexpr float kPointerHinge = kRadius + 42;
constexpr float kRimLights = 20;
constexpr float kHubRadius = 34;
/// Where the prize art sits along its slice, as a share of the radius.
constexpr float kContentAt = 0.64f;
constexpr float kCoinIcon = 46;
constexpr float kPortrait = 84;
constexpr Vec2 kSpinButton{300, 72};
constexpr float kPanelWidth = 360;

/// Slices alternate round the wheel; the hero slices are gold.
constexpr std::array kSliceColors{theme::kBlue, theme::kViolet, theme::kGreen, theme::kEmber, theme::kRed};

// The tests run from the highest amount down, so the first that holds decides. Each threshold
// belongs to the bigger icon: 1500 coins give "coins_3" and 1499 give "coins_2".
const char* CoinIcon(int coins) {
  if (coins >= 10000) return "coins_5";
  if (coins >= 5000) return "coins_4";
  if (coins >= 1500) return "coins_3";
  if (coins >= 800) return "coins_2";
  return "coins_1";
}

// A prize of any kind but `Hero` takes the second branch and is drawn from its `amount`.
View PrizeArt(const Prize& prize) {
  if (prize.kind == Prize::Kind::Hero) {
    return Stack(
        {kit::Glow(kPortrait * 1.5f, theme::kSun), FighterPortrait(kPortrait, Roster::Get().Hero(prize.hero).look)});
  }
  return Column(0, {kit::Icon(CoinIcon(prize.amount), kCoinIcon),
                    kit::Text(Core::Util::Utils::formatStringWithDot(prize.amount), theme::kValue.Sized(22))});
}

/// A cooldown's time, with its clock beside it; both go when the label is hidden.
View Countdown(const char* shown, Ref<Label>& label) {
  return kit::Text(shown, theme::kValue.Sized(22).Colored(theme::kGold))
      .Children({kit::Icon("clock", 26).Pin(Anchor::Left, {-34, 0})})
      .Bind(label);
}

}  // namespace

// Makes one object per table slot, in table order. Each carries both its drawing and its
// `PrizeWheel_Reward`, so the game can collect the rewards from the children of the stack that
// holds the slices.
Views FormLuckyWheel::Slices(float radius) {
  const std::vector<WheelSlot>& slots = RewardTables::Get().wheelSlots;
  Views slices;
  for (std::size_t index = 0; index < slots.size(); ++index) {
    const WheelSlot& slot = slots[index];
    // The colour goes by the slot's place, hero slots included: a hero slot uses up its turn, and
    // slot 5 starts over at blue.
    const Color color = slot.prize.kind == Prize::Kind::Hero ? theme::kGold : kSliceColors[index % kSliceColors.size()];
    Ref<GameObject> content;
    const View slice = View("Slot" + std::to_string(index))
                           .Size(2 * radius)
                           .With<wheel_art::Slice>(radius, color)
                           .Children({PrizeArt(slot.prize).Offset({0, radius * kContentAt}).Bind(content)});
    auto& reward = slice.Object().Add<PrizeWheel_Reward>();
    // A weight counts against the sum of all weights and is no percentage: in `GetRandomReward`, 2
    // out of a sum of 20 comes up one time in ten. `MiniGame::ApplyLayout` drops a slot whose
    // weight is zero or less.
    reward.Probability = slot.weight;
    reward._Content = content;
    auto* face = slice.Object().Get<wheel_art::Slice>();
    // The reward announces how much of the circle its slice fills and the face copies the value,
    // so the drawing follows the game's layout.
    reward._OnBackgroundSetFillAmount.Connect(*face, [face](float fill) { face->fill = fill; });
    slices.push_back(slice);
  }
  return slices;
}

View FormLuckyWheel::Wheel() {
  Views slices = Slices(kRadius);
  Views separators;
  // The separators go into a stack of their own that comes after the slices, so that no
  // neighbouring slice can cover a line. Each reward is told which separator is its own.
  for (const View& slice : slices) {
    const View separator = View().Size(2 * kRadius).With<wheel_art::Separator>(kRadius);
    slice.Object().Get<PrizeWheel_Reward>()->_Separator = &separator.Object();
    separators.push_back(separator);
  }
  // The pegs are all made at the same point, 236 above the centre; the game gets them below
  // through `_Knots`.
  Views pegs = Repeat(kPegs, [](int) {
    return View().Size(kPegSize.x, kPegSize.y).With<wheel_art::Peg>(kPegSize.x / 2).Offset({0, kPegRing});
  });

  Ref<GameObject> rewards, knots, disc, selector;
  // This is the part that turns: slices first, then separators, then pegs on top. The rim, the hub
  // and the pointer are not inside `disc`, so they stay still.
  const View discView = Stack({Stack(slices).Size(2 * kRadius).Bind(rewards), Stack(separators).Size(2 * kRadius),
                               Stack(pegs).Size(2 * kRadius).Bind(knots)})
                            .Size(2 * kRadius)
                            .Bind(disc);
  const float side = 2 * (kRadius + 40);
  const View wheel = Stack({View().Size(side).With<wheel_art::Rim>(kRadius, static_cast<int>(kRimLights)), discView,
                            View().Size(2 * kHubRadius).With<wheel_art::Hub>(kHubRadius),
                            View()
                                .Size(kPointerSize.x, 4)
                                .With<wheel_art::Pointer>(kPointerSize.y, kPointerSize.x / 2)
                                .Offset({0, kPointerHinge})
                                .Bind(selector)})
                         .Size(side)
                         .Named("Wheel");
  // Relies on the rim being the first child of the stack above; with another view put before it,
  // `rim_` would find no rim and the lights would not react.
  rim_ = wheel.Object().Children().front()->Get<wheel_art::Rim>();

  PrizeWheel& game = wheel.Object().Add<PrizeWheel>();
  game._Rewards = rewards;
  game._Wheel = disc;
  game._Knots = knots;
  game._Selector = selector;
  game.selectorSize = kPointerSize;
  game.knotSize = kPegSize;
  game._Elements_EqualDistribution = true;
  game._SelectorElasticDuration = 0.45f;
  game._SelectorElasticAmplitud = 0;
  game._SelectorElasticPeriod = 0.28f;
  game._Sounds_KnotCollision = {"effects/wheel_tick_1", "effects/wheel_tick_2", "effects/wheel_tick_3"};
  game._Sound_KnotCollision_MinVolume = 0.35f;
  game._Sound_KnotCollision_MaxVolume = 0.8f;
  // A gentler stop than the framework's own, so that the last pegs tick past slowly.
  game._Friction = 3.5f;
  game._Rotation_MinTime = 4;
  game._Rotation_MaxTime = 5;
  game._TimeCollectReward = 0.8f;
  game._TimeNewRound = 0.6f;
  const std::vector<WheelSlot>& slots = RewardTables::Get().wheelSlots;
  // Both prize lists go by slot number. `arrGiftAdd` gets an entry for every slot, 0 unless the
  // prize is coins, so that its places match the table: for 500 coins, a hero and 800 coins it
  // holds 500, 0, 800, and `heroGifts` has only the key 1.
  for (std::size_t index = 0; index < slots.size(); ++index) {
    const Prize& prize = slots[index].prize;
    game.arrGiftAdd.push_back(prize.kind == Prize::Kind::Coins ? prize.amount : 0);
    if (prize.kind == Prize::Kind::Hero) {
      game.heroGifts[static_cast<int>(index)] = {.hero = prize.hero, .displayId = prize.displayId};
    }
  }
  pegSound_ = &wheel.Object().Add<AudioSource>();
  game._PlayKnotSound.Connect(game, [this](const std::string& clip, float volume) {
    if (!pegSound_ || clip.empty()) return;
    pegSound_->SetVolume(volume);
    pegSound_->Play(clip);
  });
  // The rim chases while the disc turns; when it stops, the won slice flashes and the rim cheers until the popup.
  const auto celebrate = [this](int winner) {
    // A winner of -1 means none: it ends the cheering and, as no slot equals it, clears every
    // flash. A slot number marks that slice and clears the others.
    if (rim_) rim_->cheering = winner >= 0;
    // Looked up when an event fires, since `prizeWheel` is set only at the end of this method.
    if (!prizeWheel) return;
    const auto& slices = prizeWheel->mRewards;
    for (std::size_t slot = 0; slot < slices.size(); ++slot) {
      if (auto* face = slices[slot] ? slices[slot]->Owner().Get<wheel_art::Slice>() : nullptr) {
        face->won = static_cast<int>(slot) == winner;
      }
    }
  };
  // `SetupGame` emits `_OnStart`, so a new set-up wipes the marks of the last win.
  game._OnStart.Connect(game, [celebrate] { celebrate(-1); });
  game._OnStartSpinning.Connect(game, [this, celebrate] {
    celebrate(-1);
    if (rim_) rim_->lively = true;
  });
  game._OnFinishSpinning.Connect(game, [this, celebrate](int slot) {
    if (rim_) rim_->lively = false;
    celebrate(slot);
  });
  prizeWheel = game;
  return wheel;
}

// Adds the controller to the screen's own object and binds each control to the field through which
// the controller drives it. A button bound twice fills two fields, one for the button and one for
// its label.
View FormLuckyWheel::SpinButtons() {
  MiniGame_Controller& controller = Owner().Add<MiniGame_Controller>();
  controller._TimeToReset = RewardTables::Get().freeSpinSeconds;
  Ref<GameObject> freeLit;
  // The prices and times written here are only first texts: `OnShown` writes the price from
  // `kPaidSpinCoins`, and `Update` writes the countdowns while they run.
  const View panel =
      kit::Panel(
          {kit::Text(Caption{"wheel.tagline"}, theme::kBody.Sized(20)).MaxWidth(kPanelWidth - 40),
           Stack({kit::Glow(kSpinButton.x * 0.9f, theme::kGold).Bind(freeLit),
                  kit::Button(Tone::Primary, "wheel", Key::FreeSpin, HANDLER(StartSpinning), kSpinButton)
                      .Bind(controller.btnFree)
                      .Bind(controller.txtInBtSpin)}),
           Stack({Countdown("00:00:00", controller.txtCountTimeFree)}).Height(30), kit::Divider(),
           kit::Button(Tone::Video, "video", Key::Spin, HANDLER(_OnClickWatchAds), kSpinButton)
               .Bind(controller.btnVSpin),
           Stack({Countdown("00:00", controller.CountTimeText)}).Height(30), kit::Divider(),
           Stack({kit::PriceButton(Tone::Purchase, Key::Spin, "coin", "-1000", HANDLER(AllowPayRound), kSpinButton)
                      .Bind(controller.btnPay)
                      .Bind(controller.txtCoinPay),
                  kit::Text("-1000", theme::kValue.Sized(30).Colored(theme::kRed))
                      .Offset({kSpinButton.x * 0.22f, kSpinButton.y * 0.5f})
                      .Bind(controller.txtFly)
                      .Hidden()}),
           kit::Button(Tone::Secondary, "vip", Key::FreeSpin, HANDLER(AllowRoundVip), kSpinButton)
               .Bind(controller.btnFreeByVip)
               .Hidden()},
          10)
          .Width(kPanelWidth);
  // `freeLit` is filled while the panel is built, so it can be handed over only now.
  controller.objFreeLit = freeLit;
  miniGame_Controller = controller;
  return panel;
}

void FormLuckyWheel::Build() {
  MountPage(kit::Page({.title = Key::LuckyWheel,
                       .onBack = HANDLER(Close),
                       .background = "backgrounds/shop",
                       .corner = {kit::Wallet("coin").Bind(txtCoin)}},
                      {Row(theme::kGapLarge * 2, {Wheel(), SpinButtons()}).Fill()}));
  // `Wheel` and `SpinButtons` have both run by now, so each side can be given the other. This must
  // come before `OnShown`, which can start the game through `_Game`. Without `_Controller`,
  // `TryPlayingRound` would start a round with no check.
  miniGame_Controller->_Game = prizeWheel.Get();
  prizeWheel->_Controller = miniGame_Controller.Get();
  // The controller woke before its buttons were bound.
  if (Owner().IsActiveInScene()) miniGame_Controller->OnShown();
}

}  // namespace brawlora
