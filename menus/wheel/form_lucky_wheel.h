// The lucky wheel's screen. It holds the wheel and its controller, and stays open while the wheel turns.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

namespace Zorb::MiniGames {
class MiniGame_Controller;
class PrizeWheel;
}  // namespace Zorb::MiniGames

class FormLuckyWheel : public FormBase {
 public:
  Ref<Zorb::MiniGames::MiniGame_Controller> miniGame_Controller;
  Ref<Zorb::MiniGames::PrizeWheel> prizeWheel;

  void Open() override;
  void Close() override;
  void UpdateTxtCoin();

 private:
  void Build() override;
  View Wheel();
  View SpinButtons();
  void _OnClickWatchAds();
  void StartSpinning();
  void AllowPayRound();

  Ref<Label> txtCoin;
};

}  // namespace brawlora
