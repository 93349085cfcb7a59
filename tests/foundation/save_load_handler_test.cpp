/*
 * Checks that an object saved under a key as JSON comes back in the next engine run, and that
 * anything unreadable loads as a default-built object instead. Loadout is the sample type and
 * brings the ToJson and FromJson pair for the round trip.
 */
#include "foundation/data/save_load_handler.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/temp_folder.h"

namespace brawlora {
namespace {

struct Loadout {
  std::string hero;
  int level = 1;

  std::string ToJson() const { return Json::Object({{"hero", hero}, {"level", level}}).Dump(); }
  static std::optional<Loadout> FromJson(const Json& json) {
    // A hero that is missing or not text rejects the whole object, whereas level has a fallback of
    // its own, 1.
    if (!json["hero"].IsString()) return std::nullopt;
    return Loadout{json["hero"].AsString(), json["level"].AsInt(1)};
  }
};

TEST(SaveLoadHandler, AnObjectIsKeptUnderItsKeyIntoTheNextRunAndGoesWhenDeleted) {
  const TempFolder folder;
  {
    Engine engine({.dataFolder = folder.Path()});
    EXPECT_FALSE(SaveLoadHandler::Exist("loadout"));
    EXPECT_EQ(SaveLoadHandler::Load<Loadout>("loadout").level, 1);
    SaveLoadHandler::Save("loadout", Loadout{"Veyl", 3});
    // The second save under the same key replaces the first, so the next run expects Nyssa at 7
    // and not Veyl at 3.
    SaveLoadHandler::Save("loadout", Loadout{"Nyssa", 7});
    SaveLoadHandler::Save("other", Loadout{"Briar", 2});
    engine.Tick();
  }
  Engine engine({.dataFolder = folder.Path()});
  ASSERT_TRUE(SaveLoadHandler::Exist("loadout"));
  EXPECT_EQ(SaveLoadHandler::Load<Loadout>("loadout").hero, "Nyssa");
  EXPECT_EQ(SaveLoadHandler::Load<Loadout>("loadout").level, 7);
  SaveLoadHandler::DeleteKey("loadout");
  EXPECT_FALSE(SaveLoadHandler::Exist("loadout"));
  EXPECT_EQ(SaveLoadHandler::Load<Loadout>("loadout").hero, "");
  EXPECT_EQ(SaveLoadHandler::Load<Loadout>("other").hero, "Briar");
}

TEST(SaveLoadHandler, WhatDoesNotReadAsTheObjectLoadsAsANewOne) {
  Engine engine;
  for (const char* stored : {"", "{\"hero\":", "[1,2]", R"({"hero":5})"}) {
    // Writing to ObjectStore directly gets round Save, which could not produce these texts. The
    // first two do not parse at all; the array and the numeric hero do parse but hold no text
    // under hero.
    ObjectStore().SetString("loadout", stored);
    const Loadout loaded = SaveLoadHandler::Load<Loadout>("loadout");
    EXPECT_EQ(loaded.hero, "") << stored;
    EXPECT_EQ(loaded.level, 1) << stored;
  }
}

}  // namespace
}  // namespace brawlora
