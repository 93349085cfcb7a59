#include <gtest/gtest.h>

#include <regex>

#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/resources.h"
#include "engine/services/store.h"
#include "engine/services/table.h"
#include "foundation/localization/letter_case.h"
#include "foundation/localization/localized_text.h"
#include "foundation/ui/kit/words.h"
#include "tests/support/temp_folder.h"

namespace brawlora {
namespace {

LocalizationManager& Manager() { return LocalizationManager::getBehaviour(); }

/// The bare placeholders count only where the English text has them, since "X" also begins words.
std::multiset<std::string> Placeholders(const std::string& text, const std::string& english) {
  static const std::regex kBraced(R"(\{\w*\})"), kBare(R"(\bX\b|NAME|\b1%|\b99\b)");
  std::multiset<std::string> found(std::sregex_token_iterator(text.begin(), text.end(), kBraced), {});
  for (std::sregex_token_iterator bare(english.begin(), english.end(), kBare), end; bare != end; ++bare) {
    for (auto at = text.find(*bare); at != text.npos; at = text.find(*bare, at + 1)) found.insert(*bare);
  }
  return found;
}

void ExpectTranslation(const std::string& english, const std::string& text, const std::string& where) {
  EXPECT_TRUE(!text.empty() && text != Manager().missingTextString) << where;
  EXPECT_EQ(Placeholders(text, english), Placeholders(english, english)) << where;
  EXPECT_TRUE(FontCovers(text) && FontCovers(ToUpperCase(text))) << where;
}

TEST(Localization, EveryKeyIsInEveryLanguageWithItsPlaceholdersAndGlyphs) {
  Engine engine;
  std::map<Key, std::string> english;
  for (const LanguageInfo& language : kLanguages) {
    ASSERT_TRUE(Manager().LoadLocalizedText(language.name));
    for (const Key key : AllKeys()) {
      english.emplace(key, Localize(key));
      ExpectTranslation(english[key], Localize(key), fmt::format("{} in {}", KeyName(key), language.name));
    }
    EXPECT_EQ(Localize(Key::Retry) == english[Key::Retry], language.code == "en") << language.name;
  }
}

TEST(Localization, EveryCaptionIsInEveryLanguageWithItsPlaceholdersAndGlyphs) {
  Engine engine;
  std::map<std::string, std::string> english;
  for (const std::string& path : Resources::List("Localize/Captions")) {
    for (const TableRow& row : TableRow::Load(path).Rows()) {
      EXPECT_TRUE(english.emplace(row["id"].Text(), row["en"].Text()).second) << row["id"].Text() << " is repeated";
    }
  }
  for (const LanguageInfo& language : kLanguages) {
    Manager().ChooseLanguage(language.name);
    for (const auto& [id, text] : english) {
      ExpectTranslation(text, Localize(Caption{id}), fmt::format("{} in {}", id, language.name));
    }
  }
}

TEST(Localization, TheStoredLanguageWinsOverTheDevicesWhichIsStoredAtFirst) {
  const struct {
    const char* device;
    std::optional<int> stored;
    LanguageChoose expected;
  } cases[] = {{"ja", {}, LanguageChoose::Japanese},
               {"de", {}, LanguageChoose::English},
               {"ja", 4, LanguageChoose::Spanish},
               {"ja", 77, LanguageChoose::English}};
  for (const auto& [device, stored, expected] : cases) {
    Engine engine;
    Device().language = device;
    if (stored) Prefs().SetInt("keyLanguage", *stored);
    EXPECT_EQ(Manager().language, expected);
    EXPECT_EQ(Prefs().GetInt("keyLanguage", -1), stored.value_or(static_cast<int>(expected)));
  }
}

TEST(Localization, CaseKnowsAccentsAndLeavesTagsAlone) {
  EXPECT_EQ(ToUpperCase("<color=red>đường</color> ação ñ 日本"), "<color=red>ĐƯỜNG</color> AÇÃO Ñ 日本");
  EXPECT_EQ(ToSentenceCase("ÉXITO Tuyệt VỜI"), "Éxito tuyệt vời");
  EXPECT_EQ(ToTitleCase("don't mISS the VIP ưu-đãi"), "Don't Miss The VIP Ưu-Đãi");
}

TEST(Localization, LabelsFollowTheLanguageAndSurviveBadFiles) {
  Engine engine;
  TempFolder folder;
  folder.Write("Localize/Spanish.xml", "<T><Play>jugar YA</Play><Hero/></T>");
  folder.Write("Localize/Japanese.xml", "<T><Play>cut short");
  folder.Write("Localize/Portuguese.xml", "<T><Play>a</Play><Play>b</Play><Shop>c</Shop></T>");
  Resources::Overlay(folder.Path());

  Ref<Label> play, hero, joined, overwritten;
  const View screen = Stack({kit::Text("").Bind(play), kit::Text("").Bind(hero), kit::Text(Key::Play).Bind(overwritten),
                             kit::Text(kit::Words(Key::Play) + "!").Bind(joined)});
  auto& decorated = play->Owner().Add<LocalizedText>(Key::Play);
  decorated.isUpperAllFrChar = decorated.isHaveSpecial = decorated.isHaveSpecial5 = decorated.isHaveNumber = true;
  decorated.numberAdd = 3;
  hero->Owner().Add<LocalizedText>(Key::Hero).isUpperFrChar = true;
  overwritten->SetText("500");
  screen.AttachTo(GameObject::Create()).SetActive(false);

  Manager().ChooseLanguage("Spanish");
  EXPECT_EQ(play->Text(), "- Jugar YA: 3");
  EXPECT_EQ(hero->Text(), "Heroes");
  EXPECT_EQ(joined->Text(), "jugar YA!");
  EXPECT_EQ(overwritten->Text(), "500");
  EXPECT_EQ(Localize(Key::Shop), "Localized text not found");

  Manager().ChooseLanguage("Japanese");
  EXPECT_EQ(joined->Text(), "Play!");
  Manager().ChooseLanguage("Portuguese");
  EXPECT_EQ(Localize(Key::Play), "a");
  EXPECT_EQ(joined->Text(), "Play!");
}

}  // namespace
}  // namespace brawlora
