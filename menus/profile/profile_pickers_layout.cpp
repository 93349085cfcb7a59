// The two pickers: a grid of the heroes' portraits, and a grid of flags with their nations' names.
#include "engine/scene/game_object.h"
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"
#include "menus/profile/profile_pickers.h"

namespace brawlora {
namespace {

constexpr int kAvatarColumns = 6;
constexpr float kAvatarTile = 96;
constexpr float kAvatarPortrait = 84;
constexpr float kAvatarGap = theme::kGapSmall + 4;
/// Two rows show at once; a player who owns more heroes scrolls.
constexpr float kAvatarGridHeight = 2 * kAvatarTile + kAvatarGap + 8;
constexpr float kAvatarPickerWidth = kAvatarColumns * kAvatarTile + (kAvatarColumns - 1) * kAvatarGap + 110;
constexpr int kNationColumns = 3;
constexpr Vec2 kNationCell{236, 64};
constexpr Vec2 kFlag{56, 42};
constexpr float kPickerWidth = 820;
constexpr float kPickerHeight = 560;
constexpr float kGridHeight = 420;

}  // namespace

void PopupSelectAvatar::Build() {
  Views tiles;
  for (int id = 0; id < Profile::AvatarCount(); ++id) {
    const View tile = Stack().Size(kAvatarTile);
    ItemAvtSelect& item = tile.Object().Add<ItemAvtSelect>();
    item.ID = id;
    tile.Children({
        kit::Card(theme::kEdge).Fill(),
        FighterPortrait(kAvatarPortrait, Profile::AvatarLook(id)).Pin(Anchor::Center),
        kit::Highlight(theme::kGold).Bind(item.objSelected).Hidden(),
    });
    tile.OnClick(HANDLER(_OnClickSelectAvt, id));
    arrItemAvtSelect.push_back(item);
    tiles.push_back(tile);
  }
  // After the faces on offer (the others are hidden, and take no room), a faint place for the next one.
  tiles.push_back(Stack({kit::Card(theme::kPanel).Fill(), kit::Icon("hero", kAvatarPortrait * 0.6f).Pin(Anchor::Center),
                         kit::Icon("plus", 30).Pin(Anchor::BottomRight, {6, 6})})
                      .Size(kAvatarTile)
                      .Opacity(0.55f));
  const View grid = Grid(kAvatarColumns, {kAvatarTile, kAvatarTile}, {kAvatarGap, kAvatarGap}, tiles);
  // The popup is as wide as six faces and two rows high, so a young roster does not sit alone in a wide empty panel;
  // the line below says how the grid grows.
  MountPopup(
      kit::PopupFrame({.title = Key::SelectAvatar,
                       .onClose = HANDLER(Close),
                       .width = kAvatarPickerWidth,
                       .ribbon = theme::kViolet},
                      {kit::Inset({kit::ScrollArea(kVertical, grid).Height(kAvatarGridHeight).FillWidth()}).FillWidth(),
                       Row(theme::kGapSmall,
                           {kit::Icon("hero", 32), kit::Text(Caption{"profile.moreAvatars"}, theme::kNote.Left())})}),
      HANDLER(Close));
}

void PopupSelectNational::Build() {
  Views cells;
  for (int id = 0; id < Nations::Count(); ++id) {
    const View cell = Stack().Size(kNationCell.x, kNationCell.y);
    ItemFlagNational& item = cell.Object().Add<ItemFlagNational>();
    item.ID = id;
    cell.Children({
        kit::Card(theme::kEdge).Fill(),
        Row(theme::kGapSmall, {ui::Image(Nations::Flag(id)).Size(kFlag.x, kFlag.y),
                               kit::Text(Nations::Name(id), theme::kValue.Sized(18).Left()).Grow()})
            .Padding({theme::kGapSmall + 2, 0})
            .Fill(),
        kit::Highlight(theme::kGold).Bind(item.objSelected).Hidden(),
    });
    cell.OnClick(HANDLER(_OnClickSelectNational, id));
    arrItemFlagNationals.push_back(item);
    cells.push_back(cell);
  }
  const View grid = Grid(kNationColumns, kNationCell, {theme::kGapSmall + 4, theme::kGapSmall + 4}, cells);
  MountPopup(kit::PopupFrame({.title = Key::ChooseYourNational,
                              .onClose = HANDLER(Close),
                              .width = kPickerWidth,
                              .height = kPickerHeight,
                              .ribbon = theme::kBlue},
                             {kit::ScrollArea(kVertical, grid).Height(kGridHeight).FillWidth()}),
             HANDLER(Close));
}

}  // namespace brawlora
