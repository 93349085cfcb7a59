/*
 * Takes the remote-config cache through whole engine runs that share one temporary data folder, so
 * what one run stores in the plain preferences is what the next run reads. The tests that go
 * through RemoteConfigManager need a live Engine, while the parsing test feeds text straight to
 * RemoteConfigData::FromJson and needs none.
 */
#include "foundation/platform/remote_config.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/services/store.h"
#include "tests/support/temp_folder.h"

namespace brawlora {
namespace {

TEST(RemoteConfigCache, TheEmptyRecordOfAFirstLaunchReadsBackWithoutData) {
  const TempFolder folder;
  for (int launch = 0; launch < 2; ++launch) {
    Engine engine({.dataFolder = folder.Path()});
    // Asked before Config is first called: launch 0 finds no key, and launch 1 finds the record
    // that launch 0 left behind.
    EXPECT_EQ(PlainPrefs().HasKey(RemoteConfigManager::REMOTE_CONFIG_KEY), launch > 0);
    EXPECT_FALSE(RemoteConfigManager::Config().data) << launch;
    const std::string stored = PlainPrefs().GetString(RemoteConfigManager::REMOTE_CONFIG_KEY);
    EXPECT_EQ(stored.find("data"), stored.npos) << stored;
    engine.Tick();
  }
}

TEST(RemoteConfigCache, TheStoreIsReadOnceAndAReplyLastsIntoTheNextRun) {
  const TempFolder folder;
  DataRemote sent;
  {
    Engine engine({.dataFolder = folder.Path()});
    PlainPrefs().SetString(RemoteConfigManager::REMOTE_CONFIG_KEY, R"({"code":"200","data":{"timeSpinWait":9}})");
    const RemoteConfigData& first = RemoteConfigManager::Config();
    // With the key gone, a second read of the store could not give 9, so the same address and
    // value prove that the parsed object is held in memory.
    PlainPrefs().DeleteKey(RemoteConfigManager::REMOTE_CONFIG_KEY);
    EXPECT_EQ(&RemoteConfigManager::Config(), &first);
    EXPECT_EQ(first.data->timeSpinWait, 9);

    // The quotes inside the name have to survive being written as JSON and parsed again, and 2.25
    // has an exact binary form, so whole records can be compared for equality.
    sent = {.coinAddPush = 1234, .adr_namePush = "Other \"game\"", .version_AdrNew = 2.25f};
    RemoteConfigManager::SetConfig({"200", "ok", sent});
    engine.Tick();
  }
  Engine engine({.dataFolder = folder.Path()});
  const RemoteConfigData& read = RemoteConfigManager::Config();
  EXPECT_EQ(read.msg, "ok");
  EXPECT_EQ(read.data, sent);
}

TEST(RemoteConfigCache, MissingOrMistypedValuesKeepTheirDefaults) {
  // The text in timeSpinWait falls back to 5, the absent version_AdrNew gives 1.5, and the unknown
  // someday is ignored without spoiling the rest.
  const std::optional<RemoteConfigData> read =
      RemoteConfigData::FromJson(R"({"code":"200","data":{"timeSpinWait":"soon","turnOnGiftcode":true,"someday":1}})");
  ASSERT_TRUE(read && read->data);
  EXPECT_EQ(read->data->version_AdrNew, 1.5f);
  EXPECT_EQ(read->data->timeSpinWait, 5);
  EXPECT_TRUE(read->data->turnOnGiftcode);
  EXPECT_FALSE(RemoteConfigData::FromJson(R"({"code":"200"})")->data);
  for (const char* damaged : {"", "[1]", "{\"data\":"}) EXPECT_FALSE(RemoteConfigData::FromJson(damaged)) << damaged;
}

}  // namespace
}  // namespace brawlora
