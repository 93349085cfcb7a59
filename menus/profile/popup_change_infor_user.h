// The player's profile, opened from the PvP lobby: the avatar, nation and name on one tab, the PvP record on the other.
// A new name costs PvP coins, a price that doubles with every paid rename; members of the battle pass rename for free.
// The avatar and nation shown are those that the lobby holds, and its pickers answer to the lobby.
#pragma once

#include <string>

#include "foundation/ui/form_base.h"

namespace brawlora {

class Portrait;
class ProfileChooser;

class PopupChangeInforUser : public FormBase {
 public:
  /// The price of the first paid rename, and what the count of renames is stored under.
  int coinChangeNameFirst = 5;
  /// 1 and the number of paid renames.
  int countChangeName = 1;
  /// The price now.
  int coinNeedChangeName = 5;
  std::string keyCountChangeName = "keyCountChangeName";

  /// The lobby, whose choices of avatar and nation are shown. Without it the stored ones are.
  Ref<ProfileChooser> formPvp;
  /// A new name has been kept, for the lobby's own label.
  Signal<const std::string&> nameChanged;
  /// PvP coins have been spent, for the labels that show them.
  Signal<> coinPvpChanged;

  /// Shows the stored name and the lobby's avatar and nation. The lobby calls it again after a pick.
  void _Init();
  void Open() override;
  void Close() override;
  /// 0 for the profile, any other for the record.
  void _OnSelectTabs(int id);
  int GetCoinNeedChangeName() const;

  void _OnCheckEditName();
  void _OnConfirmChangeName();
  void _OnCancelChangeName();
  /// Keeps the typed name, and tells the lobby.
  void OnChangeNameEdited();

 private:
  void Build() override;
  /// The pickers answer to the lobby, which keeps the choice and shows it here.
  void _OnClickOpenAvatar();
  void _OnClickOpenNational();
  View ProfilePage();
  View RecordPage();
  View RenameConfirmation();
  void ShowPrice();
  void ShowRecord();
  Routine IEWarnName();

  Ref<TextInput> ipFieldName;
  Ref<Portrait> imgAvt;
  Ref<Image> imgNational;
  Ref<Label> txtNational;
  Ref<kit::TabsWidget> tabs_;
  Ref<GameObject> objInforUser;
  Ref<GameObject> objInforStatistics;
  Ref<GameObject> objWarningName;
  Ref<GameObject> objPopupChangeName;
  Ref<Label> txtCoinPvpNeedChange;
  Ref<Label> txtConfirmPrice;
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> txtPvpPoint, txtWinRate, txtMatchWon, txtUnlocked, txtStrongest, txtBattlePower;
  RoutineHandle warning_;
};

}  // namespace brawlora
