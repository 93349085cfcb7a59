// The review presentation as the served configuration decides it: off until a configuration has come, on once one
// says so, and still on at the next start when no server answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/platform/presentation.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/playtest.h"

namespace brawlora {
namespace {

class ReviewSwitch : public testing::Test {
 protected:
  /// Fails the test at the first line that fails.
  static Json Play(Playtest& game, const std::string& script) {
    Json last;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      const Json answer = game.Do(line);
      if (answer.IsNull()) continue;
      last = answer;
      if (!answer["ok"].AsBool()) ADD_FAILURE() << line << ": " << answer["error"].AsString();
    }
    return last;
  }
  static bool CanTap(Playtest& game, const std::string& button) {
    const Json buttons = Play(game, "screen")["buttons"];
    return std::ranges::count(buttons.Items(), Json(button)) > 0;
  }

  TempFolder data;
  PlaytestOptions options{.engine = {.dataFolder = data.Path()},
                          .set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "levelStoryMax_=int:20",
                                  "keyIsPlayedChallenge=int:1", "keyResetDay=int:4", "keyPrevDay=int:4"}};
};

TEST_F(ReviewSwitch, TheServedConfigurationTurnsItOnAndItStaysOnWithoutAServer) {
  {
    PlaytestOptions served = options;
    served.server = true;
    // The version decides which of the two switches counts; both are served on.
    served.remote = {"Adr_OnModeFake_NewVersion=true", "isChangeModeFake_OldVersion=true"};
    Playtest game(served);
    EXPECT_FALSE(IsForReview());
    ASSERT_TRUE(game.WaitUntil([] { return IsForReview(); }, 10));
    Play(game, "until FormMenu/_OnClickSetting 10\nwait 1.5");
    EXPECT_FALSE(CanTap(game, "FormMenu/_OnClickLuckyWheel"));
    EXPECT_FALSE(CanTap(game, "FormMenu/_OnClickWatchAds"));
    Play(game, "tap FormMenu/_OnClickSetting\nuntil FormSetting/Close");
    EXPECT_FALSE(CanTap(game, "FormSetting/_OnClickGiftCode"));
  }
  Playtest game(options);
  Play(game, "until FormMenu/_OnClickSetting 10\nwait 1.5");
  EXPECT_TRUE(IsForReview());
  EXPECT_FALSE(CanTap(game, "FormMenu/_OnClickLuckyWheel"));
  EXPECT_TRUE(CanTap(game, "FormMenu/_OnClickPlay"));
}

TEST_F(ReviewSwitch, TheLocalServerServesItOffByDefault) {
  PlaytestOptions served = options;
  served.server = true;
  Playtest game(served);
  Play(game, "until FormMenu/_OnClickSetting 10\nwait 2");
  EXPECT_FALSE(IsForReview());
  EXPECT_TRUE(CanTap(game, "FormMenu/_OnClickLuckyWheel"));
  Play(game, "tap FormMenu/_OnClickSetting\nuntil FormSetting/_OnClickGiftCode 10");
}

}  // namespace
}  // namespace brawlora
