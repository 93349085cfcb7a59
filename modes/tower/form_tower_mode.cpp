#include "modes/tower/form_tower_mode.h"

#include <fmt/core.h>

#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/profile/popup_create_name.h"
#include "modes/select/form_select_hero_story.h"
#include "modes/select/form_select_mode.h"
#include "modes/select/hero_looks.h"
#include "modes/tower/data_tower_mode.h"
#include "modes/tower/popup_ready_fight_pc_mode.h"
#include "online/leaderboards/form_leaderboard_power_mode.h"
#include "online/store/cc_iap.h"

namespace brawlora {
namespace {

/// The first join of a day is free, the next two are bought, and then the tower waits for tomorrow.
constexpr int kJoinsADay = 3;
/// A run resumes from here or above with the continue popup.
constexpr int kFirstResumedFloor = 10;
/// The hero shown for a leader whose hero this game does not know.
constexpr HeroID kUnknownLeaderHero = 6;

MenuManager& Menu() { return *MenuManager::Instance(); }

/// The product that buys the join after `joinsUsed` joins, if one can be bought.
std::optional<IAP_Product> JoinProduct(int joinsUsed) {
  if (joinsUsed == 1) return IAP_Product::brw_challengechance1;
  if (joinsUsed == 2) return IAP_Product::brw_challengechance2;
  return std::nullopt;
}

std::string StageText(int floor) { return fmt::format("{} {}", Localize(Key::Stage), floor); }

}  // namespace

void FormTowerMode::Open() {
  EnsureBuilt();
  DataTowerMode::Instance()->_Init(true);
  FormBase::Open();
  // For a player with a name the stage board starts loading here, while hidden, and lends this screen its leader.
  if (!IsForReview() && CheckCreateName()) LoadStageBoard();
  VariableSystem::GetStrongestHeroBP();
  _Init();
}

bool FormTowerMode::CheckCreateName() {
  if (!Prefs().GetString(KeyData::keyNamePlayer).empty()) return true;
  // Once named, the player sees the board that the name now stands on.
  const Ref<FormTowerMode> self = this;
  MenuManager::Instance()->popupCreateName->CheckCreateName([self] {
    if (self) self->LoadStageBoard();
  });
  return false;
}

void FormTowerMode::LoadStageBoard() {
  FormLeaderboardPowerMode* board = MenuManager::Instance()->formLeaderboardPowerMode.Get();
  board->txtName = txtNameBestPlayer;
  board->txtStage = txtHighestStageBest;
  board->leaderHeroFound.Disconnect(*this);
  board->leaderHeroFound.Connect(*this, [this](HeroID hero) { SetAnimHeroTop(hero); });
  board->leaderFound.Disconnect(*this);
  board->leaderFound.Connect(*this, [this] {
    objNoLeader->SetActive(false);
    objLeaderInfo->SetActive(true);
  });
  board->OnGetLeaderboard();
}

void FormTowerMode::_Init() {
  txtRules->SetText(Localize(IsForReview() ? Key::RulesForReview : Key::Rules));
  const bool review = IsForReview();
  objLeaderboard->SetActive(!review);
  objPopupLeft->SetActive(!review);
  txtTitleMode->SetText(review ? std::string("BRAWLORA") : Localize(Key::PowerChallenge));

  isCanPlay = VariableSystem::IsCanPlayPowerMode;
  const int joinsUsed = VariableSystem::IndexJoinPowerMode;
  std::string joinText = Localize(Key::JoinChallenge);
  Tone look = Tone::Primary;
  if (!isCanPlay || joinsUsed >= kJoinsADay) {
    joinText = Localize(Key::ComebackTomorrow);
    look = Tone::Disabled;
  } else if (const std::optional<IAP_Product> product = JoinProduct(joinsUsed)) {
    // The price of the join on sale goes on the button's second line.
    joinText = Localize(Key::TryAgain);
    if (CC_IAP* store = CC_IAP::current.Get()) joinText += "\n" + store->Localized(NameOf(*product));
    look = Tone::Purchase;
  }
  txtJoinChallenge->SetText(joinText);
  imgBtn->tone = look;
  txtStageSaved->SetText(StageText(VariableSystem::IndexFloorSaved));
}

void FormTowerMode::_OnClickOpenLeaderboard() {
  PlaySoundClick();
  MenuManager::Instance()->formLeaderboardPowerMode->Open();
}

void FormTowerMode::_OnClickJoinNow() {
  PlaySoundClick();
  if (!VariableSystem::IsCanPlayPowerMode) return;
  const int joinsUsed = VariableSystem::IndexJoinPowerMode;
  if (joinsUsed == 0) {
    OnJoinPlay();
  } else if (const std::optional<IAP_Product> product = JoinProduct(joinsUsed)) {
    if (CC_Interface* facade = CC_Interface::current.Get()) facade->PurchaseItem(*product);
  }
}

void FormTowerMode::OnJoinPlay() {
  DataTowerMode& tower = *DataTowerMode::Instance();
  const int floor = tower.floorCurrent;
  tower.lvCheckShowItem = 0;
  tower.step = 1;
  // Every run draws from a full pool, whether it starts at floor 1 or resumes higher up.
  RestoreArrProbs();
  if (floor < kFirstResumedFloor) {
    tower.floorCurrent = 1;
    VariableSystem::IndexFloorPowerChallenge = 1;
    tower._Init(true);
    Menu().formSelectHeroStory->Open();
    Close();
  } else {
    popupReady->_Init();
  }
  if (IsForReview()) return;
  VariableSystem::IndexJoinPowerMode = VariableSystem::IndexJoinPowerMode + 1;
  if (VariableSystem::IndexJoinPowerMode >= kJoinsADay) VariableSystem::IsCanPlayPowerMode = false;
  if (isOpened && !IsClosing()) _Init();
}

void FormTowerMode::RestoreArrProbs() {
  DataTowerMode& tower = *DataTowerMode::Instance();
  const std::vector<ItemPCModeData>& rows = IsForReview() ? tower.arrItemsDataReview : tower.arrItemsData;
  tower.lstItems.clear();
  for (std::size_t i = 0; i < tower.arrProps.size(); ++i) {
    tower.arrProps[i] = tower.arrProbsBase[i];
    tower.lstItems.push_back(rows[i]);
  }
}

void FormTowerMode::SetAnimHeroTop(int id) {
  const bool known = id >= 0 && id < std::ssize(DataCache::arrCharData);
  SetActiveHero(known ? id : kUnknownLeaderHero);
}

void FormTowerMode::SetActiveHero(HeroID id) {
  EnsureBuilt();
  // One figure takes each new look, so a leader's hero never stands beside the one before.
  figureHeroTop->SetLook(HeroLook(id).look);
  figureHeroTop->color = HeroTint(id);
  objLeaderFigure->SetActive(true);
  objUnknownLeader->SetActive(false);
}

void FormTowerMode::_OnClickBack() {
  PlaySoundClick();
  Close();
}

void FormTowerMode::Close() {
  MenuManager* menu = MenuManager::Instance();
  if (menu && !(menu->formSelectMode && menu->formSelectMode->isOpened)) menu->formMenu->SetEnableOutline(true);
  FormBase::Close();
}

}  // namespace brawlora
