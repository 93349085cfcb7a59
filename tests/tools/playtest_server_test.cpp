/*
 * Plays the game against its own local server to follow a served setting from the command options
 * into the game. The starts share one data folder and run one after another, so that a later start
 * can find what an earlier one kept.
 */
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "foundation/platform/cc_interface.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/playtest.h"

namespace brawlora {
namespace {

bool ReviewAfterTheMenu(Playtest& game) {
  EXPECT_TRUE(game.Do("until FormMenu")["ok"].AsBool());
  EXPECT_TRUE(game.Do("wait 1")["ok"].AsBool());
  // A missing `current` counts as review off.
  return CC_Interface::current && CC_Interface::current->isForReview;
}

TEST(PlaytestServer, TheServedConfigurationTurnsTheReviewOnAndItLastsIntoAStartWithoutTheServer) {
  TempFolder data;
  PlaytestOptions options{.engine = {.dataFolder = data.Path()}, .server = true};
  {
    Playtest game(options);
    EXPECT_FALSE(ReviewAfterTheMenu(game));
    ASSERT_NE(game.Server(), nullptr);
  }
  options.remote = {"Adr_OnModeFake_NewVersion=true"};
  {
    Playtest game(options);
    EXPECT_TRUE(ReviewAfterTheMenu(game));
  }
  options.server = false;
  // Has to be cleared with the server switched off, since remote values without a server are
  // refused.
  options.remote.clear();
  Playtest offline(options);
  EXPECT_EQ(offline.Server(), nullptr);
  EXPECT_TRUE(ReviewAfterTheMenu(offline));
}

TEST(PlaytestServer, RemoteValuesNeedTheServerAndAKeyOfTheConfiguration) {
  EXPECT_THROW(Playtest({.remote = {"timeSpinWait=3"}}), InputError);
  // Here there is a server, but `timeSpin` is only the beginning of a real key.
  EXPECT_THROW(Playtest({.server = true, .remote = {"timeSpin=3"}}), InputError);
}

}  // namespace
}  // namespace brawlora
