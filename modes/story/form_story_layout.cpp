/*
 * Builds the story page at once and the level strips on demand. Build sizes the two lists, makes a
 * tile per chapter and mounts the page with an empty holder between the arrows. Strip later fills
 * that holder, chapter by chapter, and has InitTile set the state of the new tiles. It therefore
 * relies on Build having bound stripHolder and made objEffSelected, which InitTile moves about.
 */
#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/tables.h"
#include "foundation/fighters/portrait.h"
#include "foundation/player/data_cache.h"
#include "foundation/ui/kit.h"
#include "modes/select/art_card.h"
#include "modes/story/form_story.h"
#include "modes/story/item_chapter_saga.h"
#include "modes/story/item_level_story.h"

namespace brawlora {
namespace {

constexpr Vec2 kChapterTile{172, 224};
constexpr Vec2 kLevelTile{130, 180};
constexpr float kPortrait = 88;
constexpr float kStar = 26;
constexpr float kStripHeight = kLevelTile.y + 28;
constexpr float kArrow = 56;

}  // namespace

// Reads the chapter's level range from sagaChoose, so Build fills that entry before calling this.
// Art and the number on the pill count from 1: chapter 0 uses "chapters/1".
View FormStory::ChapterTile(int chapter) {
  const View tile = ArtCard(fmt::format("chapters/{}", chapter + 1),
                            Caption{fmt::format("story.saga.{}", NameOf(SAGA(chapter)))}, kChapterTile)
                        .OnClick(HANDLER(_OnClickSelectSaga, chapter));
  // The component is added before the children are made, because they bind to its members.
  ItemChapterSaga& item = tile.Object().Add<ItemChapterSaga>();
  tile.Children({
      kit::Pill(fmt::format("{}", chapter + 1), theme::kRed, 26).Pin(Anchor::TopLeft, {8, 8}),
      Row(4, {kit::Icon("star", 22), kit::Text("", theme::kValue.Sized(17)).Bind(item.txtStar)})
          .Pin(Anchor::TopRight, {8, 10}),
      kit::Veil({kit::Icon("lock", 56)}).Bind(item.objLock),
      kit::Highlight(theme::kGold).Bind(item.objSelected).Hidden(),
  });
  // A chapter that the story has not reached yet shows what it holds.
  const SagaInfor& levels = sagaChoose[std::size_t(chapter)].sagaInfors;
  item.SetStar(fmt::format("0/{}", StarsPossible(levels)));
  sagaChoose[std::size_t(chapter)].itemChaperSaga = item;
  return tile;
}

View FormStory::LevelTile(int index) {
  // A tile may stand for a level that has no data; it then takes the look of enemy id 0 instead of
  // reading past the end of the list.
  const int enemy = index < std::ssize(DataCache::arrLevelData) ? DataCache::arrLevelData[std::size_t(index)].enemy : 0;
  const View tile = Stack().Size(kLevelTile.x, kLevelTile.y).OnClick(HANDLER(_OnClickSelectLevel, index));
  ItemLevelStory& item = tile.Object().Add<ItemLevelStory>();
  Views stars;
  // Each lit star lies hidden over an empty one. The loop goes by reference so that Bind fills the
  // component's own array.
  for (Ref<GameObject>& lit : item.arrObjStarsOn) {
    stars.push_back(Stack({kit::Icon("star_empty", kStar), kit::Icon("star", kStar).Bind(lit).Hidden()}).Size(kStar));
  }
  tile.Children({
      kit::Glow(kLevelTile.y * 1.5f, kWhite).Bind(item.imgEff),
      kit::Card(ItemLevelStory::arrSttBtn[0], {}).Fill().Bind(item.imgButton),
      kit::Text(fmt::format("{}", index + 1), theme::kHeading.Sized(28))
          .Bind(item.objTxtNumber)
          .Pin(Anchor::Top, {0, 6}),
      FighterPortrait(kPortrait, Roster::Get().Enemy(enemy).look).Bind(item.objEnemy).Pin(Anchor::Center, {0, 4}),
      Row(0, stars).Pin(Anchor::Bottom, {0, 8}),
      kit::Icon("lock", 52).Bind(item.objLock).Hidden(),
  });
  item.SetEffect(ItemLevelStory::arrEffBtn[0]);
  // Filling this entry is what marks the tile as made; InitTile dereferences it without a test.
  arrItemLevel[std::size_t(index)] = item;
  return tile;
}

// The first call for a chapter builds its strip and later calls return the same one. Levels count
// from 1 and tiles from 0, so a chapter of levels 11 to 20 makes tiles 10 to 19.
ScrollView& FormStory::Strip(int chapter) {
  SagaChoose& saga = sagaChoose[std::size_t(chapter)];
  if (!saga.transLevelSaga) {
    Views tiles;
    for (int level = saga.sagaInfors.levelMin; level <= saga.sagaInfors.levelMax; ++level) {
      tiles.push_back(LevelTile(level - 1));
    }
    const View strip = kit::ScrollList(kHorizontal, theme::kGap, tiles).FillWidth().Height(kStripHeight);
    strip.AttachTo(*stripHolder);
    saga.transLevelSaga = strip.Object().Get<ScrollView>();
    // Runs after all tiles are stored. A strip first shown by choosing a chapter gets its tile
    // states here, since _Init has already run by then.
    for (int level = saga.sagaInfors.levelMin; level <= saga.sagaInfors.levelMax; ++level) InitTile(level - 1);
  }
  return *saga.transLevelSaga;
}

void FormStory::Build() {
  const std::vector<SagaInfor>& chapters = Tables::Chapters();
  // Both lists get their full size before any tile is made, and nothing in the code here resizes
  // them again. LevelTile writes into arrItemLevel without a bounds check, so the chapters' levels
  // have to lie within kStoryLevelCount.
  sagaChoose.resize(chapters.size());
  arrItemLevel.resize(std::size_t(kStoryLevelCount));
  Views tiles;
  for (std::size_t c = 0; c < chapters.size(); ++c) {
    // A chapter's place in the table decides its SAGA value, so the table and the enum must keep
    // the same order; names and captions follow from it.
    sagaChoose[c].type = SAGA(c);
    sagaChoose[c].sagaInfors = chapters[c];
    tiles.push_back(ChapterTile(int(c)));
  }

  const View chapterRow =
      kit::ScrollList(kHorizontal, theme::kGap, tiles).FillWidth().Height(kChapterTile.y + 24).Bind(rectGridSaga);
  const View title = Row(theme::kGap,
                         {
                             kit::Text("", theme::kHeading.Left()).Bind(txtChapterName).Grow(),
                             kit::Icon("star", 30),
                             kit::Text("", theme::kValue).Bind(txtChapterStars),
                         })
                         .FillWidth(theme::kGapSmall);
  // All strips are attached to the one holder between the arrows, which is why OnReset hides the
  // old strip before another is shown.
  const View strip = Row(theme::kGapSmall,
                         {
                             kit::IconButton(Tone::Dark, "back", HANDLER(_OnClickArrow, -1), kArrow).Bind(objArrowPre),
                             Stack().Height(kStripHeight).Grow().Bind(stripHolder),
                             kit::IconButton(Tone::Dark, "next", HANDLER(_OnClickArrow, 1), kArrow).Bind(objArrowNext),
                         })
                         .FillWidth();
  const View levels = kit::Panel({title, strip}, theme::kGapSmall).FillWidth();

  // Back goes to _OnClickClose and not straight to Close, so that the mode screen is opened first.
  MountPage(kit::Page({.title = Key::StoryMode,
                       .onBack = HANDLER(_OnClickClose),
                       .corner = {kit::Wallet("star", {}, 150).Bind(txtStarTotal)}},
                      {Column(theme::kGap, {chapterRow, levels}).FillWidth().Pin(Anchor::Center)}));
  // The glow that marks the level to play next, moved onto its tile.
  objEffSelected = kit::Highlight(kWhite).With<kit::Pulse>(0.04f, 0.9f).AttachTo(Owner());
  // The glow belongs to the form and stays hidden until InitTile meets the level to play next and
  // moves it there.
  objEffSelected->SetActive(false);
}

}  // namespace brawlora
