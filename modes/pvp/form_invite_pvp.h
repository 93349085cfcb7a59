// A challenge from a made-up player, which stands for half a minute. Accepting it leads straight to the hero pick.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormInvitePvp : public FormBase {
 public:
  int IdLeague = 0;

  void Init(int idLeague);
  void Open() override;
  /// Lets the countdown run on from where it stands.
  void StartShow();

 private:
  void Build() override;
  Routine IEShowInvite();
  void _OnClickAccept();
  void CheckerFormOpened();

  int time = 0;
  RoutineHandle countdown_;
  Ref<Label> txtTime;
  Ref<Label> txtLeague;
  Ref<Image> imgLeague;
};

}  // namespace brawlora
