/*
 * Shows the story's chapters and levels and passes the chosen level on to the popup. Open
 * refreshes the chapter tiles up to the highest level reached, selects that chapter and shows its
 * strip. Strips and their level tiles are made when a chapter is first shown, so entries of
 * arrItemLevel may be empty and are tested before use. idSagaSelect names the strip on screen:
 * OnReset hides that strip, so it has to run before the index changes.
 */
#include "modes/story/form_story.h"

#include <fmt/core.h>

#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "foundation/data/tables.h"
#include "foundation/localization/localize.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/select/form_select_mode.h"
#include "modes/story/form_popup_play.h"
#include "modes/story/item_chapter_saga.h"
#include "modes/story/item_level_story.h"

namespace brawlora {
namespace {

constexpr int kStarsPerLevel = 3;
constexpr float kCloseDelay = 0.2f;
constexpr float kGlide = 0.35f;

}  // namespace

// Reads the saved stars and, in spite of its name, sets nothing.
int FormStory::SetStarOnLevel(int _level) { return Prefs().GetInt(KeyData::Indexed(KeyData::keyStarOnLevel, _level)); }

int FormStory::getStarSagaCollected(int _lvMin, int _lvMax) {
  int stars = 0;
  for (int level = _lvMin; level < _lvMax; ++level) stars += SetStarOnLevel(level);
  return stars;
}

// Both ends belong to the chapter: levels 11 to 20 are 10 levels, which makes 30 stars.
int FormStory::StarsPossible(const SagaInfor& levels) {
  return (levels.levelMax - levels.levelMin + 1) * kStarsPerLevel;
}

// Turns the chapter's inclusive range, counted from 1, into the half-open one, counted from 0,
// that the sum takes. Levels 11 to 20 become indexes 10 up to but not including 20.
std::string FormStory::StarText(const SagaInfor& levels) {
  return fmt::format("{}/{}", getStarSagaCollected(levels.levelMin - 1, levels.levelMax), StarsPossible(levels));
}

void FormStory::Open() {
  EnsureBuilt();
  OnReset();
  _Init();
  FormBase::Open();
}

void FormStory::Close() {
  OnReset();
  FormBase::Close();
}

void FormStory::OnReset() {
  // A screen that has never been built has no strip to hide.
  if (sagaChoose.empty()) return;
  // A chapter whose strip has not been made yet has nothing to hide.
  if (const Ref<ScrollView>& strip = sagaChoose[std::size_t(idSagaSelect)].transLevelSaga) {
    strip->Owner().SetActive(false);
  }
}

void FormStory::_Init() {
  const int reached = VariableSystem::LevelMax;
  // Walks up from the first chapter and stops at the one that holds the highest level reached.
  // With chapters of ten levels and level 15 reached, the first two tiles are refreshed and the
  // second is selected. If no chapter holds that level, the selection stays as it was.
  for (std::size_t c = 0; c < sagaChoose.size(); ++c) {
    SagaChoose& chapter = sagaChoose[c];
    const SagaInfor& levels = chapter.sagaInfors;
    ItemChapterSaga& tile = *chapter.itemChaperSaga;
    if (!isLoadStar) tile.SetStar(StarText(levels));
    tile.isUnlock = reached >= levels.levelMin;
    tile._Init();
    // The chapters after the one being played keep the look that they were made with.
    if (reached >= levels.levelMin && reached <= levels.levelMax) {
      idSagaSelect = int(c);
      sagaCurrent = chapter.type;
      break;
    }
  }
  isLoadStar = true;
  const SagaChoose& selected = sagaChoose[std::size_t(idSagaSelect)];
  selected.itemChaperSaga->OnSelected();
  rectGridSaga->CenterOn(selected.itemChaperSaga->Owner());
  txtStarTotal->SetText(fmt::format("{}", VariableSystem::StarCollect.Get()));

  // Comes before the loop, since it may create the chapter's tiles. The loop then refreshes the
  // tiles of all strips made so far, as levels may have been won since the last visit.
  ShowStrip(idSagaSelect);
  for (std::size_t i = 0; i < arrItemLevel.size(); ++i) {
    if (arrItemLevel[i]) InitTile(int(i));
  }
  CheckSpecialLevel();
}

// Sorts a tile into one of three states. With level 5 the highest reached, indexes 0 to 3 are
// opened, index 4 is the one to play next, and index 5 onwards is locked. From levelStoryLimit on,
// tiles are locked whatever was reached.
void FormStory::InitTile(int index) {
  ItemLevelStory& tile = *arrItemLevel[std::size_t(index)];
  const std::vector<LevelData>& levels = DataCache::arrLevelData;
  const bool unlocked = index < std::ssize(levels) && levels[std::size_t(index)].isUnlock;
  tile._Init(unlocked, SetStarOnLevel(index));
  // The tiles follow the highest level reached, not the flags of the single levels.
  const int reached = VariableSystem::LevelMax;
  const bool inStory = index < VariableSystem::levelStoryLimit;
  if (inStory && index < reached - 1) {
    tile.SetEffect(ItemLevelStory::arrEffBtn[0]);
    tile.Opened();
  } else if (inStory && index + 1 == reached) {
    // One glow serves the whole story, so it is moved from tile to tile. Its scale and position
    // are reset to sit right on the new parent.
    objEffSelected->SetParent(&tile.Owner());
    objEffSelected->SetSiblingIndex(0);
    objEffSelected->scale = Vec2(1);
    objEffSelected->position = {};
    objEffSelected->SetActive(true);
    tile.SetEffect(ItemLevelStory::arrEffBtn[1]);
    tile.OnSelect();
  } else {
    tile.Lock();
  }
}

// The title is taken from idSagaSelect and not from `chapter`, so callers set idSagaSelect first.
void FormStory::ShowStrip(int chapter) {
  ScrollView& strip = Strip(chapter);
  strip.Owner().SetActive(true);
  ShowChapterTitle();
  // The arrows are for a strip that does not fit.
  const bool overflows = strip.MaxOffset() > 0;
  objArrowPre->SetActive(overflows);
  objArrowNext->SetActive(overflows);
}

void FormStory::CheckSpecialLevel() {
  const SagaChoose& chapter = sagaChoose[std::size_t(idSagaSelect)];
  const int reached = VariableSystem::LevelMax;
  if (reached < chapter.sagaInfors.levelMin || reached > chapter.sagaInfors.levelMax) return;
  if (const Ref<ItemLevelStory>& tile = arrItemLevel[std::size_t(reached - 1)]) {
    chapter.transLevelSaga->CenterOn(tile->Owner());
  }
}

void FormStory::ShowChapterTitle() {
  const SagaChoose& chapter = sagaChoose[std::size_t(idSagaSelect)];
  // The text key is built from the enumerator's name, so renaming a SAGA value means renaming its
  // key as well.
  const std::string name = Localize(Caption{fmt::format("story.saga.{}", NameOf(chapter.type))});
  txtChapterName->SetText(
      Substitute(Substitute(Localize(Caption{"story.chapterTitle"}), "{n}", idSagaSelect + 1), "{name}", name));
  txtChapterStars->SetText(StarText(chapter.sagaInfors));
}

void FormStory::_OnClickSelectLevel(int _idSelect) {
  if (_idSelect < 0 || _idSelect >= std::ssize(arrItemLevel)) return;
  const Ref<ItemLevelStory>& tile = arrItemLevel[std::size_t(_idSelect)];
  if (!tile || !tile->isUnlock || _idSelect >= std::ssize(DataCache::arrLevelData)) return;
  PlaySoundClick();
  // Both values are set before the popup opens, because it reads levelCurrent while opening. The
  // tile of index 4 makes levelCurrent 5.
  VariableSystem::levelStoryCurrent = DataCache::arrLevelData.at(std::size_t(_idSelect));
  VariableSystem::levelCurrent = _idSelect + 1;
  MenuManager::Instance()->formPopupPlay->Open();
}

void FormStory::_OnClickSelectSaga(int _idSaga) {
  if (_idSaga < 0 || _idSaga >= std::ssize(sagaChoose)) return;
  if (!sagaChoose[std::size_t(_idSaga)].itemChaperSaga->isUnlock) return;
  PlaySoundClick();
  // The old strip and the old tile are both found through idSagaSelect, so they are dealt with
  // before it takes the new chapter.
  OnReset();
  sagaChoose[std::size_t(idSagaSelect)].itemChaperSaga->Open();
  idSagaSelect = _idSaga;
  ShowStrip(idSagaSelect);
  sagaChoose[std::size_t(idSagaSelect)].itemChaperSaga->OnSelected();
  rectGridSaga->ScrollIntoView(sagaChoose[std::size_t(idSagaSelect)].itemChaperSaga->Owner(), kGlide);
}

void FormStory::_OnClickArrow(int direction) {
  PlaySoundClick();
  ScrollView& strip = *sagaChoose[std::size_t(idSagaSelect)].transLevelSaga;
  // A page is four fifths of the visible width, so some of the tiles stay in view: a strip 1000
  // wide moves by 800.
  const float page = Widget::Of(strip.Owner()).Size().x * 0.8f;
  strip.ScrollTo(strip.Offset() + float(direction) * page, kGlide);
}

// The mode screen opens at once and this one closes kCloseDelay later, so for 0.2 seconds both are
// open.
void FormStory::_OnClickClose() {
  MenuManager::Instance()->formSelectMode->Open();
  Run(IEWaitClose());
}

Routine FormStory::IEWaitClose() {
  co_await Seconds(kCloseDelay);
  Close();
}

}  // namespace brawlora
