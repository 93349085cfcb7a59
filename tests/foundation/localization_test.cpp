/*
 * Checks that each language can replace the English texts, and that labels follow the chosen
 * language. Placeholders finds the marks that code fills in, TranslationProblems compares them and
 * the font's glyphs, and ExpectTranslation reports the result for one text. The two sweeps run
 * this over the keyed texts and over the caption tables, after a test that shows the check itself
 * can fail. The last tests cover the stored language, letter case and damaged files.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cctype>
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

/// What the game's code replaces in a text, by key. Other keys may hold the same marks only as plain text, such as
/// the "1%" of a skill, and then every language keeps them.
const std::map<Key, std::multiset<std::string>> kFilledIn = {
    {Key::CharType, {"X"}},
    {Key::TagType, {"X"}},
    {Key::TimeType, {"X"}},
    {Key::SkillType1, {"X"}},
    {Key::SkillType2, {"X"}},
    {Key::HPType1, {"X"}},
    {Key::HPType2, {"X"}},
    {Key::HitComboType, {"X"}},
    {Key::DpsType, {"X"}},
    {Key::CollectStar, {"X"}},
    {Key::AlreadyBuyFlashSale, {"X"}},
    {Key::chancesLeftFlashSale, {"X"}},
    {Key::NotifyFlashSale, {"X", "NAME"}},
    {Key::TitleWinWorld, {"1%"}},
    {Key::TitleLoseWorld, {"99"}},
};

/// Whether the character, in UTF-8, can be part of a word: a digit, or a letter that has a case. Words in Japanese
/// have none, and run on straight after a mark.
bool InWord(std::string_view character) {
  // Empty means the mark stands at an edge of the text, which separates it as well as a blank
  // does.
  if (character.empty()) return false;
  // The cast matters: isalnum is undefined for negative values, which bytes of UTF-8 would give
  // where char is signed.
  const auto first = static_cast<unsigned char>(character.front());
  return std::isalnum(first) || first == '_' || ToUpperCase(character) != ToLowerCase(character);
}

/// The marks in braces that captions use, and the bare ones of the keyed texts, where they stand apart from words.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kBraced(R"(\{\w*\})");
  // Braced marks are taken whole, name included, so "{count}" and "{cuenta}" differ.
  std::multiset<std::string> found(std::sregex_token_iterator(text.begin(), text.end(), kBraced), {});
  // Bytes of the form 10xxxxxx continue a UTF-8 character and never start one.
  const auto isContinuation = [&](std::size_t at) { return at < text.size() && (text[at] & 0xC0) == 0x80; };
  for (const std::string_view mark : {"X", "NAME", "1%", "99"}) {
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + 1)) {
      std::size_t before = at;
      // Steps back to the first byte of the character before the mark. In "¡X" the mark is at 2;
      // the loop passes the continuation byte at 1 and stops at 0, so the whole "¡" is examined.
      // At the start of the text nothing is taken.
      while (before > 0) {
        --before;
        if (!isContinuation(before)) break;
      }
      // At the end of the text both positions equal its size, which makes the following character
      // empty rather than reading past the end.
      std::size_t after = at + mark.size(), afterEnd = after + (after < text.size());
      while (isContinuation(afterEnd)) ++afterEnd;
      const std::string_view view(text);
      // Both neighbours must be outside a word: the X of "EXIT" is no mark, the one in "Win as X"
      // is.
      if (!InWord(view.substr(before, at - before)) && !InWord(view.substr(after, afterEnd - after))) {
        found.emplace(mark);
      }
    }
  }
  return found;
}

/// Why a translation cannot be shown in place of the English text, or nothing.
std::vector<std::string> TranslationProblems(const std::string& english, const std::string& text,
                                             std::optional<std::multiset<std::string>> filledIn = {}) {
  std::vector<std::string> problems;
  if (text.empty() || text == Manager().missingTextString) problems.emplace_back("missing");
  // A given list replaces the marks found in the English text, and the English text is then held
  // to it too. Order is free, since languages differ in it, but the number of each mark has to
  // agree.
  const std::multiset<std::string> expected = filledIn.value_or(Placeholders(english));
  if (Placeholders(text) != expected || Placeholders(english) != expected) problems.emplace_back("placeholders");
  // The capitals are checked as well, because labels may show a text in upper case and the font
  // could lack just those letters.
  if (!FontCovers(text) || !FontCovers(ToUpperCase(text))) problems.emplace_back("glyphs");
  return problems;
}

void ExpectTranslation(const std::string& english, const std::string& text, const std::string& where,
                       std::optional<std::multiset<std::string>> filledIn = {}) {
  // Comparing with an empty list makes a failure print the problems by name.
  EXPECT_EQ(TranslationProblems(english, text, std::move(filledIn)), std::vector<std::string>()) << where;
}

TEST(Localization, TheCheckOfATranslationCatchesWhatWouldShowWrong) {
  Engine engine;
  using Problems = std::vector<std::string>;
  const std::multiset<std::string> xAndName{"X", "NAME"};
  EXPECT_EQ(TranslationProblems("X players just recruited NAME!", "¡X jugadores ya tienen a NAME!", xAndName),
            Problems());
  EXPECT_EQ(TranslationProblems("Merge", Manager().missingTextString), Problems{"missing"});
  EXPECT_EQ(TranslationProblems("Win as X", "Gana con"), Problems{"placeholders"});
  EXPECT_EQ(TranslationProblems("X players just recruited NAME!", "X người chơi đã chiêu mộ!", xAndName),
            Problems{"placeholders"});
  EXPECT_EQ(TranslationProblems("Players recruited her", "Players recruited her", xAndName), Problems{"placeholders"})
      << "the English text has lost them";
  // The name inside the braces was translated, so the code would no longer find its mark.
  EXPECT_EQ(TranslationProblems("{count} left", "Quedan {cuenta}"), Problems{"placeholders"});
  EXPECT_EQ(TranslationProblems("Play", "플레이"), Problems{"glyphs"});
}

TEST(Localization, EveryKeyIsInEveryLanguageWithItsPlaceholdersAndGlyphs) {
  Engine engine;
  // Filled by the first language of the list, as emplace keeps what is there. English has to come
  // first; the check on Retry below fails otherwise.
  std::map<Key, std::string> english;
  for (const LanguageInfo& language : kLanguages) {
    // Stops the test at once, since the texts of a language that did not load would only give
    // misleading failures.
    ASSERT_TRUE(Manager().LoadLocalizedText(language.name));
    for (const Key key : AllKeys()) {
      english.emplace(key, Localize(key));
      // A key without an entry passes no list, and the marks of its English text are expected
      // instead.
      const auto filledIn = kFilledIn.find(key);
      ExpectTranslation(english[key], Localize(key), fmt::format("{} in {}", KeyName(key), language.name),
                        filledIn == kFilledIn.end() ? std::nullopt : std::optional(filledIn->second));
    }
    // Shows that the texts really changed with the language, as English left in place would pass
    // the other checks.
    EXPECT_EQ(Localize(Key::Retry) == english[Key::Retry], language.code == "en") << language.name;
  }
}

TEST(Localization, EveryCaptionIsInEveryLanguageWithItsPlaceholdersAndGlyphs) {
  Engine engine;
  std::map<std::string, std::string> english;
  for (const std::string& path : Resources::List("Localize/Captions")) {
    for (const TableRow& row : TableRow::Load(path).Rows()) {
      // Ids share one space across all the caption files, so a repeat in another file fails too.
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
    // Written before the first use of the manager, which takes its language from here.
    if (stored) Prefs().SetInt("keyLanguage", *stored);
    EXPECT_EQ(Manager().language, expected);
    // A stored number is left as it is, even 77, which names no language and is read as English.
    // Without one, the language found from the device is stored.
    EXPECT_EQ(Prefs().GetInt("keyLanguage", -1), stored.value_or(static_cast<int>(expected)));
  }
}

TEST(Localization, CaseKnowsAccentsAndLeavesTagsAlone) {
  EXPECT_EQ(ToUpperCase("<color=red>đường</color> ação ñ 日本"), "<color=red>ĐƯỜNG</color> AÇÃO Ñ 日本");
  EXPECT_EQ(ToSentenceCase("ÉXITO Tuyệt VỜI"), "Éxito tuyệt vời");
  // A hyphen starts a new word and an apostrophe does not.
  EXPECT_EQ(ToTitleCase("don't mISS the VIP ưu-đãi"), "Don't Miss The VIP Ưu-Đãi");
}

TEST(Localization, LabelsFollowTheLanguageAndSurviveBadFiles) {
  Engine engine;
  TempFolder folder;
  // Three kinds of file: one with an empty entry and without Shop, one cut off in the middle, and
  // one that repeats a key.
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
  // A text set by code ends the label's tie to its key, so "500" outlasts the changes of language
  // below.
  overwritten->SetText("500");
  // Attached and switched off, because labels on a hidden screen have to follow the language too.
  screen.AttachTo(GameObject::Create()).SetActive(false);

  Manager().ChooseLanguage("Spanish");
  // The stored "jugar YA" gets a dash in front, a capital first letter and the number 3 behind it,
  // while the capitals of "YA" stay.
  EXPECT_EQ(play->Text(), "- Jugar YA: 3");
  // An empty entry shows the English word, while a key that the file lacks gives the missing text.
  EXPECT_EQ(hero->Text(), "Heroes");
  EXPECT_EQ(joined->Text(), "jugar YA!");
  EXPECT_EQ(overwritten->Text(), "500");
  EXPECT_EQ(Localize(Key::Shop), "Localized text not found");

  Manager().ChooseLanguage("Japanese");
  EXPECT_EQ(joined->Text(), "Play!");
  // Back to Spanish first, so that the English text expected next cannot be a leftover of the
  // Japanese attempt.
  Manager().ChooseLanguage("Spanish");
  Manager().ChooseLanguage("Klingon");
  EXPECT_EQ(joined->Text(), "Play!") << "a missing file gives English too";
  Manager().ChooseLanguage("Portuguese");
  // Of two equal keys the first is kept. Labels are not refreshed by this choice, so the joined
  // one still shows English.
  EXPECT_EQ(Localize(Key::Play), "a");
  EXPECT_EQ(joined->Text(), "Play!");
}

}  // namespace
}  // namespace brawlora
