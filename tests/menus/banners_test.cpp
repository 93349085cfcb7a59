/*
 * Plays battles by script and reads the match's banner form directly, checking which banner
 * objects are active before and after the fight begins.
 */
#include "battle/match/game_manager.h"
#include "engine/ui/label.h"
#include "menus/system/form_text_notify.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class Banners : public PlayTest {
 protected:
  static FormTextNotify& Banner() { return *GameManager::Instance()->formTextNotify; }
};

TEST_F(Banners, TheTowerNamesItsFloorAndTheBannerGoesOnceTheFightBegins) {
  Play("battle tower level=12\nuntil FormTextNotify 10");
  EXPECT_EQ(Banner().id, FormTextNotify::kStage);
  EXPECT_EQ(Banner().tweenTxtStage->Text(), "Stage 12");
  EXPECT_FALSE(Banner().tweenImgFight->IsActiveSelf());
  // Both the form's flag and the text object have to be off a second into the melee.
  Play("until melee 10\nwait 1");
  EXPECT_FALSE(Banner().isOpened);
  EXPECT_FALSE(Banner().tweenTxtStage->Owner().IsActiveSelf());
}

TEST_F(Banners, AnUnknownBannerShowsNothing) {
  Play("battle story level=1\nuntil melee 10\nwait 1");
  // 7 is handed to _Init as an id with no banner of its own, so none of the four objects may come
  // up.
  Banner()._Init(7);
  for (const GameObject* banner : {Banner().tweenImgFight.Get(), Banner().tweenImgWin.Get(),
                                   Banner().tweenImgLose.Get(), &Banner().tweenTxtStage->Owner()}) {
    EXPECT_FALSE(banner->IsActiveSelf());
  }
  Banner().OnClose();
  EXPECT_FALSE(Banner().isOpened);
}

}  // namespace
}  // namespace brawlora
