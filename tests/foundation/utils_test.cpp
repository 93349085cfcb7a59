/*
 * Tests the shared helpers, largely through lists of inputs and expected results: parsing, number
 * texts, angles, delayed actions, weighted choice and random picks. Tests that depend on game
 * time, random draws or resource files create an Engine first, while the others call plain
 * functions. Where a result is random, the draw is repeated and checked for what must hold each
 * time and for coverage over the whole run.
 */
#include "foundation/core/utils.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>

#include "engine/engine.h"
#include "engine/services/resources.h"
#include "engine/time/time.h"
#include "foundation/core/action.h"
#include "foundation/core/random_tools.h"

namespace brawlora {
namespace {

TEST(Utils, ParsingGivesZeroForAnythingButAWholeNumberText) {
  // Surrounding whitespace and a single sign are accepted. 2147483648 is one more than the largest
  // int and gives 0 instead of wrapping round.
  const std::pair<const char*, int> integers[] = {{" 42\n", 42}, {"+7", 7},  {"-7", -7}, {"4.2", 0},
                                                  {"", 0},       {"12x", 0}, {"+-1", 0}, {"2147483648", 0}};
  for (const auto& [text, value] : integers) EXPECT_EQ(Utils::GetInt(text), value) << text;
  // 1e99 is too large for a float, and nan is refused as text, so neither an infinity nor a NaN
  // comes out.
  const std::pair<const char*, float> reals[] = {{" 1.5 ", 1.5f}, {"1e2", 100}, {"1.2.3", 0},
                                                 {"", 0},         {"nan", 0},   {"1e99", 0}};
  for (const auto& [text, value] : reals) EXPECT_EQ(Utils::GetFloat(text), value) << text;
  // Letters count from a as 1 in either case, not as hexadecimal digits: F gives 6, and g is
  // already out of range.
  const std::pair<char, int> letters[] = {{'9', 9}, {'a', 1}, {'F', 6}, {'g', 0}};
  for (const auto& [letter, value] : letters) EXPECT_EQ(Utils::CharToInt(letter), value) << letter;
  EXPECT_EQ(Utils::GetStringToInt("45-40-15"), (std::array{45, 40, 15}));
  // Two parts are refused outright, not padded with a zero.
  EXPECT_EQ(Utils::GetStringToInt("45-40"), std::nullopt);

  for (const char* good : {"a.b+c@mail.example.org", "x@10.0.0.1"}) EXPECT_TRUE(Utils::IsValidEmail(good)) << good;
  for (const char* bad : {"", "a@b", "a..b@c.org", "a@b@c.org", "a b@c.org", "a@b.museum"}) {
    EXPECT_FALSE(Utils::IsValidEmail(bad)) << bad;
  }
}

TEST(Utils, NumberTexts) {
  // The unit is chosen before rounding, so 999999 becomes 1000.0K and not 1.0M. Below a thousand
  // GetCompactNumber cuts 999.9 to 999, while ToShortFormat rounds 999.6 to 1000. ConvertMoney
  // leaves exactly 10000 and 1000000 unshortened.
  const std::pair<std::string, const char*> cases[] = {
      {Utils::formatStringWithDot(999), "999"},
      {Utils::formatStringWithDot(1234567), "1.234.567"},
      {Utils::formatStringWithDot(-123456), "-123.456"},
      {Utils::formatStringWithDot("x"), ""},
      {Utils::formatStringtoWithDot(5), "05"},
      {Utils::ConvertLongtoString(1234567), "1,234,567"},
      {Utils::ConvertMoney(10000), "10000"},
      {Utils::ConvertMoney(12500), "12.5 K"},
      {Utils::ConvertMoney(1000000), "1000000"},
      {Utils::GetCompactNumber(999.9), "999"},
      {Utils::GetCompactNumber(1250), "1.3K"},
      {Utils::GetCompactNumber(999999), "1000.0K"},
      {Utils::GetCompactNumber(3.1e9), "3.1B"},
      {Utils::ToShortFormat(999.6f), "1000"},
      {Utils::ToShortFormat(1234), "1.23K"},
      {Utils::ToShortFormat(999999), "1000K"},
      {Utils::ToShortFormat(2000000), "2M"},
      {Utils::ToShortFormat(2.5e18f), "2.5bb"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Utils, AnglesCountClockwiseFromStraightUp) {
  // All angles are taken from (1, 2). The point (4, 2) lies straight to the right and gives -90,
  // so clockwise is negative and the left side is -270, not 90. (2, 3) is one right and one up,
  // hence -45.
  const std::pair<Vec2, float> cases[] = {{{1, 5}, 0}, {{4, 2}, -90}, {{1, -2}, -180}, {{-3, 2}, -270}, {{2, 3}, -45}};
  for (const auto& [to, angle] : cases) EXPECT_NEAR(Utils::GetAngleFromTwoPosition(Vec2(1, 2), to), angle, 1e-3);
  EXPECT_EQ(Utils::GetAngleFromTwoPosition(nullptr, nullptr), 0);
  // The line through (1, 1) and (3, 5) has slope 2, so x = 10 gives 1 + 2 * 9 = 19.
  EXPECT_FLOAT_EQ(Utils::GetYInVectorIntoTwoPoint({1, 1}, {3, 5}, 10), 19);
}

TEST(Utils, DelayedActionsCountGameTimeAndSurviveTheirObject) {
  Engine engine;
  auto& host = GameObject::Create().Add<Component>();
  GameObject& panel = GameObject::Create();
  GameObject& doomed = GameObject::Create();
  panel.opacity = doomed.opacity = 0;
  for (GameObject* object : {&panel, &doomed}) {
    Utils::DelayActiveObj(host, *object, false, 1);
    Utils::DoFadeCanvasGroup(host, *object, 1);
  }
  Core::Util::Action::MoveBy(panel, 2, 3, 0.5f);
  // Its two actions are still pending on host, which lives on, so they come due with their object
  // gone.
  doomed.Destroy();

  // At scale 0 these two seconds add no game time, so even the actions of one second or less must
  // not finish.
  Time::SetScale(0);
  engine.RunFor(2);
  EXPECT_TRUE(panel.IsActiveSelf());
  Time::SetScale(1);
  engine.RunFor(1.1f);
  EXPECT_FALSE(panel.IsActiveSelf());
  EXPECT_EQ(panel.opacity, 1);
  EXPECT_EQ(panel.position, Vec2(2, 3));
}

TEST(RandomChoice, AWeightOfZeroIsNeverChosenWhileAnotherIsPositive) {
  const struct {
    std::vector<float> weights;
    float roll;
    int index;
  } cases[] = {{{0, 0, 5}, 0, 2},  {{1, 0}, 1, 0},    {{1, 3, 0}, 1, 1}, {{1, 3}, 0.24f, 0},
               {{1, 3}, 0.25f, 1}, {{0, 0}, 0.5f, 1}, {{}, 0.5f, -1}};
  // The roll is scaled by the total weight: for weights 1 and 3, 0.24 becomes 0.96 and falls to
  // the first, while 0.25 becomes 1 and already belongs to the second. A roll of 1 lands on the
  // very end and must settle on the last positive weight, not on a zero after it. An empty list
  // gives -1.
  for (const auto& c : cases) EXPECT_EQ(RandomByWeight::ChooseAt(c.weights, c.roll), c.index) << c.roll;
}

TEST(RandomChoice, PickRandomGivesDistinctValuesAndAlwaysLeavesOneOut) {
  Engine engine;
  const std::vector values{10, 20, 30, 40, 50};
  std::set<int> everDrawn;
  for (int round = 0; round < 20; ++round) {
    // One of the five values is always left out, so asking for 5 or 7 gives 4, while asking for 3
    // gives 3.
    for (const auto& [asked, expected] : {std::pair(3, 3u), {5, 4u}, {7, 4u}}) {
      const std::vector<int> picked = RandomTools::PickRandom(values, asked);
      EXPECT_EQ(std::set(picked.begin(), picked.end()).size(), expected);
      everDrawn.insert(picked.front());
    }
  }
  // If first picks are evenly spread, 60 draws miss a given value with a chance of 0.8^60, less
  // than two in a million.
  EXPECT_EQ(everDrawn.size(), values.size());
  EXPECT_TRUE(RandomTools::PickRandom(std::vector{1}, 1).empty());
  EXPECT_TRUE(RandomTools::PickRandom(std::vector<int>{}, 1).empty());
  // The sixth weight has no value to go with it and must not count, which leaves 30 as the only
  // possible pick.
  EXPECT_EQ(RandomTools::PickRandom(values, 1, {0, 0, 1, 0, 0, 9}), std::vector{30});
}

std::vector<std::string> NamesIn(const std::string& path) {
  // Extraction splits at whitespace, so line ends never become part of a name.
  std::istringstream text(Resources::Read(path));
  return {std::istream_iterator<std::string>(text), {}};
}

TEST(RandomChoice, NamesAreTwoWordsJoinedFromAllOfBothListsAndShufflesLoseNothing) {
  Engine engine;
  const std::vector<std::string> given = NamesIn("names/given_names.txt"), surnames = NamesIn("names/surnames.txt");
  EXPECT_EQ(std::set(given.begin(), given.end()).size(), 1000u);
  EXPECT_EQ(std::set(surnames.begin(), surnames.end()).size(), 991u);
  bool lastGiven = false, lastSurname = false;
  for (int i = 0; i < 20000; ++i) {
    const std::string name = Utils::RandomName();
    ASSERT_EQ(name.find_first_of(" \n"), name.npos) << name;
    // The words are joined without a space, so two capitals are the sign that both are there.
    ASSERT_GE(std::ranges::count_if(name, [](char letter) { return letter >= 'A' && letter <= 'Z'; }), 2) << name;
    // The last entry of each list is the one that a draw with too short a range would never reach;
    // 20000 draws from about 1000 names all but rule out missing it by chance.
    lastGiven |= name.starts_with(given.back());
    lastSurname |= name.ends_with(surnames.back());
  }
  EXPECT_TRUE(lastGiven && lastSurname);
  const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector shuffled = sorted;
  Utils::Randomize(shuffled);
  EXPECT_NE(shuffled, sorted);
  EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));
}

}  // namespace
}  // namespace brawlora
