/*
 * Settles a finished ape fight, shows the win or lose panel, and leads back to the menu. The store
 * still holds the boss as it was before the fight, so damage, title and rewards are taken from it
 * first. Only then is the new health saved and the store reloaded, which may select the next
 * difficulty.
 */
#include "modes/ape_planet/form_result_ape_planet.h"

#include <algorithm>
#include <cmath>

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/match/game_manager.h"
#include "engine/core/log.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/profile/player_profile.h"
#include "menus/subscription/data_subcription.h"
#include "menus/system/form_loading.h"
#include "modes/ape_planet/ape_look.h"
#include "modes/ape_planet/ape_tiles.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "online/leaderboards/net_controller.h"

namespace brawlora {
namespace {

constexpr char kInterstitial[] = "result_apemode";
constexpr float kLoadDelay = 1;
/// A share a hair over a whole percent still shows as that percent, not the next.
constexpr double kPercentSlack = 1e-4;

void LoadMenu() {
  if (GameManager* game = GameManager::Instance(); game && game->formLoading)
    game->formLoading->_Init("Menu", kLoadDelay);
}

}  // namespace

void FormResultApePlanet::Init(bool isWin) {
  EnsureBuilt();
  objWin->SetActive(isWin);
  objLose->SetActive(!isWin);
  DataApePlanetMode& store = *DataApePlanetMode::Instance();

  // Read straight from the fight, so this must run while the game manager and its boss still
  // exist.
  const EnemyController& boss = *GameManager::Instance()->enemyController;
  const float remote = CC_Interface::current ? CC_Interface::current->factorHpBossApeMode : 1;
  // An untouched boss is stored without the remote factor although it fought with it. With 1000
  // and a factor of 1.5 it started at 1500, so ending at 900 counts as 600 damage.
  const float before = store.IsUntouched() ? store.hpMax * remote : store.hpBossCurrent;
  // Damage beyond the boss's last hit point is not counted.
  const float now = std::max(boss.Hp, 0.0f);
  // Health only goes down in a fight; the clamp keeps a stray gain from wrapping round.
  hpCollect = static_cast<std::uint32_t>(std::max(before - now, 0.0f));
  store.AddHpSaved(hpCollect);

  // Built before `store.Init`, which could otherwise put the next difficulty's name beside the
  // boss just beaten.
  const std::string bossTitle =
      ape::Boss(store.dayCurrent).name + " (" + Localize(ape::DifficultyName(store.modeApe)) + ")";
  if (isWin) {
    OnWin(bossTitle);
  } else {
    // Without a maximum the share is taken as 0, which avoids a division by zero.
    OnLose(bossTitle, boss.MaxHp > 0 ? now / boss.MaxHp : 0);
  }
  // Saved before the reload, because `Init` recognises a fallen boss by a stored value of 0 or
  // less.
  store.SaveHPAttack(boss.Hp);
  store.Init();

  const std::string allTime = Utils::ToShortFormat(store.HpCollect);
  txtHpCollectAllTime->SetText(allTime);
  txtHpCollectAllTimeLose->SetText(allTime);
  Open();
  // An advert needs all three: no purchase that removes adverts, no subscription, and a platform
  // interface to show it.
  if (!VariableSystem::IsRemoveAds && !DataSubcription::IsHeld() && CC_Interface::current) {
    CC_Interface::current->ShowInterAds(kInterstitial, VariableSystem::LevelMax);
  }
}

void FormResultApePlanet::OnWin(const std::string& bossTitle) {
  const DataApePlanetMode& store = *DataApePlanetMode::Instance();
  // Pays first, so the balances written below already include the prize.
  store.OnGetGiftReward();
  for (const Ref<ItemGiftApePlanet>& tile : arrItemGiftApe) tile->Owner().SetActive(false);
  // Stops at the shorter of the two lists, so spare tiles stay hidden and rewards beyond the last
  // tile are paid but not shown.
  for (std::size_t i = 0; i < store.rewards.size() && i < arrItemGiftApe.size(); ++i) {
    arrItemGiftApe[i]->Owner().SetActive(true);
    arrItemGiftApe[i]->Init(store.rewards[i]);
  }
  txtNameBoss->SetText(bossTitle);
  txtHpCollectedWin->SetText(Utils::ToShortFormat(float(hpCollect)));
  txtCoin->SetText(std::to_string(VariableSystem::Coins.Get()));
  txtCoinPvp->SetText(std::to_string(VariableSystem::CoinPvp.Get()));
}

void FormResultApePlanet::OnLose(const std::string& bossTitle, float remaining) {
  txtNameBossLose->SetText(bossTitle);
  txtHpCollectedLose->SetText(Utils::ToShortFormat(float(hpCollect)));
  Log::Info("percentHP : {}", remaining);
  // Rounds up, so a boss with 0.1 percent left shows 1% and not 0%. The slack absorbs float error:
  // 0.07 is held as slightly more and would otherwise show as 8%.
  const int percent = static_cast<int>(std::ceil(double(remaining) * 100 - kPercentSlack));
  txtRemainingBoss->SetText(std::to_string(std::max(percent, 0)) + "%");
}

void FormResultApePlanet::_OnClickClose() {
  PlaySoundClick();
  SendDataServer();
  LoadMenu();
}

void FormResultApePlanet::_OnClickContinue() {
  PlaySoundClick();
  // The one difference from closing, set before the menu starts to load.
  VariableSystem::isOpenApeMode = true;
  SendDataServer();
  LoadMenu();
}

void FormResultApePlanet::SendDataServer() {
  // A player without a name gets a random one before anything is sent. It is saved, so later
  // results go out under the same name.
  if (Prefs().GetString(KeyData::keyNamePlayer).empty())
    Prefs().SetString(KeyData::keyNamePlayer, Profile::RandomNameStick());
  if (NetController* client = NetController::instance.Get()) client->SendDataToServer();
}

}  // namespace brawlora
