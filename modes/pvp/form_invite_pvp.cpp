/*
 * Shows an invitation for one league and closes it when the countdown ends. Init sets the time and
 * the league before opening, and Open starts the routine that counts down. Accepting stops that
 * routine, closes the listed screens and passes the league to the PvP form.
 */
#include "modes/pvp/form_invite_pvp.h"

#include <algorithm>

#include "engine/draw/outline.h"
#include "engine/draw/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/localization/localize.h"
#include "menus/menu_manager.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/leagues.h"

namespace brawlora {

void FormInvitePvp::Init(int idLeague) {
  EnsureBuilt();
  time = kSeconds;
  txtTime->SetText(std::to_string(kSeconds));
  // An id out of range is moved to the nearest league: -1 becomes 0.
  IdLeague = std::clamp(idLeague, 0, int(Leagues::All().size()) - 1);
  txtLeague->SetText(Localize(Leagues::Name(Leagues::All()[std::size_t(IdLeague)].luagueType)));
  imgLeague->SetPicture(Picture("icons/league_" + std::to_string(IdLeague)));
  Open();
}

void FormInvitePvp::Open() {
  FormBase::Open();
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->outline && menu->outline->IsEnabled()) {
    menu->outline->SetEnabled(false);
  }
  StartShow();
}

void FormInvitePvp::StartShow() {
  isStarting = true;
  // Two countdowns at once would take two seconds off `time` for each one that passes.
  countdown_.Stop();
  countdown_ = Run(IEShowInvite());
}

Routine FormInvitePvp::IEShowInvite() {
  if (!isStarting) {
    Close();
    co_return;
  }
  while (time > 0) {
    // Lowered before the wait, so 29 shows at once and 0 stays for the last second; the whole
    // still lasts 30 s.
    --time;
    txtTime->SetText(std::to_string(time));
    co_await Seconds(1);
  }
  Close();
}

void FormInvitePvp::_OnClickAccept() {
  PlaySoundClick();
  countdown_.Stop();
  CheckerFormOpened();
  MenuManager::Instance()->formPvp->SetInitLeagueAuto(IdLeague);
  Close();
}

void FormInvitePvp::CheckerFormOpened() {
  for (const Ref<FormBase>& screen : arrFormbaseChecker) {
    if (screen && screen->isOpened) screen->Close();
  }
}

}  // namespace brawlora
