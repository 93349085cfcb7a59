// The touches that take a player from the main menu to a screen, for the tests that need to get there the way a player
// does. Each is a script for `PlayTest::Play` that ends once the screen has settled.
#pragma once

namespace brawlora {

/// The PvP lobby, by the play button and the mode list.
inline constexpr const char* kToThePvpLobby = R"(tap FormMenu/_OnClickPlay
                                                 until FormSelectMode
                                                 tap FormSelectMode/_OnClickPvp
                                                 until FormPvP)";

/// The soul manager, then its deals tab.
inline constexpr const char* kToTheDailyDeals = R"(tap FormMenu/_OnClickOpenSoulManager
                                                   until FormSoulManager
                                                   wait 0.6
                                                   tap FormSoulManager/OnSelectTab:1
                                                   until FormDailyDeals
                                                   wait 0.6)";

/// A new player's first calendar, which opens by itself: its gift of the day, a hero, taken and the calendar left.
inline constexpr const char* kTakeTheFirstCalendarGift = R"(until FormDailyGift/GetGift
                                                             tap FormDailyGift/GetGift
                                                             until PopupGiftHero/Close
                                                             tap PopupGiftHero/Close
                                                             until FormDailyGift/Close
                                                             tap FormDailyGift/Close
                                                             wait 1)";

}  // namespace brawlora
