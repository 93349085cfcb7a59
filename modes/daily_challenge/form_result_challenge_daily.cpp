/*
 * Settles a daily challenge. A win pays its gifts at once and shows them; a loss uses up the free
 * attempt and shows what a bought retry would pay. `_Init` settles the outcome before it opens the
 * form, so it must run once per match, as a second call after a win would pay again. Both ways out
 * load a scene: the battle after a purchase, the menu on closing.
 */
#include "modes/daily_challenge/form_result_challenge_daily.h"

#include "battle/match/game_manager.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/system/form_loading.h"
#include "modes/daily_challenge/daily_challenge_data.h"

namespace brawlora {
namespace {

constexpr int kWonToday = 2;
constexpr int kCoinGift = 0, kPvpCoinGift = 1;
constexpr float kLoadDelay = 1;
/// The review presentation's second raid boss pays this many coins more, and shows its whole pay as one figure.
constexpr int kSecondRaidBossBonus = 30000;
constexpr char kSecondRaidBossPay[] = "+60.000";
constexpr int kSecondRaidBoss = 2;

std::string Plus(int amount) { return "+" + Utils::formatStringWithDot(amount); }

void Load(const char* scene) {
  if (GameManager* game = GameManager::Instance(); game && game->formLoading)
    game->formLoading->_Init(scene, kLoadDelay);
}

}  // namespace

void FormResultChallengeDaily::_Init(bool isWin) {
  EnsureBuilt();
  if (isWin) {
    OnWin();
  } else {
    OnLose();
  }
  Open();
}

void FormResultChallengeDaily::OnWin() {
  objWin->SetActive(true);
  objLose->SetActive(false);
  objImgPopup->SetActive(false);
  const bool review = IsForReview();
  // `IsFree` decides which list this is. A loss or a purchase has cleared it before a retry, so a
  // retry's win pays the paid gifts.
  const std::vector<GiftChallenge>& gifts = DailyChallengeData::Instance()->Gifts();

  const int coins = gifts[kCoinGift].valueAdd;
  VariableSystem::AddCoins(coins);
  txtCoinAdd->SetText(Plus(coins));
  txtCoin->SetText(Utils::formatStringWithDot(VariableSystem::Coins.Get()));

  const int pvpCoins = gifts[kPvpCoinGift].valueAdd;
  VariableSystem::CoinPvp += pvpCoins;
  txtPvpCoin->SetText(Utils::formatStringWithDot(pvpCoins));
  txtCoinPvpAdd->SetText("+" + std::to_string(pvpCoins));

  objFrameCoin->SetActive(true);
  objFrameCoinPvp->SetActive(pvpCoins > 0 && !review);
  if (!review) {
    VariableSystem::IsPlayedChallenge = kWonToday;
  } else if (VariableSystem::IdPlayRaidBoss == kSecondRaidBoss) {
    // The gift's coins were already paid above and the 30000 come on top. The text is fixed, so it
    // matches the sum only while the gift is 30000 as well; change them together.
    txtCoinAdd->SetText(kSecondRaidBossPay);
    VariableSystem::AddCoins(kSecondRaidBossBonus);
    txtCoin->SetText(Utils::formatStringWithDot(VariableSystem::Coins.Get()));
  }
}

void FormResultChallengeDaily::OnLose() {
  objWin->SetActive(false);
  objLose->SetActive(true);
  objFrameCoin->SetActive(false);
  objFrameCoinPvp->SetActive(false);
  objObjCoinPvpLose->SetActive(!IsForReview());
  // What a bought retry would pay.
  const DailyChallengeData& data = *DailyChallengeData::Instance();
  // Read straight from the band, because `Gifts()` would still give the free list while `IsFree`
  // is set.
  const std::vector<GiftChallenge>& paid = data.dataChallenge[std::size_t(data.ID)].giftPayer;
  txtAddCoinLose->SetText(Plus(paid[kCoinGift].valueAdd));
  txtAddCoinPvpLose->SetText("+" + std::to_string(paid[kPvpCoinGift].valueAdd));
  if (DailyChallengeData::IsFree) DailyChallengeData::IsFree = false;
}

void FormResultChallengeDaily::_OnClickBuyIAP() {
  PlaySoundClick();
  // The form stays open until `OnCallbackSuccessBuyIAP` reloads the battle, so a purchase that is
  // not completed changes nothing here.
  if (CC_Interface::current) CC_Interface::current->PurchaseItem(IAP_Product::brw_challengechance1);
}

void FormResultChallengeDaily::OnCallbackSuccessBuyIAP() {
  // Cleared before the scene loads, so the new match finds the paid gifts in force.
  DailyChallengeData::IsFree = false;
  Load("GamePlay");
}

void FormResultChallengeDaily::_OnClickClose() {
  PlaySoundClick();
  Load("Menu");
}

}  // namespace brawlora
