/*
 * Fills the profile popup and carries a typed name through its check, its price and its storing.
 * Opening shows the name, the choices, the price and the record. The check button refuses a bad
 * name with a timed warning, ignores an unchanged one, stores it at once for a battle pass member,
 * and otherwise raises the confirmation. Confirming takes the coins and then stores the name. The
 * price is held in a field that ShowPrice sets and the confirmation charges, so the two must stay
 * in step.
 */
#include "menus/profile/popup_change_infor_user.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/services/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "foundation/data/enums.h"
#include "foundation/fighters/portrait.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"
#include "menus/profile/profile_chooser.h"
#include "online/logger/log_manager.h"

namespace brawlora {
namespace {

/// How long a name that will not do is shown with its warning before the kept one comes back.
constexpr float kWarningSeconds = 1.5f;
constexpr int kProfileTab = 0;

// Each league has its own count, stored under the key followed by the league's number, so
// reordering the leagues would attach old counts to the wrong ones.
int LeagueCount(const char* key, int league) { return Prefs().GetInt(key + std::to_string(league)); }

}  // namespace

void PopupChangeInforUser::_Init() {
  EnsureBuilt();
  PlaySoundClick();
  ipFieldName->SetText(Profile::Name());
  const int avatar = formPvp ? formPvp->IdAvt : Profile::Avatar();
  const int nation = Nations::Checked(formPvp ? formPvp->IdNational : Profile::Nation());
  imgAvt->SetLook(Profile::AvatarLook(avatar));
  imgNational->SetPicture(Nations::Flag(nation));
  kit::Words(Nations::Name(nation)).ShowOn(*txtNational);
}

// _Init comes first because it builds the widgets that the lines below dereference. The rest
// undoes what an earlier opening may have left: an open question, a warning, or input switched
// off.
void PopupChangeInforUser::Open() {
  _Init();
  FormBase::Open();
  objPopupChangeName->SetActive(false);
  objWarningName->SetActive(false);
  canvasGroup->interactable = true;
  tabs_->Select(kProfileTab);
  _OnSelectTabs(kProfileTab);
  ShowPrice();
  ShowRecord();
}

void PopupChangeInforUser::Close() { FormBase::Close(); }

void PopupChangeInforUser::_OnSelectTabs(int id) {
  objInforUser->SetActive(id == kProfileTab);
  objInforStatistics->SetActive(id != kProfileTab);
}

int PopupChangeInforUser::GetCoinNeedChangeName() const {
  // The price doubles without end, so it stops at the largest number a balance can hold rather than wrap round to a
  // price below zero.
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  // The count starts at 1, so a count of 1 means no doubling. With a first price of 5, a count of
  // 4 gives three doublings and a price of 40.
  const int doublings = std::clamp(countChangeName - 1, 0, 62);
  std::int64_t price = std::max(coinChangeNameFirst, 0);
  // Stopping at the limit keeps the product below twice kMost, well within 64 bits. From 5, 28
  // doublings give 1,342,177,280; the 29th passes the limit and is cut to it below.
  for (int i = 0; i < doublings && price < kMost; ++i) price *= 2;
  return static_cast<int>(std::min(price, kMost));
}

void PopupChangeInforUser::ShowPrice() {
  countChangeName = Prefs().GetInt(keyCountChangeName, 1);
  coinNeedChangeName = VariableSystem::IsVipBattlePass ? 0 : GetCoinNeedChangeName();
  if (coinNeedChangeName > 0) {
    txtCoinPvpNeedChange->SetText(std::to_string(coinNeedChangeName));
  } else {
    kit::Words(Key::Free).ShowOn(*txtCoinPvpNeedChange);
  }
  txtConfirmPrice->SetText(std::to_string(coinNeedChangeName));
}

void PopupChangeInforUser::ShowRecord() {
  int played = 0, won = 0;
  for (int league = 0; league < static_cast<int>(kEnumCount<LuagueType>); ++league) {
    played += LeagueCount(KeyData::keyCountMatchLeague, league);
    won += LeagueCount(KeyData::keyCountMatchWinLeague, league);
  }
  // No result is taken from these two calls, so they matter only for what they leave behind. Keep
  // them ahead of the labels for the hero count and the strongest hero.
  VariableSystem::GetCountHeroesUnlocked();
  VariableSystem::GetStrongestHeroBP();
  txtPvpPoint->SetText(std::to_string(static_cast<std::int64_t>(std::max(0.0, double(VariableSystem::PointPvp)))));
  // The fraction is dropped, so 2 wins in 3 matches show as 66 %. With no match played it shows 0
  // rather than dividing by zero.
  txtWinRate->SetText(std::to_string(played > 0 ? static_cast<int>(100.0 * won / played) : 0) + " %");
  txtMatchWon->SetText(std::to_string(won) + " / " + std::to_string(played));
  txtUnlocked->SetText(std::to_string(VariableSystem::CountHeroUnlocked) + "/" +
                       std::to_string(Profile::AvatarCount()));
  txtStrongest->SetText(VariableSystem::NameHeroStrongest.Get());
  txtBattlePower->SetText(std::to_string(VariableSystem::StrongestHeroBP.Get()));
}

void PopupChangeInforUser::_OnCheckEditName() {
  PlaySoundClick();
  const std::string& typed = ipFieldName->Text();
  // An empty name is refused here too, before it can be paid for.
  if (typed.empty() || Profile::HasSpecialCharacter(typed)) {
    // An earlier warning still running would put the name back and hide this one too soon, so it
    // is stopped first.
    warning_.Stop();
    warning_ = Run(IEWarnName());
    return;
  }
  // Leaving here keeps the player from paying for the name they already have.
  if (typed == Profile::Name()) return;
  if (!VariableSystem::IsVipBattlePass) {
    objPopupChangeName->SetActive(true);
    return;
  }
  // The count of renames is left alone on this path, so free renames do not raise the price that
  // is due once the pass is gone.
  OnChangeNameEdited();
  Close();
}

// Input is off while the warning shows, so the refused text cannot be edited or sent again before
// the stored name replaces it.
Routine PopupChangeInforUser::IEWarnName() {
  objWarningName->SetActive(true);
  canvasGroup->interactable = false;
  co_await Seconds(kWarningSeconds);
  ipFieldName->SetText(Profile::Name());
  objWarningName->SetActive(false);
  canvasGroup->interactable = true;
}

void PopupChangeInforUser::_OnConfirmChangeName() {
  PlaySoundClick();
  if (VariableSystem::CoinPvp.Get() < coinNeedChangeName) {
    const MenuManager* menu = MenuManager::Instance();
    if (GameObject* notice = menu ? menu->objPopupNoCoinPvp.Get() : nullptr) {
      notice->SetActive(true);
    } else {
      kit::Toast(Key::NotEnoughCoinPvp);
    }
    // Only the question closes here. The typed name stays in the field, and neither the coins nor
    // the count has changed.
    objPopupChangeName->SetActive(false);
    return;
  }
  VariableSystem::CoinPvp = VariableSystem::CoinPvp.Get() - coinNeedChangeName;
  coinPvpChanged.Emit();
  LogManager::LogResource("sink", "changename", "", "coinpvp", coinNeedChangeName, VariableSystem::LevelMax.Get());
  objPopupChangeName->SetActive(false);

  // The count goes up before the price is worked out again, so after paying 5 at a count of 1 the
  // next rename costs 10.
  ++countChangeName;
  coinNeedChangeName = GetCoinNeedChangeName();
  txtCoinPvpNeedChange->SetText("-" + std::to_string(coinNeedChangeName));
  txtConfirmPrice->SetText(std::to_string(coinNeedChangeName));
  Prefs().SetInt(keyCountChangeName, countChangeName);
  OnChangeNameEdited();
}

void PopupChangeInforUser::_OnCancelChangeName() {
  ipFieldName->SetText(Profile::Name());
  objPopupChangeName->SetActive(false);
  PlaySoundClick();
}

void PopupChangeInforUser::_OnClickOpenAvatar() {
  if (formPvp) formPvp->_OnClickOpenAvatar();
}

void PopupChangeInforUser::_OnClickOpenNational() {
  if (formPvp) formPvp->_OnClickOpenNational();
}

void PopupChangeInforUser::OnChangeNameEdited() {
  // A copy, so that the name sent to the listeners stays the same even if one of them sets the
  // field.
  const std::string name = ipFieldName->Text();
  Prefs().SetString(KeyData::keyNamePlayer, name);
  nameChanged.Emit(name);
}

}  // namespace brawlora
