/*
 * Checks calls through the platform bridge, first by way of the language helpers and then
 * directly. A call names a class and a method; a registered function supplies the answer, and a
 * call that cannot be answered carries an error text.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/services/device.h"
#include "foundation/core/model.h"
#include "foundation/platform/platform_bridge.h"

namespace brawlora {
namespace {

TEST(PlatformBridge, TheLanguageComesThroughTheLocaleClassAndAFailedCallReadsAsError) {
  Engine engine;
  // Each row holds the device's language, then the two-letter and the three-letter answer. For
  // "de" only the longer code fails, for an empty language both do.
  const std::tuple<const char*, const char*, const char*> kLanguages[] = {
      {"vi", "vi", "vie"}, {"ja", "ja", "jpn"}, {"de", "de", "Error"}, {"", "Error", "Error"}};
  for (const auto& [device, two, three] : kLanguages) {
    Device().language = device;
    EXPECT_EQ(Core::Model::Lang::GetLanguage(), two) << device;
    EXPECT_EQ(Core::Model::Lang::GetISO3Language(), three) << device;
  }
}

TEST(PlatformBridge, AnUnknownMethodFailsWithItsNameAndARegisteredOneAnswers) {
  Engine engine;
  const BridgeAnswer missing = Bridge().CallStatic("org.example.Ads", "GetAdsInformation");
  EXPECT_FALSE(missing.Ok());
  EXPECT_NE(missing.error.find("org.example.Ads.GetAdsInformation"), std::string::npos) << missing.error;

  // The text comes back unchanged, separators included; splitting it is left to the caller.
  Bridge().Register("org.example.Ads", "GetAdsInformation", [] { return BridgeAnswer{.text = "1~~~house~~~1"}; });
  const BridgeAnswer found = Bridge().CallStatic("org.example.Ads", "GetAdsInformation");
  EXPECT_TRUE(found.Ok());
  EXPECT_EQ(found.text, "1~~~house~~~1");
}

}  // namespace
}  // namespace brawlora
