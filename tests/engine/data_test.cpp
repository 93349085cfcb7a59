/*
 * Checks how JSON, XML, table, resource and settings input is read: what is accepted, what is
 * refused and how the error is worded. ErrorOf turns a thrown InputError into a string, so that a
 * test can compare the whole message. Files that the tests make go to a TempFolder. An Engine
 * exists wherever resources are read, and its constructor is what reads the settings file.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/draw/picture.h"
#include "engine/engine.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"
#include "engine/services/table.h"
#include "engine/services/xml.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Only InputError is caught, so any other exception still fails the test. An action that throws
// nothing gives "no error", which matches no expected message.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const InputError& error) {
    return error.what();
  }
  return "no error";
}

TEST(JsonTest, WritesCompactlyInTheGivenOrderAndReadsItBack) {
  // Set replaces z where it stands, so it stays first, and an empty value is written as null.
  const Json value = Json::Object({{"z", 1}, {"a", Json::List({0.1f, true, {}})}, {"m", "é\"\n"}}).Set("z", 2.0);
  EXPECT_EQ(value.Dump(), R"({"z":2.0,"a":[0.1,true,null],"m":"é\"\n"})");
  EXPECT_EQ(Json::Parse(value.Dump()), value);
  EXPECT_EQ(Json("\xFF").Dump(), "\"\uFFFD\"");
}

TEST(JsonTest, HostileTextIsRefusedOrTamed) {
  // An empty text, an object cut short, a number beyond a double's range and 100000 open brackets,
  // which could exhaust the stack of a recursive reader.
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("1e999"), std::string(100000, '[')}) {
    EXPECT_FALSE(Json::Parse(text));
  }
  const Json reply = *Json::Parse(R"({"big":1e300,"text":"5"})");
  // 1e300 fits neither integer type, so each conversion stops at its largest value.
  EXPECT_EQ(reply["big"].AsInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(reply["big"].AsInt64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(reply["text"]["deeper"].AsInt(7), 7);
}

TEST(XmlTest, ReadsTextAndAttributesButNotEndlessNesting) {
  const auto root = XmlElement::Parse("<a><b id='1'>x &lt;<![CDATA[<i>]]></b></a>");
  ASSERT_TRUE(root && root->Child("b"));
  EXPECT_EQ(root->Child("b")->text + root->Child("b")->Attribute("id"), "x <<i>1");
  std::string deep;
  for (int i = 0; i < 200; ++i) deep = "<a>" + deep + "</a>";
  EXPECT_FALSE(XmlElement::Parse(deep) || XmlElement::Parse("<a>") || XmlElement::Parse(""));
}

TEST(TableTest, AnErrorNamesTheFileTheRowAndTheField) {
  const auto rows = TableRow::Parse(R"({"heroes":[{"hp":5},{"hp":"x"},{}]})", "heroes.json")["heroes"].Rows();
  EXPECT_EQ(ErrorOf([&] { rows[0]["hp"].Int(10, 20); }), "heroes.json, heroes, row 0, hp: 5 is outside 10 to 20");
  EXPECT_EQ(ErrorOf([&] { rows[1]["hp"].Int(); }), "heroes.json, heroes, row 1, hp: must be a whole number");
  // Looking the field up is enough to throw; no conversion is asked for.
  EXPECT_EQ(ErrorOf([&] { rows[2]["hp"]; }), "heroes.json, heroes, row 2: the field \"hp\" is missing");
}

TEST(ResourcesTest, PathsStayInsideTheFolder) {
  const Engine engine;
  const TempFolder folder;
  const auto secret = folder.Write("secret", "no");
  folder.Write("top/sub/file", "yes");
  Resources::Overlay(folder.Path() / "top");
  EXPECT_EQ(Resources::Read("sub/file"), "yes");
  EXPECT_EQ(Resources::List("sub"), std::vector<std::string>{"sub/file"});
  // Both ways out of top are refused: climbing with dots and naming a file by its full path.
  EXPECT_FALSE(Resources::TryRead("../secret") || Resources::TryRead(secret.string()));
  EXPECT_TRUE(ErrorOf([] { Resources::Read("sub/other"); }).starts_with("sub/other: "));
}

TEST(ResourcesTest, TheBuildTakesTheFlagsFromTheirPackage) {
  const Engine engine;
  for (const char* nation : {"vn", "jp", "br", "es", "gb"}) {
    EXPECT_EQ(Picture(fmt::format("flags/{}", nation)).Size(), Vec2(96, 72)) << nation;
  }
}

TEST(SettingsTest, ABadFileIsNamedAndItsContentIsNot) {
  const TempFolder folder;
  const auto bad = folder.Write("bad.json", R"({"key": "hunter2)");
  EXPECT_EQ(ErrorOf([&] { Engine({.settingsFile = bad}); }), bad.string() + ": this settings file is not valid JSON");
  const Engine engine({.settingsFile = folder.Write("good.json", R"({"key": "value"})")});
  EXPECT_EQ(Settings::Get("key"), "value");
}

}  // namespace
}  // namespace engine
