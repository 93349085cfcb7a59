// The cases of the checks that screens read well: every language of the game at the narrowest, the design and the
// widest screens, and in both presentations where a screen has a review form. A check derives its fixture from
// `ScreenCheck`, which starts the game at the case's size and in its language, plays its screens with `clean` (which
// fails on anything cut off, outside its box, missing or overlapping), and instantiates it over `ScreenLooks`:
//
//   class ShopReadsWell : public ScreenCheck<> {
//    protected:
//     ShopReadsWell() { Set({"keyTutorialInGame=int:1"}); }
//   };
//   TEST_P(ShopReadsWell, TheShop) { Play("until FormMenu\nopen FormShop\nwait 0.6\nclean"); }
//   INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, ShopReadsWell, testing::ValuesIn(ScreenLooks(kEverySize)),
//                            ScreenLookName);
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/localization/localization_manager.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "tests/support/play_test.h"

namespace brawlora {

/// One case: the language by its place in `kLanguages`, the screen's size, and whether the review presentation shows.
struct ScreenLook {
  int language;
  Vec2 size;
  bool review = false;
};

/// The tightest screen, where text runs out of room first.
inline constexpr Vec2 kNarrowest{1024, 768};
inline constexpr Vec2 kDesignSize{1280, 720};
inline constexpr Vec2 kWidest{2340, 1080};
inline constexpr std::initializer_list<Vec2> kEverySize{kNarrowest, kDesignSize, kWidest};
inline constexpr std::initializer_list<Vec2> kWiderSizes{kDesignSize, kWidest};
inline constexpr std::initializer_list<bool> kPlainOnly{false};
inline constexpr std::initializer_list<bool> kBothPresentations{false, true};

/// Every language at each of `sizes`, for each of `presentations`; the presentation varies slowest.
inline std::vector<ScreenLook> ScreenLooks(std::initializer_list<Vec2> sizes,
                                           std::initializer_list<bool> presentations = kPlainOnly) {
  std::vector<ScreenLook> looks;
  for (const bool review : presentations) {
    for (int language = 0; language < static_cast<int>(kLanguages.size()); ++language) {
      for (const Vec2 size : sizes) looks.push_back({language, size, review});
    }
  }
  return looks;
}

/// "Japanese_1024x768", with "_Review" after it in the review presentation.
inline std::string ScreenLookText(const ScreenLook& look) {
  return fmt::format("{}_{}x{}{}", kLanguages.at(static_cast<std::size_t>(look.language)).name, int(look.size.x),
                     int(look.size.y), look.review ? "_Review" : "");
}
inline std::string ScreenLookName(const testing::TestParamInfo<ScreenLook>& info) { return ScreenLookText(info.param); }
/// "1024x768", for a check over screen sizes alone.
inline std::string ScreenSizeName(const testing::TestParamInfo<Vec2>& info) {
  return fmt::format("{}x{}", int(info.param.x), int(info.param.y));
}
/// How a failing case names itself in the test's output, in place of its bytes.
inline void PrintTo(const ScreenLook& look, std::ostream* out) { *out << ScreenLookText(look); }

/// A game at the case's screen size whose player has chosen the case's language. `Fixture` is `PlayTest` or one that
/// derives from it.
template <typename Fixture = PlayTest>
class ScreenCheck : public Fixture, public testing::WithParamInterface<ScreenLook> {
 protected:
  ScreenCheck() {
    this->options.engine.screenSize = GetParam().size;
    this->options.set = {fmt::format("keyLanguage=int:{}", GetParam().language)};
  }
  /// Adds the player's settings for the check beside the language.
  void Set(std::initializer_list<std::string> settings) { this->options.set.insert(this->options.set.end(), settings); }

  /// Shows the case's presentation from here on, with the hero list that belongs to it.
  static void Present() {
    CC_Interface::current->isForReview = GetParam().review;
    DataCache::GetDataChar();
  }
};

}  // namespace brawlora
