/*
 * Turns a weekday, a skin or a difficulty into its words or its roster entry by plain array
 * lookup. The order of each array is therefore part of its meaning and must follow the enum or
 * roster rows that index it.
 */
#include "modes/ape_planet/ape_look.h"

#include <algorithm>
#include <array>

#include "foundation/core/utils.h"

namespace brawlora::ape {
namespace {

constexpr std::array kDayTitles{Key::Monday, Key::Tuesday,  Key::Wednesday, Key::Thursday,
                                Key::Friday, Key::Saturday, Key::Sunday};
/// By the giant's skin, which is the roster's row of apes.
constexpr std::array kTales{Key::InforBrownApe,  Key::InforBlackApe, Key::InforZephranApe, Key::InforOldApe,
                            Key::InforGoldenApe, Key::InforBlueApe,  Key::InforWhiteAp};
constexpr std::array kDifficulties{Key::Normal, Key::Hard, Key::Hell};

}  // namespace

Key DayTitle(DayOfWeekApe day) { return kDayTitles[std::size_t(ToIndex(day))]; }

// Out-of-range skins fall back to the nearest tale: -1 gives the first and 9 the last.
Key Tale(int skin) { return kTales[std::size_t(std::clamp(skin, 0, int(kTales.size()) - 1))]; }

const RosterEntry& Boss(DayOfWeekApe day) {
  const DataApePlanetMode& store = *DataApePlanetMode::Instance();
  return Roster::Get().Ape(Utils::GetInt(store.dataApeMode[std::size_t(ToIndex(day))].nameSkin));
}

Key DifficultyName(ModeApe mode) { return kDifficulties[std::size_t(ToIndex(mode))]; }

}  // namespace brawlora::ape
