// The versus set-up in every language, at the narrowest, the design and the widest screens: as it opens, with both
// picks locked and the difficulty list unfolded, and under its lesson, at the first pick and at the difficulty.

#include "menus/menu_manager.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class VersusScreensReadWell : public ScreenCheck<> {
 protected:
  VersusScreensReadWell() {
    // Owning the eighth hero brings the lesson; the longest names stand on both sides.
    Set({"keyTutorialInGame=int:1", "Char_Unlock_7=text:True", "Char_Unlock_13=text:True", "Char_Unlock_45=text:True"});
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

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, VersusScreensReadWell, testing::ValuesIn(ScreenLooks(kEverySize)),
                         ScreenLookName);

}  // namespace
}  // namespace brawlora
