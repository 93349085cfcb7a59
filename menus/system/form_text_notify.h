// The battle's big banners: the call to fight as a match begins, the win and the loss as it ends, and the floor of the
// power challenge. The match driver opens one, waits, and closes it.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormTextNotify : public FormBase {
 public:
  enum Shown { kFight, kWin, kLose, kStage };

  Ref<GameObject> tweenImgFight, tweenImgWin, tweenImgLose;
  Ref<Label> tweenTxtStage;
  /// The banner shown last.
  int id = kFight;

  /// Shows one banner: `kFight`, `kWin` and `kLose` (each with its sound but the first), or `kStage` with the
  /// floor of the power challenge. Any other value shows nothing.
  void _Init(int idShow);
  /// Fades the banner out, then closes.
  void OnClose();
  void Close() override;

 private:
  void Build() override;
  /// Slams a banner in: large and faint, then at its size with a jolt.
  void SlamIn(GameObject& banner);
  GameObject* Banner(int shown) const;
};

}  // namespace brawlora
