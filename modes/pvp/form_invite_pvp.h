// A challenge from a made-up player, which stands for half a minute. Accepting it closes the menu's pages and leads
// through the lobby straight to the hero pick of the invitation's league.
#pragma once

#include <vector>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormInvitePvp : public FormBase {
 public:
  /// How long the challenge stands.
  static constexpr int kSeconds = 30;

  int IdLeague = 0;
  /// The countdown may run.
  bool isStarting = false;
  int time = 0;
  /// The screens that accepting closes.
  std::vector<Ref<FormBase>> arrFormbaseChecker;

  void Init(int idLeague);
  void Open() override;
  /// Lets the countdown run on from where it stands.
  void StartShow();
  void _OnClickAccept();

 private:
  friend struct PvpLobbyProbe;

  void Build() override;
  Routine IEShowInvite();
  void CheckerFormOpened();

  RoutineHandle countdown_;
  Ref<Label> txtTime;
  Ref<Label> txtLeague;
  Ref<Image> imgLeague;
};

}  // namespace brawlora
