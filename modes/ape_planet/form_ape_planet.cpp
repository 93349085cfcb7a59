#include "modes/ape_planet/form_ape_planet.h"

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/utils.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/decoration.h"
#include "modes/ape_planet/item_ape_planet.h"
#include "modes/ape_planet/popup_play_ape_planet.h"

namespace brawlora {
namespace {

constexpr float kNoticeSeconds = 1.5f;

}  // namespace

void FormApePlanet::Open() {
  FormBase::Open();
  Init();
  // With a name the raid-score board would start loading here, and without one the first-name popup would open: both
  // come with the boards and the profile popups.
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
  // The raid-score board comes with the boards.
  kit::Toast(Key::ComingSoon, kNoticeSeconds);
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
