// The versus set-up in every language, at the narrowest, the design and the widest screens: as it opens, with both
// picks locked and the difficulty list unfolded, and under its lesson, at the first pick and at the difficulty.
#include <fmt/core.h>

#include <string>
#include <vector>

#include "menus/menu_manager.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

struct Look {
  int language;
  Vec2 size;
};

class VersusScreensReadWell : public PlayTest, public testing::WithParamInterface<Look> {
 protected:
  VersusScreensReadWell() {
    options.engine.screenSize = GetParam().size;
    // Owning the eighth hero brings the lesson; the longest names stand on both sides.
    options.set = {"keyTutorialInGame=int:1", fmt::format("keyLanguage=int:{}", GetParam().language),
                   "Char_Unlock_7=text:True", "Char_Unlock_13=text:True", "Char_Unlock_45=text:True"};
  }
  void Open() {
    Play(R"(until FormMenu
            tap FormMenu/_OnClickPlay
            until FormSelectMode
            tap FormSelectMode/_OnClickVerusMode
            until FormVerus
            wait 1)");
  }
};

TEST_P(VersusScreensReadWell, TheSetUpAndItsLesson) {
  Open();
  const FormTutorialVersus& lesson = *MenuManager::Instance()->formTutorialVersus;
  ASSERT_TRUE(lesson.isTutorial);
  Play(R"(clean
          tap FormVerus/_OnClickSelected:45
          tap FormVerus/_OnClickLockSelected:0
          clean
          tap FormVerus/_OnClickSelected:13
          tap FormVerus/_OnClickLockSelected:1
          wait 0.3
          clean
          tap FormVerus/DropdownValueChanged
          wait 0.3
          clean
          tap FormVerus/DropdownValueChanged:4
          wait 0.3
          clean)");
  EXPECT_EQ(lesson.indexTut, 6);
}

TEST_P(VersusScreensReadWell, TheSetUpWithoutTheLesson) {
  options.set.push_back("keyTutorialVersus=int:1");
  Open();
  Play(R"(clean
          tap FormVerus/_OnClickLockSelected:0
          tap FormVerus/_OnClickSelected:45
          tap FormVerus/_OnClickLockSelected:1
          tap FormVerus/DropdownValueChanged
          wait 0.3
          clean
          tap FormVerus/DropdownValueChanged:3
          wait 0.3
          clean)");
}

std::string Name(const testing::TestParamInfo<Look>& info) {
  constexpr const char* kNames[] = {"English", "Vietnamese", "Japanese", "Portuguese", "Spanish"};
  return fmt::format("{}_{}x{}", kNames[info.param.language], int(info.param.size.x), int(info.param.size.y));
}

std::vector<Look> Looks() {
  std::vector<Look> looks;
  for (int language = 0; language < 5; ++language) {
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2340, 1080}}) looks.push_back({language, size});
  }
  return looks;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, VersusScreensReadWell, testing::ValuesIn(Looks()), Name);

}  // namespace
}  // namespace brawlora
