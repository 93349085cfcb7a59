/*
 * Walks the story screens with scripted taps and checks both the forms and the static state behind
 * them in VariableSystem and DataCache. The scripts go from the main menu to the mode list and on
 * to the chapters, the level popup, the hero pick, the arena pick or the intro, waiting for a form
 * where the next step needs it. Values to be stored go into options.set before the first Play, or
 * through a restart when one test needs several starts. Some tests write the statics by hand and
 * open a form directly, which skips the screens that would normally set them.
 */
#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/roster.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/system/form_loading.h"
#include "menus/system/form_update.h"
#include "modes/select/form_select_difficult.h"
#include "modes/select/form_select_hero_story.h"
#include "modes/select/form_select_map.h"
#include "modes/select/form_select_mode.h"
#include "modes/select/form_vs.h"
#include "modes/select/item_hero_select_story.h"
#include "modes/story/form_popup_play.h"
#include "modes/story/form_story.h"
#include "modes/story/item_chapter_saga.h"
#include "modes/story/item_level_story.h"
#include "online/store/cc_iap.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

// Looks the manager up on each call instead of keeping it, so it stays right after a restart. The
// pointer is not checked, so the game must be up first.
MenuManager& Menu() { return *MenuManager::Instance(); }

class StoryRoad : public PlayTest {
 protected:
  // Entries read key=type:value, here the int 1 under keyTutorialInGame.
  StoryRoad() { options.set = {"keyTutorialInGame=int:1"}; }
  // Call this before the first Play, as Reach(10) only adds levelStoryMax_=int:10 to the starting
  // options. Use RestartWith once the game runs.
  void Reach(int level) { options.set.push_back(fmt::format("levelStoryMax_=int:{}", level)); }
  void OpenModes() { Play("until FormMenu\ntap FormMenu/_OnClickPlay\nuntil FormSelectMode"); }
  FormStory& OpenStory() {
    OpenModes();
    Play("tap FormSelectMode/_OnClickStoryMode\nuntil FormStory");
    return *Menu().formStory;
  }
  // A form on its way out can still have isOpened set, so both conditions are needed to tell an
  // open form from a closing one.
  static bool IsOpen(const FormBase& form) { return form.isOpened && !form.IsClosing(); }
  /// Starts the game again on the same folder, with these stored first.
  void RestartWith(const std::vector<std::pair<std::string, int>>& stored) {
    // The result is dropped; the call makes sure a game exists before its preferences are written.
    // The restart then reads them.
    Game();
    for (const auto& [key, value] : stored) Prefs().SetInt(key, value);
    Play("restart");
  }
};

// Gives 0 for the first child. The object must have a parent, since that is where the siblings
// come from.
int SiblingIndex(const GameObject& object) {
  const auto siblings = object.Parent()->Children();
  return int(std::ranges::find(siblings, &object) - siblings.begin());
}

TEST_F(StoryRoad, ThePrimalIsleOpensByTheHighestLevelNotByTheOneLookedAt) {
  // The two rows sit on either side of the gate: 9 keeps it shut and 10 opens it.
  for (const auto& [reached, opens] : {std::pair{9, false}, {10, true}}) {
    SCOPED_TRACE(reached);
    // With the day's challenge already offered, so that its popup stays away.
    RestartWith({{"levelStoryMax_", reached}, {"keyIsPlayedChallenge", 1}});
    FormStory& story = OpenStory();
    // An early level chosen on the way leaves the gate as the progress sets it.
    Play("tap FormStory/_OnClickSelectLevel:2\nuntil FormPopupPlay\ntap FormPopupPlay/Close\nwait 0.7");
    // Taps carry an index from 0 while levelCurrent counts from 1, so index 2 gives 3. With 10
    // reached, a gate that read this 3 would wrongly stay shut.
    EXPECT_EQ(VariableSystem::levelCurrent, 3);
    story._OnClickClose();
    Play("until FormSelectMode\nwait 0.5\ntap FormSelectMode/_OnClickTournamentMode");
    FormSelectMode& modes = *Menu().formSelectMode;
    EXPECT_EQ(modes.imgNeedUnlockFirst->IsActiveSelf(), !opens);
    // Shut means the notice shows and the mode is left alone; open means no notice and the mode is
    // set.
    EXPECT_EQ(VariableSystem::gameMode == GameMode::ApePlanet, opens);
  }
}

TEST_F(StoryRoad, PvpWaitsForTheServedVersion) {
  OpenModes();
  FormSelectMode& modes = *Menu().formSelectMode;
  Device().applicationVersion = "1.5";
  CC_Interface::current->version = 1.5f;
  // An installed version equal to the served one is enough.
  EXPECT_TRUE(modes.CheckUpdateVersion());
  CC_Interface::current->version = 1.6f;
  // The served 1.6 is now above the installed 1.5, so the tap must end in the update form and
  // leave the mode at Story.
  Play("tap FormSelectMode/_OnClickPvp");
  EXPECT_TRUE(Menu().formUpdate->isOpened);
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Story);
  // A version that cannot be read counts as 0.
  Device().applicationVersion = "beta";
  CC_Interface::current->version = 0.1f;
  // Even a served version as low as 0.1 is above that 0, so the check refuses.
  EXPECT_FALSE(modes.CheckUpdateVersion());
}

TEST_F(StoryRoad, TheMiniGamesNoticeHidesOnTheFirstPressesTime) {
  OpenModes();
  const Ref<GameObject> notice = Menu().formSelectMode->imgCommingSoon;
  // The second press comes about 1 second after the first, and the last check about 0.6 seconds
  // later. If that press began the delay anew, the notice would still show then.
  Play("tap FormSelectMode/_OnClickMiniMode\nwait 1\ntap FormSelectMode/_OnClickMiniMode");
  EXPECT_TRUE(notice->IsActiveSelf());
  Play("wait 0.6");
  EXPECT_FALSE(notice->IsActiveSelf());
}

TEST_F(StoryRoad, ASubscriberSeesTheDoubleCoinMarksOnStoryAndTower) {
  OpenModes();
  const FormSelectMode& modes = *Menu().formSelectMode;
  EXPECT_FALSE(modes.objTitleSubStory->IsActiveSelf());
  EXPECT_FALSE(modes.objTitleSubPowerMode->IsActiveSelf());
  Play("tap FormSelectMode/_OnClickClose\nwait 0.5");
  // The expiry lies 86400 seconds, one day, ahead. It is set while the mode list is closed, so
  // opening the list again has to refresh the marks on the same form object.
  CC_IAP::current->subInformation = CC_IAP::SubInfor{.expireDate = VariableSystem::GetNow().AddSeconds(86400)};
  Play("tap FormMenu/_OnClickPlay\nuntil FormSelectMode\nwait 0.6");
  EXPECT_TRUE(modes.objTitleSubStory->IsActiveSelf());
  EXPECT_TRUE(modes.objTitleSubPowerMode->IsActiveSelf());
  EXPECT_TRUE(Play("screen")["texts"].Dump().find("x2") != std::string::npos);
}

TEST_F(StoryRoad, TrainingKeepsTheModesOpenBeneathAndStoryClosesThem) {
  OpenModes();
  Play("tap FormSelectMode/_OnClickTrainingMode\nuntil FormSelectHeroStory");
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Trainning);
  EXPECT_TRUE(IsOpen(*Menu().formSelectMode));
  // Back from a training pick returns to the modes, and Play sets the training dummy.
  Play("tap FormSelectHeroStory/_OnClickClose\nwait 0.7\ntap FormSelectMode/_OnClickStoryMode\nwait 0.7");
  // Reads isOpened itself rather than IsOpen, so a form that is still closing would fail here.
  EXPECT_FALSE(Menu().formSelectMode->isOpened);
  EXPECT_TRUE(IsOpen(*Menu().formStory));
}

TEST_F(StoryRoad, AFirstVisitOffersOnlyTheFirstLevel) {
  FormStory& story = OpenStory();
  EXPECT_EQ(story.idSagaSelect, 0);
  EXPECT_TRUE(story.sagaChoose[0].itemChaperSaga->isUnlock);
  EXPECT_EQ(story.sagaChoose[0].itemChaperSaga->txtStar->Text(), "0/30");
  // The marker is hung under the tile of the level to play, so its parent tells which tile is
  // marked.
  EXPECT_EQ(story.objEffSelected->Parent(), &story.arrItemLevel[0]->Owner());
  // A level or chapter not yet reached does nothing.
  Play("tap FormStory/_OnClickSelectLevel:1\ntap FormStory/_OnClickSelectSaga:1\nwait 0.5");
  EXPECT_FALSE(Menu().formPopupPlay->isOpened);
  EXPECT_EQ(story.idSagaSelect, 0);
  Play("tap FormStory/_OnClickSelectLevel:0\nuntil FormPopupPlay");
  // Tile index 0 stands for the level with id 1.
  EXPECT_EQ(VariableSystem::levelStoryCurrent.idLevel, 1);
}

TEST_F(StoryRoad, TheStripScrollsTheLevelToPlayIntoView) {
  for (const auto& [reached, chapter] : {std::pair{45, 3}, {506, 18}}) {
    SCOPED_TRACE(reached);
    // With the day's challenge already offered, so that its popup stays away.
    RestartWith({{"levelStoryMax_", reached}, {"keyIsPlayedChallenge", 1}});
    FormStory& story = OpenStory();
    Play("wait 0.5");
    EXPECT_EQ(story.idSagaSelect, chapter);
    // Levels count from 1 and tiles from 0, so level 45 is tile 44. The chapter in the row is
    // already an index.
    GameObject& tile = story.arrItemLevel[std::size_t(reached - 1)]->Owner();
    EXPECT_EQ(story.objEffSelected->Parent(), &tile);
    const ScrollView& strip = *story.sagaChoose[std::size_t(chapter)].transLevelSaga;
    // A strip left at its start has offset 0, so this shows that it moved at all.
    EXPECT_GT(strip.Offset(), 0);
    const Rect window = Widget::Of(strip.Owner()).WorldRect();
    const Vec2 centre = Widget::Of(tile).WorldCenter();
    // Only the tile's centre has to lie between the window's left and right edges; a tile partly
    // cut off still passes.
    EXPECT_GT(centre.x, window.min.x);
    EXPECT_LT(centre.x, window.max.x);
  }
}

TEST_F(StoryRoad, ThePopupLightsItsStarsOnlyForAFullSet) {
  Reach(10);
  // The number in the key is the tile's index, so keyStarOnLevel2 belongs to arrItemLevel[2].
  options.set.push_back("keyStarOnLevel2=int:2");
  options.set.push_back("keyStarOnLevel3=int:3");
  FormStory& story = OpenStory();
  const auto litOnTile = [&](int index) {
    return std::ranges::count_if(story.arrItemLevel[std::size_t(index)]->arrObjStarsOn,
                                 [](const Ref<GameObject>& star) { return star->IsActiveSelf(); });
  };
  EXPECT_EQ(litOnTile(2), 2);
  EXPECT_EQ(litOnTile(3), 3);
  FormPopupPlay& popup = *Menu().formPopupPlay;
  // A tile shows its stars one by one, but the popup is all or nothing: two stars light none of
  // its stars, three light each of them.
  for (const auto& [index, lit] : {std::pair{2, false}, {3, true}}) {
    Play(fmt::format("tap FormStory/_OnClickSelectLevel:{}\nuntil FormPopupPlay", index));
    for (const Ref<GameObject>& star : popup.arrStarsOn) EXPECT_EQ(star->IsActiveSelf(), lit) << index;
    EXPECT_FALSE(popup.arrTxtMission[1]->Text().empty());
    Play("tap FormPopupPlay/Close\nwait 0.7");
  }
}

TEST_F(StoryRoad, AnOpponentWithoutARowLeavesThePopupBare) {
  FormStory& story = OpenStory();
  // Changes the loaded table in memory, so it has to come after the story is open and before the
  // level is chosen.
  DataCache::arrLevelData[0].enemy = kNoEnemy;
  story._OnClickSelectLevel(0);
  FormPopupPlay& popup = *Menu().formPopupPlay;
  EXPECT_TRUE(popup.isOpened);
  EXPECT_EQ(popup.txtNameEnemy->Text(), "");
  EXPECT_EQ(popup.txtDesEnemy->Text(), "");
  EXPECT_FALSE(popup.arrAnimHeroes->Owner().IsActiveSelf());
}

// Adds the way from the first level's popup to the hero pick. Tests that need another mode skip
// OpenPick and open the form themselves after setting gameMode.
class HeroPick : public StoryRoad {
 protected:
  FormSelectHeroStory& OpenPick() {
    OpenStory();
    Play(
        "tap FormStory/_OnClickSelectLevel:0\nuntil FormPopupPlay\ntap FormPopupPlay/_OnClickNext\n"
        "until FormSelectHeroStory");
    return *Menu().formSelectHeroStory;
  }
};

TEST_F(HeroPick, ALockedHeroChangesNothingAndAChosenOneIsKept) {
  // Ownership is stored as the text True. Hero 7 is then owned, while hero 3 stays locked for the
  // refused tap below.
  options.set.push_back("Char_Unlock_7=text:True");
  FormSelectHeroStory& pick = OpenPick();
  EXPECT_EQ(pick.idHero, 0);
  // Owned heroes come straight after the first one.
  EXPECT_EQ(SiblingIndex(pick.arrItems[7]->Owner()), 1);
  Play("tap FormSelectHeroStory/_OnClickSelectedHero:3");
  EXPECT_EQ(VariableSystem::IDSelected, 0);
  EXPECT_EQ(pick.txtName->Text(), DataCache::arrCharData[0].name);
  Play("tap FormSelectHeroStory/_OnClickSelectedHero:7");
  EXPECT_EQ(VariableSystem::IDSelected, 7);
  EXPECT_EQ(pick.txtName->Text(), DataCache::arrCharData[7].name);
  // The restart shows that the choice was stored and is read back, not just held in memory.
  Play("restart\nuntil FormMenu");
  EXPECT_EQ(Prefs().GetInt("idHeroSelected_"), 7);
  EXPECT_EQ(VariableSystem::IDSelected, 7);
}

TEST_F(HeroPick, ThePickAndTheFightShowTheSameLevel) {
  options.set.push_back("Char_Level_0=int:3");
  FormSelectHeroStory& pick = OpenPick();
  EXPECT_EQ(pick.txtLevel->Text(), fmt::format("{} 3", Localize(Key::Level)));
  // The numbers read as on the hero screen: whole, not grouped, and the speed rounded rather than cut.
  const CharacterData& hero = DataCache::arrCharData[0];
  // At level 3 the speed gains 0.375 and is shown in thousandths, so a base of 2 would read 2375.
  EXPECT_EQ(pick.txtSpeed->Text(), std::to_string(std::lround((hero.moveSpeed + 0.375) * 1000)));
  EXPECT_EQ(pick.txtHp->Text(), fmt::format("{}", hero.maxHp + 3 * hero.factorIncHealth));
  // The fight has to show the same level 3 that the pick showed.
  Play("tap FormSelectHeroStory/_OnClickPlay\nuntil melee 15\nexpect texts has \"Lv 3\"");
}

TEST_F(HeroPick, KiAndSpeedStopAtTheirCeilings) {
  FormSelectHeroStory& pick = OpenPick();
  CharacterData& hero = DataCache::arrCharData[0];
  // A level this high pushes both values past their limits. It is written to the loaded row, and
  // choosing the hero again redraws the numbers from it.
  hero.level = 10000;
  pick._OnClickSelectedHero(0);
  EXPECT_EQ(pick.txtPower->Text(), fmt::format("{:g}", hero.maxKi));
  EXPECT_EQ(pick.txtSpeed->Text(), std::to_string(std::lround(hero.maxSpeed * 1000)));
}

TEST_F(HeroPick, TheTypedArenaIsHeldToTheArenasThatExist) {
  FormSelectHeroStory& pick = OpenPick();
  // A number above the last arena, 5, is held to 5, and text that is no number gives 0. As 0
  // follows a 5, a value left over from the row before would be noticed.
  for (const auto& [typed, arena] : {std::pair{"9", 5}, {"x", 0}, {"2", 2}}) {
    pick.inputField->SetText(typed);
    Play("tap FormSelectHeroStory/_OnClickSelectMap");
    EXPECT_EQ(VariableSystem::idMapSelected, arena) << typed;
    EXPECT_TRUE(VariableSystem::IsSelectedMap);
  }
}

TEST_F(HeroPick, TheModesOfTheStrongestHeroHaveNoWayBack) {
  options.set.push_back("Char_Unlock_7=text:True");
  OpenModes();
  VariableSystem::gameMode = GameMode::Challenge;
  VariableSystem::IdHeroStrongestAll = 7;
  FormSelectHeroStory& pick = *Menu().formSelectHeroStory;
  // Opened directly, because the mode and the strongest hero were just set by hand. The form takes
  // that hero as its first choice.
  pick.Open();
  EXPECT_FALSE(pick.objbtnClose->IsActiveSelf());
  EXPECT_EQ(VariableSystem::IDSelected, 7);
  // The preset hero is only a start; another owned one can still be chosen.
  pick._OnClickSelectedHero(0);
  EXPECT_EQ(VariableSystem::IDSelected, 0);
}

TEST_F(HeroPick, TheReviewPresentationPicksAmongItsOwnHeroesAndSkipsTheIntro) {
  OpenModes();
  CC_Interface::current->isForReview = true;
  // The hero table is loaded again after the flag is set and before the form opens, so that the
  // form builds its list from the matching heroes.
  DataCache::GetDataChar();
  VariableSystem::gameMode = GameMode::Trainning;
  FormSelectHeroStory& pick = *Menu().formSelectHeroStory;
  pick.Open();
  EXPECT_EQ(pick.txtTitleKi->Text(), "Mana:");
  EXPECT_TRUE(pick.scrollFake->IsActiveSelf());
  EXPECT_FALSE(pick.scrollReal->IsActiveSelf());
  EXPECT_FALSE(pick.objTagList->IsActiveSelf());
  EXPECT_EQ(pick.arrItemsCurrent.size(), Roster::Get().humans.size());
  Play("wait 0.5\ntap FormSelectHeroStory/_OnClickPlay\nwait 0.3");
  EXPECT_TRUE(Menu().formLoading->isOpened);
  // Play goes straight to loading here, without opening the intro in between.
  EXPECT_FALSE(Menu().formVS->isOpened);
  EXPECT_EQ(VariableSystem::idEnemyVerus, FormSelectHeroStory::kTrainingOpponent);
}

TEST_F(StoryRoad, ADifficultyOutsideTheFiveKeepsTheOneBefore) {
  OpenModes();
  FormSelectDifficult& difficulty = *Menu().formSelectDifficult;
  // The order matters: 7 comes after Hell and must leave it, and the 0 that follows shows that a
  // valid id still changes the mode.
  for (const auto& [id, chosen] :
       {std::pair{3, DifficultMode::Hell}, {7, DifficultMode::Hell}, {0, DifficultMode::Easy}}) {
    difficulty.Open();
    difficulty._OnClickSelectDifficult(id);
    EXPECT_EQ(VariableSystem::diffMode, chosen) << id;
  }
}

TEST_F(StoryRoad, TheArenaPickFightsInTheArenaShown) {
  OpenModes();
  FormSelectMap& map = *Menu().formSelectMap;
  map.Open();
  EXPECT_EQ(map.IdSelect, 3);
  Play("wait 0.5\ntap FormSelectMap/_OnClickSelected:1");
  EXPECT_EQ(map.IdSelect, 1);
  EXPECT_EQ(map.txtNameMap->Text(), map.arrStrNameMap[1]);
  Play("tap FormSelectMap/_OnClicKRdMap\nwait 2.3");
  EXPECT_TRUE(map.isRandom);
  EXPECT_EQ(map.txtNameMap->Text(), "RANDOM");
  // The random arena cannot be known beforehand, so the test notes the one shown and expects the
  // fight to use it.
  const int shown = map.IdSelect;
  Play("tap FormSelectMap/_OnClickFight");
  EXPECT_EQ(VariableSystem::idMapSelected, shown);
  EXPECT_TRUE(VariableSystem::IsSelectedMap);
  EXPECT_TRUE(Menu().formVS->isOpened);
}

TEST_F(StoryRoad, TheIntroShowsTheFightsOpponentAndLoadsOnTime) {
  // The intro must take the same time with sound on or off, loading between about 1.5 and 1.7
  // seconds after it opens.
  for (const bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    RestartWith({{"isSound", int(sound)}});
    OpenModes();
    VariableSystem::gameMode = GameMode::Story;
    VariableSystem::levelStoryCurrent.enemy = 59;
    FormVS& intro = *Menu().formVS;
    intro.Open();
    // In the story the name comes from the roster's enemies, looked up by the level's enemy id.
    EXPECT_EQ(intro.txtBot->Text(), Roster::Get().Enemy(59).name);
    Play("wait 1.5");
    EXPECT_FALSE(Menu().formLoading->isOpened);
    Play("wait 0.2");
    EXPECT_TRUE(Menu().formLoading->isOpened);
  }
}

TEST_F(StoryRoad, TheIntroShowsNoOpponentForTheTower) {
  OpenModes();
  VariableSystem::gameMode = GameMode::PowerChallenge;
  Menu().formVS->Open();
  EXPECT_FALSE(Menu().formVS->sideBot->IsActiveSelf());
  // The same form opens a second time, so the side hidden for the tower must be switched on again.
  // In training the name comes from the heroes, not the enemies.
  VariableSystem::gameMode = GameMode::Trainning;
  VariableSystem::idEnemyVerus = FormSelectHeroStory::kTrainingOpponent;
  Menu().formVS->Open();
  EXPECT_TRUE(Menu().formVS->sideBot->IsActiveSelf());
  EXPECT_EQ(Menu().formVS->txtBot->Text(), Roster::Get().Hero(FormSelectHeroStory::kTrainingOpponent).name);
}

}  // namespace
}  // namespace brawlora
