// The story's chapters and levels. A row of chapter tiles shows the stars collected in each; below it the chosen
// chapter's levels stand in a strip that scrolls the level to play next into view. A level that the player has
// reached opens the level popup, and becomes the level of the road to the fight.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/story_data.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemChapterSaga;
class ItemLevelStory;

BRAWLORA_ENUM(SAGA, std::uint8_t, WindmillVale, DuskGate, WhisperingCanes, AmberDunes, WreckersCoast, GlowcapHollow,
              FrostCrown, NeonSprawl, EmberCaldera, DriftingIsles, TitansRest, ClockworkFoundry, SunkenCourt,
              PrismCaverns, ThunderSteppe, SerpentSteps, StarDock, EclipseKeep, LastDawn);

/// One chapter: its levels, its strip (made when first shown) and its tile.
struct SagaChoose {
  SAGA type{};
  SagaInfor sagaInfors;
  Ref<ScrollView> transLevelSaga;
  Ref<ItemChapterSaga> itemChaperSaga;
};

class FormStory : public FormBase {
 public:
  /// By level - 1. A level's tile exists once its chapter's strip has been shown.
  std::vector<Ref<ItemLevelStory>> arrItemLevel;
  std::vector<SagaChoose> sagaChoose;
  Ref<ScrollView> rectGridSaga;
  /// The glow on the tile of the level to play next.
  Ref<GameObject> objEffSelected;
  /// The chapter of the highest level reached, and the one whose strip is shown.
  SAGA sagaCurrent{};
  int idSagaSelect = 0;
  Ref<GameObject> objArrowPre, objArrowNext;
  /// The chapters' star counts are worked out once a visit to the menu.
  bool isLoadStar = false;

  void Open() override;
  void Close() override;

  /// A tile's index, from 0. Nothing happens for a level that has not been reached.
  void _OnClickSelectLevel(int _idSelect);
  void _OnClickSelectSaga(int _idSaga);
  void _OnClickClose();
  /// Pages the strip back (-1) or on (1).
  void _OnClickArrow(int direction);

  /// The stars won in the levels of index `_lvMin` to `_lvMax` - 1, from 0.
  static int getStarSagaCollected(int _lvMin, int _lvMax);
  /// Of the level of index `_level`, from 0.
  static int SetStarOnLevel(int _level);
  /// The stars that a chapter holds, and the text of those won out of them.
  static int StarsPossible(const SagaInfor& levels);
  static std::string StarText(const SagaInfor& levels);

 private:
  void Build() override;
  View ChapterTile(int chapter);
  View LevelTile(int index);
  /// Makes the chapter's strip if it has none yet, and returns it.
  ScrollView& Strip(int chapter);
  /// Hides the strip of the chapter shown last.
  void OnReset();
  void _Init();
  void InitTile(int index);
  void ShowStrip(int chapter);
  /// Brings the level to play next into view when it is in the chapter shown.
  void CheckSpecialLevel();
  void ShowChapterTitle();
  Routine IEWaitClose();

  Ref<GameObject> stripHolder;
  Ref<Label> txtChapterName, txtChapterStars, txtStarTotal;
};

}  // namespace brawlora
