/*
 * Checks the hero numbers on heroes built by hand: rank texts, power, stats by level, level-up
 * prices and breakthrough factors. The Hero() builder supplies round base values, so that expected
 * figures can be worked out on paper, and the two breakthrough tests take their factor from the
 * game's own tables instead of repeating it.
 */
#include <gtest/gtest.h>

#include "foundation/data/tables.h"
#include "modes/heroes/form_hero.h"
#include "modes/heroes/hero_numbers.h"

namespace brawlora {
namespace {

using namespace heroes;

CharacterData Hero(RankID rank, int level = 0) {
  CharacterData hero;
  hero.rank = rank;
  hero.maxHp = 1000;
  hero.factorIncHealth = 100;
  hero.damage = 20;
  hero.factorIncDame = 2;
  hero.level = level;
  hero.levelMax = 40;
  return hero;
}

// The text depends on the hero as well as the rank: BE1 reads BE+ for hero 3 but BE+++ for hero
// 90.
TEST(HeroRanks, ReadWithPlusSignsAndOneHeroBeyondTheRest) {
  const struct {
    RankID rank;
    HeroID id;
    const char* text;
  } cases[] = {{RankID::E, 0, "E"},       {RankID::S1, 3, "S+"},   {RankID::SL2, 3, "SL++"},
               {RankID::SSL1, 3, "SSL+"}, {RankID::BE1, 3, "BE+"}, {RankID::BE1, 90, "BE+++"}};
  for (const auto& c : cases) EXPECT_EQ(RankText(c.rank, c.id), c.text) << NameOf(c.rank);
}

TEST(HeroRanks, TheHighestAndTheDoublePlusRanksShareMultipliers) {
  // (3 x 1000 + 50 x 20) = 4000 before the rank's multiplier.
  EXPECT_DOUBLE_EQ(BasePower(Hero(RankID::E)), 4000);
  EXPECT_NEAR(BasePower(Hero(RankID::BE1)), 4000 * 1.5, 1e-3);
  EXPECT_NEAR(BasePower(Hero(RankID::SSL)), 4000 * 1.5, 1e-3);
  EXPECT_DOUBLE_EQ(BasePower(Hero(RankID::B2)), 4000);
  EXPECT_NEAR(BasePower(Hero(RankID::S1)), 4000 * 1.275, 1e-3);
  // Damage steps skip 9: the limited ranks above L all grow by 10.
  EXPECT_EQ(LookOf(RankID::L).damageStep, 8);
  EXPECT_EQ(LookOf(RankID::SL).damageStep, 10);
  EXPECT_EQ(LookOf(RankID::S2).damageStep, 5);
}

// At level 10 ki would be 160 + 10 x 3 = 190 and is cut to 180, and speed stops at 8, shown a
// thousandfold.
TEST(HeroStats, GrowWithLevelWithinTheirCaps) {
  CharacterData hero = Hero(RankID::E, 10);
  hero.ki = 160;
  hero.maxKi = 180;
  hero.factorIncKI = 3;
  hero.moveSpeed = 7.5f;
  hero.maxSpeed = 8;
  const HeroStats stats = StatsOf(hero);
  EXPECT_DOUBLE_EQ(stats.health, 2000);
  EXPECT_DOUBLE_EQ(stats.attack, 40);
  EXPECT_FLOAT_EQ(stats.ki, 180);
  EXPECT_FLOAT_EQ(stats.speed, 8000);
  hero.level = 2;
  EXPECT_FLOAT_EQ(StatsOf(hero).ki, 166);
  EXPECT_FLOAT_EQ(StatsOf(hero).speed, 7750);
}

TEST(HeroPower, CountsTheLastBreakthroughOnlyInWhatIsShown) {
  CharacterData hero = Hero(RankID::E);
  EXPECT_EQ(ShownPower(hero), 4000);
  hero.indexBreakthrough = 2;
  const float factor = Tables::Ingame().dataBreakThrough[1].factorBP;
  // The factor is widened first, so the product is made in double and then truncated, not rounded.
  EXPECT_EQ(ShownPower(hero), static_cast<int>(4000 * static_cast<double>(factor)));
  EXPECT_DOUBLE_EQ(BasePower(hero), 4000);
}

// 25 halves to 12.5 and gives 12, 27 to 13.5 and gives 14; a price of 1 ends up free.
TEST(HeroPrices, TheHalfPriceLevelRoundsHalvesToEven) {
  CharacterData hero;
  for (const auto& [full, half] : {std::pair{25, 12}, {27, 14}, {60, 30}, {1, 0}}) {
    hero.coinUpgrade = full;
    EXPECT_EQ(LevelUpPrice(hero, true), half) << full;
    EXPECT_EQ(LevelUpPrice(hero, false), full);
  }
}

TEST(HeroBreakthrough, TheLimitFactorIsThatOfTheRanksLastStep) {
  const DataIngame& tables = Tables::Ingame();
  const DataPriceSoulRank* souls = tables.SoulPriceOf(RankID::A);
  ASSERT_NE(souls, nullptr);
  // Steps count from 1 and the table from 0, hence the - 1.
  EXPECT_FLOAT_EQ(FormHero::GetLimitBreakthrough(RankID::A),
                  tables.dataBreakThrough[static_cast<std::size_t>(souls->limitBreakThrough - 1)].factorBP);
}

}  // namespace
}  // namespace brawlora
