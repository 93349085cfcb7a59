// The power challenge inside the battle: support items, the gifts of a resumed run, and the way from floor to floor.
#include "battle/camera/camera_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/match/item_drop.h"
#include "engine/core/log.h"
#include "engine/draw/particles.h"
#include "engine/time/tween.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"
#include "menus/subscription/data_subcription.h"
#include "modes/tower/data_tower_mode.h"
#include "online/leaderboards/net_controller.h"

namespace brawlora {
namespace {

/// The first fifteen items are five families of three strengths.
enum class Family { Heal, MaxHp, Attack, MaxKi, Speed };
constexpr std::array kHealShares{0.3f, 0.4f, 0.5f};
constexpr std::array kRaiseShares{0.1f, 0.2f, 0.3f};
constexpr float kTopSpeed = 19;

/// A run that starts this high is given what the floors below would have paid.
constexpr int kFirstGiftedFloor = 10;

// In seconds.
constexpr float kCoinsShown = 2, kBeforeSoul = 0.5f, kSoulShown = 3.2f, kFloorCovered = 2, kCoverFade = 0.25f;

// Applies one support item. `strength` runs from 0 to 2 and picks the share, and `at` throws for
// anything beyond. With `MaxHp` at 1000, the weakest Heal gives back 300, while a middle MaxHp
// item lifts the maximum to 1200 and the current health by 200.
void Raise(CharController& hero, Family family, int strength) {
  const float share = family == Family::Heal ? kHealShares.at(strength) : kRaiseShares.at(strength);
  switch (family) {
    case Family::Heal:
    case Family::MaxHp: {
      const float gain = hero.MaxHp * share;
      // The maximum has to rise before the clamp below. A hero at 1000 of 1000 then ends at 1200
      // of 1200; the other way round, the old maximum would swallow the gain.
      if (family == Family::MaxHp) hero.MaxHp += gain;
      hero.Hp = std::clamp(hero.Hp + gain, 0.0f, hero.MaxHp);
      break;
    }
    case Family::Attack:
      hero.Damage += hero.Damage * share;
      // Berserker and the end of a boost both go back to this.
      hero.damageSaved += hero.damageSaved * share;
      break;
    case Family::MaxKi:
      // `Ki` goes first so that both lines take their share of the old maximum. At a maximum of
      // 100 and a share of 0.1 both grow by 10; in the other order `Ki` would grow by 11.
      hero.Ki += hero.MaxKi * share;
      hero.MaxKi += hero.MaxKi * share;
      break;
    case Family::Speed:
      // The cap holds however many speed items are stacked: 18 raised by a tenth would be 19.8 and
      // is cut to 19.
      hero.MoveSpeed = std::min(kTopSpeed, hero.MoveSpeed + hero.MoveSpeed * share);
      break;
  }
}

}  // namespace

void GameManager::AddItem(ItemPCMode item) {
  CharController& hero = *charController;
  constexpr int kStrengths = kRaiseShares.size();
  if (item >= ItemPCMode::RegenHPLv1 && item <= ItemPCMode::MaxSpeedUpLv3) {
    // Relies on `ItemPCMode` keeping its first fifteen values in the order of `Family`, weakest
    // first. Index 7 gives 7 / 3 = 2, Attack, and 7 % 3 = 1, the share of 0.2.
    Raise(hero, static_cast<Family>(ToIndex(item) / kStrengths), ToIndex(item) % kStrengths);
  }
  // The remaining items are plain switches, so a second copy of one changes nothing, whereas the
  // raises above compound with each call.
  if (item == ItemPCMode::Bloodthirst) hero.isBloodThirst = true;
  if (item == ItemPCMode::Berseker) hero.isBerseker = true;
  if (item == ItemPCMode::LastChance) hero.isLastChance = true;
  if (item == ItemPCMode::ComboOfGod) hero.isComboOfGod = true;
  if (item == ItemPCMode::Destruction) hero.isDestruction = true;
}

void GameManager::GrantStartingGifts() {
  // The flag is read and set in one step, so a later call returns here. Without it the carried
  // raises would be multiplied in again and the coins and souls paid twice.
  if (std::exchange(isAddItemFirst, true)) return;
  const DataTowerMode& tower = *DataTowerMode::Instance();
  for (const ItemPCModeData& carried : tower.lstItemsCurrent) AddItem(carried.item);
  if (tower.floorCurrent < kFirstGiftedFloor) return;

  // Sets the run's coin total instead of adding to it; `RewardFloor` then adds each beaten floor
  // on top.
  coinAllPC = tower.coinGiftsAll;
  VariableSystem::AddCoins(coinAllPC);
  Links().logResource({"source", "giftcoinfirstpcmode", "", "coin", coinAllPC, VariableSystem::LevelMax});
  for (const GiftsInTower& gift : tower.lstGiftsInTower) VariableSystem::AddSouls(gift.soulsID, gift.giftSouls);
}

// Runs from the enemy's defeat to the start of the next fight. The cover begins to fade in after 2
// s when the floor holds no soul and after 0.5 + 3.2 = 3.7 s when it does, and it stays for
// another 2 s.
Routine GameManager::IENextFloor() {
  objTarget2->SetActive(false);
  DropCoin();
  const SoulsID soul = DataTowerMode::Instance()->soulInFloor;
  if (soul == SoulsID::NOTHING) {
    co_await Seconds(kCoinsShown);
  } else {
    co_await Seconds(kBeforeSoul);
    // `DropItem` reads the soul from the tower again, so it belongs before `RewardFloor`, which
    // sets the tower up anew.
    DropItem();
    VariableSystem::AddSouls(soul, 1);
    DataTowerMode::AddSoulsGift(soul, 1, lstGiftSoulsInTower);
    // The drop hovers for 1.5 s and flies for 2 s, so the cover starts to fade in about 0.3 s
    // before it arrives.
    co_await Seconds(kSoulShown);
  }

  // Made transparent before it is switched on, or a cover left opaque by the previous floor would
  // flash up at once.
  objLoadingPCMode->opacity = 0;
  objLoadingPCMode->SetActive(true);
  Tween::Fade(*objLoadingPCMode, 1, kCoverFade).RealTime();
  RewardFloor();
  co_await Seconds(kFloorCovered);

  // Behind the cover an ape can give way to the hero unseen.
  charController->EndSpecial();
  // Nothing is awaited between lifting the cover and `_Init`, so the old floor does not come back
  // into view for a frame.
  objLoadingPCMode->SetActive(false);
  _Init(false);
  Log::Info("Init in start Win");
  CameraController& camera = *cameraController;
  camera.isDualTarget = camera.isCheckLimit = true;
  camera.isZoomIn = camera.isShowTarget2 = false;
}

void GameManager::RewardFloor() {
  DataTowerMode& tower = *DataTowerMode::Instance();
  // The coins are paid and added up before `tower._Init` below, while `coinInFloors` still belongs
  // to the beaten floor.
  VariableSystem::AddCoins(tower.coinInFloors);
  coinAllPC += tower.coinInFloors;
  // Marks the floor just beaten, hence before the increment: from index 7, floor 7 is marked and
  // the run moves on to 8.
  DataTowerMode::MarkCoinsGifted(VariableSystem::IndexFloorPowerChallenge);
  ++VariableSystem::IndexFloorPowerChallenge;
  if (VariableSystem::IndexFloorPowerChallenge >= VariableSystem::IndexFloorSaved) {
    VariableSystem::IndexFloorSaved = VariableSystem::IndexFloorPowerChallenge;
    // The stage board ranks the public profile, so a best floor, even one reached again, goes up at once.
    if (NetController* client = NetController::instance.Get()) client->SendDataToServer();
  }

  isStartMatch = isRunningTime = false;
  timeDuration = 0;
  tower._Init(false);

  CC_Interface& facade = *CC_Interface::current;
  // With a threshold of 3, two floors return here and the third starts the count again. The count
  // also restarts for players who are shown no ad.
  if (++countShowAdsPowerMode < facade.indexShowAdsPowerMode) return;
  countShowAdsPowerMode = 0;
  if (!VariableSystem::IsRemoveAds && !DataSubcription::IsHeld())
    facade.ShowInterAds("win_stage", VariableSystem::LevelMax);
}

void GameManager::DropCoin() {
  GameObject& burst = Pool::Spawn(ItemDrop::CoinBurst(), objTarget2->WorldPosition());
  // The emitter sits on a child of the burst. The plane is set at each spawn because it belongs to
  // the current arena, not to the shared template.
  burst.GetInChildren<ParticleEmitter>()->collisionPlane = transColliderGround;
  // Coins are emitted for 0.4 s and live for 1.6 s at most, so the last one is gone when the burst
  // returns to the pool after 2 s.
  Pool::Recycle(burst, kCoinsShown);
}

void GameManager::DropItem() {
  SoundControlInGame::Instance()->PlaySoundUI(UiSound::kSoulDrop);
  GameObject& drop = Pool::Spawn(ItemDrop::Template(), objTarget2->WorldPosition());
  drop.Get<ItemDrop>()->_Init(true, DataTowerMode::Instance()->soulInFloor);
}

}  // namespace brawlora
