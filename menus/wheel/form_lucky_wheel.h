// The lucky wheel's screen. It holds the wheel and its spin controller, and stays open while the wheel turns.
#pragma once

#include "foundation/ui/form_base.h"

namespace engine {
class AudioSource;
}

namespace brawlora {

namespace Zorb::MiniGames {
class MiniGame_Controller;
class PrizeWheel;
}  // namespace Zorb::MiniGames

namespace wheel_art {
class Rim;
}

class FormLuckyWheel : public FormBase {
 public:
  Ref<Zorb::MiniGames::MiniGame_Controller> miniGame_Controller;
  Ref<Zorb::MiniGames::PrizeWheel> prizeWheel;

  void Open() override;
  /// Refused while the wheel turns.
  void Close() override;
  void UpdateTxtCoin();
  bool IsSpinning() const;

  /// The spin buttons.
  void _OnClickWatchAds();
  void StartSpinning();
  void AllowPayRound();
  void AllowRoundVip();

 private:
  void Build() override;
  View Wheel();
  View SpinButtons();
  /// Fills the slices from the rewards table.
  Views Slices(float radius);

  Ref<Label> txtCoin;
  Ref<wheel_art::Rim> rim_;
  Ref<AudioSource> pegSound_;
};

}  // namespace brawlora
