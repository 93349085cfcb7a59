// The PvP result and its bonus cards, won and lost, in every language and at the narrowest, the design and the widest
// screens, with nothing cut off, outside its box, missing or overlapping.
#include <fmt/core.h>

#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

struct Look {
  int language;
  Vec2 size;
};

class PvpResultReadsWell : public MatchTest, public testing::WithParamInterface<Look> {
 protected:
  PvpResultReadsWell() {
    options.server = true;
    options.engine.screenSize = GetParam().size;
    options.set = {fmt::format("keyLanguage=int:{}", GetParam().language), "keyNamePlayer=text:Stick1234567890",
                   "keyPvpCoinGiftInDay=int:150"};
  }

  void Check() {
    Begin("pvp hero=0 enemy=1");
    Finish(Enemy());
    Play(R"(until FormResultPvp 20
            wait 1
            clean
            until FormGiftCard 5
            wait 1
            clean
            until FormGiftCard/_OnGetGift:1 15
            clean
            tap FormGiftCard/_OnGetGift:1
            wait 1
            clean
            tap FormGiftCard/_OnClickOk
            wait 1
            clean
            battle pvp hero=0 enemy=1)");
    SkipAds();
    ASSERT_TRUE(Game().WaitUntil([] { return Match().IsMatchRunning(); }, 10));
    Finish(Hero());
    Play(R"(until FormResultPvp 20
            wait 1
            clean)");
  }
};
class PvpResultReadsWellSlow : public PvpResultReadsWell {};

TEST_P(PvpResultReadsWell, WonAndLost) { Check(); }
TEST_P(PvpResultReadsWellSlow, WonAndLost) { Check(); }

std::string Name(const testing::TestParamInfo<Look>& info) {
  constexpr const char* kNames[] = {"English", "Vietnamese", "Japanese", "Portuguese", "Spanish"};
  return fmt::format("{}_{}x{}", kNames[info.param.language], int(info.param.size.x), int(info.param.size.y));
}

std::vector<Look> Looks(Vec2 size) {
  std::vector<Look> looks;
  for (int language = 0; language < 5; ++language) looks.push_back({language, size});
  return looks;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PvpResultReadsWell, testing::ValuesIn(Looks({1024, 768})), Name);
INSTANTIATE_TEST_SUITE_P(EveryLanguageAtTheDesignSize, PvpResultReadsWellSlow, testing::ValuesIn(Looks({1280, 720})),
                         Name);
INSTANTIATE_TEST_SUITE_P(EveryLanguageAtTheWidestSize, PvpResultReadsWellSlow, testing::ValuesIn(Looks({2340, 1080})),
                         Name);

}  // namespace
}  // namespace brawlora
