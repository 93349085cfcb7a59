/*
 * Turns a hero's table row and level into what the screens show. `LookOf` supplies the rank's
 * entry for both the colour and the power ratio. `StatsOf` works out the stats, which `TextsOf`
 * formats and `BasePower` weighs; `ShownPower` then adds the breakthrough factor. The functions
 * change nothing, so they can be called in any order.
 */
#include "modes/heroes/hero_numbers.h"

#include <algorithm>
#include <array>

#include "engine/core/math.h"
#include "foundation/core/named_enum.h"
#include "foundation/data/data_ingame.h"
#include "foundation/data/tables.h"
#include "foundation/player/variable_system.h"

namespace brawlora::heroes {
namespace {

// Weights of the power sum: 1000 health and 100 attack give 3000 + 5000 = 8000 before the rank's
// ratio.
constexpr double kPowerPerHealth = 3;
constexpr double kPowerPerAttack = 50;
constexpr float kSpeedPerLevel = 0.125f;
constexpr float kSpeedShownPerUnit = 1000;
/// The hero whose rank reads one step beyond the highest.
constexpr HeroID kBeyondHero = 90;

constexpr const char* kSpecial = "( Special )";
constexpr const char* kSuperSpecial = "( Super Special )";
constexpr const char* kSuperLimited = " ( Super Limited )";
constexpr const char* kSuperSpecialLimited = " ( Super Special Limited )";
constexpr const char* kBeyond = " ( Beyond )";

/// By `RankID`. The "++" ranks have no multiplier of their own and read the first; there is no damage step 9.
constexpr std::array<RankLook, 26> kLooks{{
    /* E */ {0, 0, 0, ""},
    /* D */ {2, 1, 0, ""},
    /* C */ {4, 2, 1, ""},
    /* B */ {6, 3, 1, ""},
    /* A */ {8, 4, 1, ""},
    /* S */ {10, 5, 2, kSpecial},
    /* SS */ {12, 6, 4, kSuperSpecial},
    /* U */ {14, 7, 6, "( Ultimate )"},
    /* L */ {15, 8, 7, "( Limited )"},
    /* SL */ {16, 10, 3, kSuperLimited},
    /* A1 */ {9, 4, 1, ""},
    /* B1 */ {7, 3, 1, ""},
    /* C1 */ {5, 2, 1, ""},
    /* S1 */ {11, 5, 2, kSpecial},
    /* SS1 */ {13, 6, 4, kSuperSpecial},
    /* B2 */ {0, 3, 1, ""},
    /* E1 */ {1, 0, 0, ""},
    /* S2 */ {0, 5, 2, kSpecial},
    /* A2 */ {0, 4, 1, ""},
    /* D1 */ {3, 1, 0, ""},
    /* SL2 */ {0, 10, 3, kSuperLimited},
    /* SL1 */ {17, 10, 3, kSuperLimited},
    /* SSL */ {18, 10, 3, kSuperSpecialLimited},
    /* SSL1 */ {19, 10, 3, kSuperSpecialLimited},
    /* BE */ {19, 10, 8, kBeyond},
    /* BE1 */ {19, 10, 8, kBeyond},
}};

/// Common, bronze-green, blue, gold, violet, pink, red, ember and the pale glow of the beyond ranks.
constexpr std::array kRankColours{Color::Hex(0xA6A9C4), Color::Hex(0x62DB62), Color::Hex(0x3F9BFF),
                                  Color::Hex(0xFFC531), Color::Hex(0xC655FF), Color::Hex(0xFF62BE),
                                  Color::Hex(0xFF4550), Color::Hex(0xFF8A3C), Color::Hex(0xE4FBFF)};

}  // namespace

// A rank outside the table, a negative one included, reads as the first entry, so the reference
// returned is always valid.
const RankLook& LookOf(RankID rank) {
  const auto index = static_cast<std::size_t>(rank);
  return index < kLooks.size() ? kLooks[index] : kLooks.front();
}

// Needs no check of its own as long as each `colourEntry` in `kLooks` is a row of `kRankColours`,
// now 0 to 8.
Color RankColour(RankID rank) { return kRankColours[static_cast<std::size_t>(LookOf(rank).colourEntry)]; }

// The digit in the rank's name becomes plus signs: A1 reads "A+" and B2 reads "B++". A name with
// neither digit is returned as it is.
std::string RankText(RankID rank, HeroID id) {
  if (id == kBeyondHero) return "BE+++";
  std::string text(NameOf(rank));
  if (const auto one = text.find('1'); one != std::string::npos) return text.replace(one, 1, "+");
  if (const auto two = text.find('2'); two != std::string::npos) return text.replace(two, 1, "++");
  return text;
}

// Health and attack grow with no cap, while KI and speed stop at their maximum. `std::clamp` needs
// its bounds in order, so a maximum below the base value is replaced by the base. A speed of 3 at
// level 8 gives 3 + 8 × 0.125 = 4, shown as 4000; with a maximum of 3.5 it shows 3500.
HeroStats StatsOf(const CharacterData& hero) {
  const auto level = static_cast<float>(hero.level);
  return {
      .health = hero.maxHp + static_cast<double>(hero.level) * hero.factorIncHealth,
      .attack = hero.damage + static_cast<double>(hero.level) * hero.factorIncDame,
      .ki = std::clamp(hero.ki + static_cast<float>(hero.factorIncKI) * level, hero.ki, std::max(hero.ki, hero.maxKi)),
      .speed =
          std::clamp(hero.moveSpeed + kSpeedPerLevel * level, hero.moveSpeed, std::max(hero.moveSpeed, hero.maxSpeed)) *
          kSpeedShownPerUnit,
  };
}

StatTexts TextsOf(const CharacterData& hero) {
  const HeroStats stats = StatsOf(hero);
  return {fmt::format("{}", stats.health), fmt::format("{}", stats.attack), fmt::format("{:g}", stats.ki),
          fmt::format("{}", std::lround(stats.speed))};
}

double BasePower(const CharacterData& hero) {
  const HeroStats stats = StatsOf(hero);
  // Keeps the index inside the ratio table: a rank that points past its end takes the last ratio.
  const int ratio =
      std::clamp(LookOf(hero.rank).ratioIndex, 0, static_cast<int>(VariableSystem::lstRatioBP.size()) - 1);
  return (kPowerPerHealth * stats.health + kPowerPerAttack * stats.attack) * VariableSystem::lstRatioBP[ratio];
}

// Step 0 has no factor and skips the table. The fraction is cut only once, after the factor, so
// 1000.9 shows as 1000.
int ShownPower(const CharacterData& hero) {
  double power = BasePower(hero);
  if (hero.indexBreakthrough > 0) power *= Tables::Ingame().BreakThroughAt(hero.indexBreakthrough).factorBP;
  return TruncateToInt(power);
}

// At half price 101 coins become 50.5 and then 50, while 103 become 51.5 and then 52.
int LevelUpPrice(const CharacterData& hero, bool halfPrice) {
  return halfPrice ? RoundToInt(hero.coinUpgrade * 0.5) : hero.coinUpgrade;
}

}  // namespace brawlora::heroes
