/*
 * Pauses real fights through the on-screen button and checks what each way out of the pause does
 * to the clock, the match and the scene, then tries the settings form on its own. The fight is
 * judged by the JSON that the "match" command returns and by the GameManager, while scripted waits
 * go on running even when the game's time scale is 0.
 */
#include <functional>

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/match/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "engine/time/time.h"
#include "engine/ui/dropdown.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/system/form_control.h"
#include "menus/system/form_pause.h"
#include "menus/system/form_setting.h"
#include "online/store/cc_iap.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class Pause : public PlayTest {
 protected:
  // The match under test, as distinct from the inherited Game(), which gives the play harness.
  GameManager& Game_() { return *GameManager::Instance(); }
  // Waits for the melee before pausing, so the match is under way when its clock and hero are
  // compared. The mode string carries its own level, as in "tower level=2".
  void StartAndPause(const std::string& mode = "story level=3") {
    Play("battle " + mode + " hero=0\nuntil melee\ntap pause\nuntil FormPause");
  }
};

TEST_F(Pause, StopsTheFightUntilClosed) {
  StartAndPause();
  // Taken with the pause already on, so any change after the two-second wait means that something
  // kept moving.
  const Json before = Play("match");
  Play("wait 2");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Game_().isPaused);
  EXPECT_EQ(Play("match")["hero"]["x"], before["hero"]["x"]);
  EXPECT_EQ(Play("match")["time"], before["time"]);

  Play("tap FormPause/Close\nwait 0.1");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Game_().isPaused);
  Play("wait 1");
  EXPECT_GT(Play("match")["time"].AsFloat(), before["time"].AsFloat());
}

TEST_F(Pause, SwitchesMusicAndSoundAndOpensTheControlsWhilePaused) {
  StartAndPause();
  ASSERT_TRUE(Game_().audioMusic->IsPlaying());
  Play("tap FormPause/_OnClickMusic");
  EXPECT_FALSE(Game_().audioMusic->IsPlaying());
  EXPECT_FALSE(VariableSystem::IsMusic);
  EXPECT_FALSE(Game_().formPause->imgOnOffMusic[1]->IsActiveSelf());
  Play("tap FormPause/_OnClickMusic\ntap FormPause/_OnClickSound");
  EXPECT_TRUE(Game_().audioMusic->IsPlaying());
  EXPECT_FALSE(VariableSystem::IsSound);

  // Closing the controls must lead back to the pause and not to the fight, hence the check that
  // the match is still paused.
  Play("tap FormPause/_OnClickControl\nuntil FormControl\nwait 0.5\ntap FormControl/Close\nwait 0.1");
  EXPECT_FALSE(Game_().formcontrol->isOpened);
  EXPECT_TRUE(Game_().isPaused);
}

TEST_F(Pause, GoingHomeLoadsTheMenuWithTimeRunning) {
  StartAndPause();
  Play("tap FormPause/_GoHome");
  EXPECT_EQ(Time::Scale(), 1);
  // The interstitial on the way out holds the loader until it is closed.
  Play("until Ad/close 5\ntap Ad/close\nuntil FormLoading\nwait 0.5");
  // Half a second after the loader appears the old scene is still the current one; the menu has to
  // follow within one more second.
  EXPECT_EQ(Scene::Name(), "GamePlay");
  EXPECT_TRUE(Game().WaitUntil([] { return Scene::Name() == "Menu"; }, 1));
}

// Removed ads and a weekly subscription each spare the player the interstitial; the menu loads straight away.
TEST_F(Pause, GoingHomeShowsNoInterstitialToWhoHasBoughtItsRemoval) {
  const struct {
    const char* who;
    std::function<void()> buy;
  } buyers[] = {
      {"removed ads", [] { VariableSystem::IsRemoveAds = true; }},
      {"subscriber",
       [] {
         // The removal bought in the first pass is taken back, so that the subscription alone
         // accounts for the missing interstitial. It runs out 86400 seconds, one day, from now.
         VariableSystem::IsRemoveAds = false;
         CC_IAP::current->subInformation = CC_IAP::SubInfor{.expireDate = VariableSystem::GetNow().AddSeconds(86400)};
       }},
  };
  for (const auto& buyer : buyers) {
    SCOPED_TRACE(buyer.who);
    int interstitials = 0;
    // Counts the requests in place of showing anything. It is set anew in each pass, before the
    // fight, so the count belongs to one buyer.
    Links().showInterstitial = [&] { ++interstitials; };
    StartAndPause();
    buyer.buy();
    Play("tap FormPause/_GoHome\nuntil FormLoading\nwait 0.5");
    EXPECT_EQ(interstitials, 0);
    EXPECT_TRUE(Game().WaitUntil([] { return Scene::Name() == "Menu"; }, 2));
    // The next pass starts its fight from a menu that has finished opening.
    Play("until FormMenu 10");
  }
}

// Leaving a tower floor ends the match instead of loading the menu: the enemies freeze, the pause
// is lifted with time running, and two seconds later the scene is still the fight.
TEST_F(Pause, GoingHomeFromThePowerChallengeLosesTheFloor) {
  StartAndPause("tower level=2");
  Play("tap FormPause/_GoHome\nwait 0.1");
  EXPECT_TRUE(Game_().isEndMatch);
  EXPECT_TRUE(Game_().enemyController->isFeeze);
  EXPECT_FALSE(Game_().isPaused);
  EXPECT_EQ(Time::Scale(), 1);
  Play("wait 2");
  EXPECT_EQ(Scene::Name(), "GamePlay");
}

class Settings : public PlayTest {
 protected:
  FormSetting& Form() { return *MenuManager::Instance()->formSetting; }
};

TEST_F(Settings, ShowTheGiftCodesOnlyFromLevelTwentyWhenTheyAreSwitchedOn) {
  // Starts the game without any touches, since the singletons used below belong to a running game.
  Game();
  CC_Interface::current->turnOnGiftcode = true;
  for (const auto& [level, shown] : {std::pair{19, false}, {20, true}}) {
    VariableSystem::LevelMax = level;
    // The form is opened anew for every case, because the button's visibility is looked at after
    // each opening. Level 19 hides it and level 20 shows it; below, level 20 with the switch off
    // hides it again.
    Form().Open();
    EXPECT_EQ(Form().objBtnGiftcode->IsActiveSelf(), shown) << level;
  }
  CC_Interface::current->turnOnGiftcode = false;
  Form().Open();
  EXPECT_FALSE(Form().objBtnGiftcode->IsActiveSelf());
}

TEST_F(Settings, ChangeTheLanguageOfWhatIsShown) {
  Game();
  Form().Open();
  Play("wait 0.5");
  EXPECT_EQ(Form().txtVersion->Text(), "Ver: 1.0");
  // The third entry is saved as language 2, and the new texts must appear on the form without it
  // being opened again.
  Form().dropdownSelect->SetValue(2);
  EXPECT_EQ(Prefs().GetInt("keyLanguage"), 2);
  Play("wait 0.1");
  const Json texts = Play("screen")["texts"];
  EXPECT_TRUE(std::ranges::any_of(texts.Items(), [](const Json& text) { return text.AsString() == "設定"; }))
      << texts.Dump();
}

}  // namespace
}  // namespace brawlora
