// The rating popup of the battle scene, which the win screen offers now and then: five stars, of which a tap lights
// as many as it chose and answers at once. Five stars lead on to the store's review; fewer, or "No, thanks", only
// close it. Any answer is remembered, and the popup is never offered again.
#pragma once

#include <array>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormRate : public FormBase {
 public:
  /// In the game's store: 1 once the player has answered.
  static constexpr const char* kRatedKey = "rated";
  static constexpr int kStars = 5;

  /// The lit face of each star.
  std::array<Ref<GameObject>, kStars> objStars;
  /// 1 to 5 once a star has been chosen, else 0.
  int rate = 0;
  Ref<GameObject> objThankRate;
  /// Gives way to the thanks.
  Ref<GameObject> objNoThanks;

  static bool IsRated();

  void Open() override;
  /// Lights the stars up to `id` (0 to 4).
  void CheckRate(int id);
  /// The end of a press on the popup: it answers with the stars chosen by then.
  void OnPointerUp();
  void OnClickRate(bool isGetGift);

  void _OnClickStar(int id);
  void _OnClickNoThanks();

 private:
  void Build() override;
  /// Shows the thanks for a moment before the popup goes.
  void Thank();
};

}  // namespace brawlora
