#include "battle/hud/countdown.h"

#include "battle/match/game_manager.h"
#include "foundation/ui/kit.h"
#include "modes/tower/popup_select_item.h"

namespace brawlora {

View Countdown::Build() {
  const View view = Stack({kit::Glow(420), kit::Text("3", theme::kDisplay.Sized(180))}).With<Countdown>();
  return view.Bind(view.Object().Get<Countdown>()->txtCountDown).Pin(Anchor::Center);
}

void Countdown::OnCountDown() {
  StopAllRoutines();
  Run(Count());
}

Routine Countdown::Count() {
  constexpr int kFrom = 3;
  for (int left = kFrom; left > 0; --left) {
    txtCountDown->SetText(std::to_string(left));
    txtCountDown->Owner().scale = Vec2(1.6f);
    Tween::Scale(txtCountDown->Owner(), 1, 0.3f).Ease(Ease::OutBack);
    co_await Seconds(1);
  }
  GameManager& game = *GameManager::Instance();
  // Over the tower's item picker it is the picker's fight button that starts the match. The count goes all the same:
  // a "1" left standing would hang over the whole floor.
  if (!game.popupSelectItem->isOpened) game.StartClock();
  SetActive(false);
}

}  // namespace brawlora
