// The PvP result and its bonus cards, won and lost, in every language and at the narrowest, the design and the widest
// screens, with nothing cut off, outside its box, missing or overlapping.
#include "tests/battle/match_fixture.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class PvpResultReadsWell : public ScreenCheck<MatchTest> {
 protected:
  PvpResultReadsWell() {
    options.server = true;
    Set({"keyNamePlayer=text:Stick1234567890", "keyPvpCoinGiftInDay=int:150"});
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

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PvpResultReadsWell, testing::ValuesIn(ScreenLooks({kNarrowest})),
                         ScreenLookName);
INSTANTIATE_TEST_SUITE_P(EveryLanguageAtTheDesignSize, PvpResultReadsWellSlow,
                         testing::ValuesIn(ScreenLooks({kDesignSize})), ScreenLookName);
INSTANTIATE_TEST_SUITE_P(EveryLanguageAtTheWidestSize, PvpResultReadsWellSlow,
                         testing::ValuesIn(ScreenLooks({kWidest})), ScreenLookName);

}  // namespace
}  // namespace brawlora
