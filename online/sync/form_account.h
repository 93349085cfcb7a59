// The account screen of the user-record sync. When the server and the device both hold progress, the player chooses
// which one stays: the server's copy replaces the device's, or the device's is uploaded over the server's. A cover
// stops touches while that request runs, and it goes however the request ends.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormAccount : public FormBase {
 public:
  /// The choice between the server's copy and the device's.
  Ref<GameObject> objPopupNotify;
  Ref<GameObject> objLoading;

  /// Opens on the choice.
  void Open() override;
  void Close() override;

  void _OnClickChooseServer();
  void _OnClickChooseLocal();
  /// The answer of the existence check: with a record on the server the player chooses; without one the device's
  /// record is uploaded.
  void OnCheckUserExist(bool isSuccess, bool isExist);
  void OnGetUserData();
  void OnSaveUserData();

 private:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The choice, the cover, or neither: then the screen says that the progress is in step.
  void Show(bool choice, bool loading);
  /// The cover goes, and the choice with it unless the player has to choose again.
  Callback HideLoadingAtEnd();

  Ref<GameObject> objDone_;
};

}  // namespace brawlora
