#include "modes/ape_planet/form_ape_planet.h"

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/utils.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/profile/popup_create_name.h"
#include "modes/ape_planet/item_ape_planet.h"
#include "modes/ape_planet/popup_play_ape_planet.h"
#include "online/leaderboards/form_leaderboard_ape.h"

namespace brawlora {

void FormApePlanet::Open() {
  FormBase::Open();
  Init();
  // With a name the raid-score board starts loading here; without one the first-name popup asks for it first.
  MenuManager& menu = *MenuManager::Instance();
  const auto loadBoard = [] { MenuManager::Instance()->formLeaderboardApe->OnGetLeaderboard(); };
  if (menu.popupCreateName->CheckCreateName(loadBoard)) loadBoard();
}

void FormApePlanet::Init() {
  EnsureBuilt();
  DataApePlanetMode& store = *DataApePlanetMode::Instance();
  dayCurrent = store.dayCurrent;
  for (std::size_t day = 0; day < arrItemApePlanet.size(); ++day) {
    arrItemApePlanet[day]->Init(int(day) == ToIndex(dayCurrent));
  }
  txtCoins->SetText(Utils::formatStringWithDot(VariableSystem::Coins.Get()));
  OnCheckPositionGrid();
}

void FormApePlanet::OnCheckPositionGrid() {
  placing_.Stop();
  placing_ = Run(IEPlaceStrip());
}

// The strip knows how far it can move once it has been laid out, which happens after the tick in which it opens.
Routine FormApePlanet::IEPlaceStrip() {
  const int weekday = ToIndex(dayCurrent);
  const float offset = weekday >= kFirstDayMoved ? weekday * kCardPitch - kFirstDayMoved * kCardPitch : 0;
  rect->ScrollTo(offset);
  co_await NextTick();
  rect->ScrollTo(offset);
}

void FormApePlanet::_OnClickOpenLeaderboard() {
  PlaySoundClick();
  MenuManager::Instance()->formLeaderboardApe->Open();
}

void FormApePlanet::_OnClickJoin() {
  PlaySoundClick();
  const ItemApePlanet& today = *arrItemApePlanet[std::size_t(ToIndex(dayCurrent))];
  DataApePlanetMode::Instance()->nameSkin = today.OnGetIdSkin();
  popupPlay->Init(today.OnGetIdSkin(), today.OnGetNameBoss(), today.OnGetTitleDay());
}

void FormApePlanet::_OnClickInfo(int day) {
  if (day < 0 || day >= std::ssize(arrItemApePlanet)) return;
  ItemApePlanet& card = *arrItemApePlanet[std::size_t(day)];
  if (day == ToIndex(dayCurrent)) {
    card._OnClickOpenInfor();
  } else {
    card._OnClickShowInforLock();
  }
}

}  // namespace brawlora
