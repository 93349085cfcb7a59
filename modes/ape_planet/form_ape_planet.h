// The ape planet's screen in the menu: the week's seven giants on a strip of cards, today's open and roaring, the
// player's coins, and the way to the entry popup. The strip is placed so that today's card is in view.
#pragma once

#include <array>

#include "foundation/ui/form_base.h"
#include "modes/ape_planet/data_ape_planet_mode.h"

namespace brawlora {

class ItemApePlanet;
class PopupPlayApePlanet;

class FormApePlanet : public FormBase {
 public:
  /// The strip moves one card's width a day from Thursday on, so that Sunday's card is as far in as Wednesday's.
  static constexpr float kCardPitch = 300;
  static constexpr int kFirstDayMoved = 3;

  Ref<Label> txtCoins;
  DayOfWeekApe dayCurrent{};
  /// Monday first.
  std::array<Ref<ItemApePlanet>, 7> arrItemApePlanet;
  /// The card strip.
  Ref<ScrollView> rect;
  Ref<PopupPlayApePlanet> popupPlay;

  void Open() override;
  void Init();
  /// Places the strip from its home position, however often the screen is shown.
  void OnCheckPositionGrid();
  void _OnClickOpenLeaderboard();
  void _OnClickJoin();
  /// A card's info button: the tale of today's giant, or when a locked day comes.
  void _OnClickInfo(int day);

 private:
  void Build() override;
  View Card(int day);
  Routine IEPlaceStrip();

  RoutineHandle placing_;
};

}  // namespace brawlora
