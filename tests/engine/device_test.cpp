/*
 * Checks the facts reported about the device and which links may be opened. RealFacts starts an
 * engine on a given data folder, reads the facts and ends the engine, so that two calls act like
 * two launches.
 */
#include "engine/services/device.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

DeviceFacts RealFacts(const TempFolder& folder) {
  const Engine run({.dataFolder = folder.Path(), .simulatedStart = std::nullopt});
  return Device();
}

TEST(DeviceTest, TheIdentifierBelongsToTheDataFolderAndTheLanguageToTheLocale) {
  const TempFolder home;
  setenv("LC_ALL", "vi_VN.UTF-8", 1);
  const DeviceFacts first = RealFacts(home);
  EXPECT_EQ(first.identifier.size(), 32u);
  EXPECT_EQ(first.language + first.region, "viVN");
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(RealFacts(home).language, "en");
  EXPECT_EQ(RealFacts(home).identifier, first.identifier);
  // A second folder stands for a second installation, so its identifier must differ.
  EXPECT_NE(RealFacts(TempFolder()).identifier, first.identifier);
}

TEST(DeviceTest, OpensOnlyWebAndStoreLinks) {
  const Engine run;
  for (const char* url : {"file:///etc/passwd", "--help", "", "javascript:x", "https://a.example/\nb"}) {
    EXPECT_FALSE(OpenUrl(url)) << url;
  }
  const std::vector<std::string> links{"https://a.example/?x=1&y=2", "market://details?id=a"};
  for (const std::string& url : links) EXPECT_TRUE(OpenUrl(url));
  // The refused links must leave no trace in the list.
  EXPECT_EQ(Device().openedUrls, links);
}

}  // namespace
}  // namespace engine
