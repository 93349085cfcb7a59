/*
 * Builds the widgets of the versus set-up: a stage for each side, a column between them and a
 * strip of hero tiles along the bottom. Build assembles the page, calling HeroTile once for each
 * roster entry and SideView once for each side. What changes later is bound to a field of the form
 * or of a tile; SideView gets those fields as references, so one layout fills either side's set.
 */
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "modes/versus/form_verus.h"
#include "modes/versus/item_hero_select_verus.h"

namespace brawlora {
namespace {

constexpr Vec2 kTile{104, 132};
constexpr float kTilePortrait = 80;
constexpr float kTileName = 36;
// The tile's height plus 24 to spare: 132 + 24 = 156, so kAboveStrip shifts the stages and the
// middle column by 78.
constexpr float kStripHeight = kTile.y + 24;
/// The stages and the middle column stand in the middle of the room above the strip.
constexpr float kAboveStrip = kStripHeight * 0.5f;
constexpr float kPreview = 260;
// The height holds the name row (48), the preview (260) and the button (64), 372 in all, which
// leaves 28 for the two gaps between them.
constexpr Vec2 kSide{400, 400};
constexpr Vec2 kSideButton{220, 64};
constexpr float kCentreWidth = 380;
constexpr float kNameWidth = 260;
constexpr Vec2 kFight{280, 84};
constexpr Vec2 kDropdown{320, 54};
// Steps of the same lesson that the hero tiles advance from 0 and 2; the numbers have to match the
// lesson's own order.
constexpr int kLessonOpensTheList = 4;
constexpr int kLessonTakesAnOption = 5;

}  // namespace

View FormVerus::HeroTile(HeroID id) {
  const RosterEntry& entry = Roster::Get().Hero(id);
  const View tile = Stack().Size(kTile.x, kTile.y);
  // Added before the children, because their Bind calls write into its fields.
  ItemHeroSelectVerus& item = tile.Object().Add<ItemHeroSelectVerus>();
  item.formVerus = *this;
  // The handler keeps a Ref and tests it, so a click that comes when the tile is gone does
  // nothing.
  tile.OnClick({HandlerName("_OnClickSelected", id), [tile = Ref<ItemHeroSelectVerus>(item)] {
                  if (tile) tile->_OnClickSelected();
                }});
  // The two marks are separate widgets, so one hero can carry the player's blue and the opponent's
  // red together. They and the padlock start hidden.
  tile.Children({
      kit::Card(theme::kEdge, {}).Fill(),
      FighterPortrait(kTilePortrait, entry.look).Bind(item.imgAvt).Pin(Anchor::Top, {0, 6}),
      kit::Text(entry.name, theme::kValue.Sized(14).Wrapped()).Size(kTile.x - 8, kTileName).Pin(Anchor::Bottom, {0, 4}),
      kit::RankBadge(std::string(NameOf(entry.rank)), 32).Pin(Anchor::TopLeft, {2, 2}),
      kit::Icon("lock", 38).Bind(item.objLock).Pin(Anchor::Center, {0, 10}).Hidden(),
      kit::Highlight(theme::kBlue).Bind(item.objSelected).Hidden(),
      kit::Highlight(theme::kRed).Bind(item.objSelectEnemy).Hidden(),
  });
  arrItems.push_back(item);
  return tile;
}

// One side's stage: its colour's glow under the fighter, the name and rank above, and the button that locks the pick
// below. The arrow over it says that this side is being picked.
View FormVerus::SideView(Side side, bool isPlayer) {
  const Color color = isPlayer ? theme::kBlue : theme::kRed;
  const int buttonId = isPlayer ? 0 : 1;
  // Listed from back to front. The glow is 1.3 times the preview, 338 against 260, so it spills
  // past the stage's edges.
  const View stage = Stack({
                               ui::Image(Picture("backgrounds/podium")).Size(380, 105).Offset({0, -kPreview * 0.45f}),
                               kit::Glow(kPreview * 1.3f, color.WithAlpha(0.5f)),
                               FighterPreview(kPreview).Bind(side.figure).Bind(side.objCurrent),
                               kit::Icon("arrow", 40)
                                   .Rotation(-90)
                                   .Bind(side.objArrow)
                                   .With<kit::Bob>(Vec2{0, 8}, 1.2f)
                                   .Pin(Anchor::Top, {0, -6}),
                           })
                         .Size(kPreview);
  // Needs the stage built first, since that is what fills side.figure. Only the opponent is
  // mirrored.
  side.figure->flipX = !isPlayer;
  // The badge's "E" and the empty name are starting values. The player's button starts in the look
  // that picks and the opponent's in the one that waits, in step with IsPlayerSelect, which starts
  // true.
  const View view =
      Column(theme::kGapSmall,
             {
                 Row(theme::kGapSmall,
                     {kit::RankBadge("E", 48).Bind(side.imgRank),
                      kit::Text("", theme::kTitle.Sized(28).Left()).Bind(side.txtName).Size(kNameWidth, 44)}),
                 stage,
                 kit::Button(arrSprBtnOk[isPlayer ? 0 : 1], Key::Select, HANDLER(_OnClickLockSelected, buttonId),
                             kSideButton)
                     .Bind(side.imgBtnOk)
                     .Bind(side.txtBtnOk),
             })
          .Size(kSide.x, kSide.y);
  return view;
}

void FormVerus::Build() {
  Ref<Button> cover;
  const View heroes = kit::ScrollList(kHorizontal, theme::kGapSmall,
                                      Repeat(int(Roster::Get().heroes.size()), [this](int id) { return HeroTile(id); }))
                          .Height(kStripHeight)
                          .FillWidth()
                          .Pin(Anchor::BottomLeft);

  // The dropdown starts with no options. Fight is two buttons of equal size, one over the other:
  // while the grey cover is active it takes the touches, and hiding it uncovers the live button.
  const View centre =
      Column(theme::kGapSmall + 4,
             {
                 kit::Text("", theme::kValue.Golden()).Bind(txtWhoSelect).Size(kCentreWidth, 36),
                 kit::Text("VS", theme::kDisplay.Sized(84)).With<kit::Pulse>(0.04f, 1.2f),
                 Column(theme::kGapSmall,
                        {kit::Text(Caption{"versus.difficulty"}, theme::kOverline),
                         kit::Dropdown({}, HANDLER(DropdownValueChanged), kDropdown).Bind(dropDownSelect)}),
                 kit::Inset({Row(theme::kGapSmall,
                                 {kit::Text(Key::Reward, theme::kOverline), kit::Icon("coin", 36),
                                  kit::Text("0", theme::kTitle.Sized(30).Golden().Left()).Bind(txtReward).Grow()})},
                            theme::kGapSmall)
                     .Width(kDropdown.x),
                 Stack({kit::Button(Tone::Primary, "swords", Key::Fight, HANDLER(_OnClickFight), kFight),
                        // Greyed out and deaf until both picks are locked.
                        kit::Button(Tone::Disabled, "swords", Key::Fight, {}, kFight)
                            .Bind(cover)
                            .BlockTouches()
                            .Bind(objHidebtnPlay)})
                     .Size(kFight.x, kFight.y),
             })
          .Width(kCentreWidth)
          .Pin(Anchor::Center, {0, kAboveStrip});

  MountPage(kit::Page({.title = Key::VersusMode, .onBack = HANDLER(Close)},
                      {
                          SideView(Player(), true).Pin(Anchor::Left, {20, kAboveStrip}),
                          SideView(Enemy(), false).Pin(Anchor::Right, {-20, kAboveStrip}),
                          centre,
                          heroes,
                      }));
  cover->interactable = false;
  // The lesson's two steps on the difficulty: the list unfolds, then an option is taken, even the one it stood on.
  dropDownSelect->unfolded.Connect(*this, [] { FormTutorialVersus::AdvanceFrom(kLessonOpensTheList); });
  dropDownSelect->chosen.Connect(*this, [](int) { FormTutorialVersus::AdvanceFrom(kLessonTakesAnOption); });
}

}  // namespace brawlora
