/*
 * Builds one hidden background and one tile for each row of the arena table, then a random tile,
 * and stacks them into a page. Names, backgrounds and tiles are added in the same pass, so one
 * arena index finds all three in the form's logic. The texts and frames start empty or hidden, and
 * Open shows those of the selected arena.
 */
#include <fmt/core.h>

#include "battle/arena/arena_table.h"
#include "engine/ui/image.h"
#include "foundation/localization/localize.h"
#include "foundation/ui/kit.h"
#include "modes/select/form_select_map.h"
#include "modes/select/item_map.h"

namespace brawlora {
namespace {

constexpr Vec2 kThumb{176, 99};
// The tile is 188 by 143. Its padding of 6 on each side takes the extra 12 in width, leaving 176
// for the picture; of the extra 44 in height, 12 is padding and 32 is left for the name and the
// gap.
constexpr Vec2 kTile{kThumb.x + 12, kThumb.y + 44};
/// Below the tiles, for the Fight button.
constexpr float kButtonRoom = theme::kLargeButton.y + theme::kGap;

}  // namespace

void FormSelectMap::Build() {
  const std::vector<ArenaData>& arenas = Arenas();
  Views backgrounds, tiles;
  for (std::size_t i = 0; i < arenas.size(); ++i) {
    arrStrNameMap.push_back(Localize(Caption{fmt::format("story.arena.{}", arenas[i].name)}));
    const View background = ui::Image(arenas[i].thumbnail).Fill().Hidden();
    background.Object().Get<Image>()->fit = Image::Fit::Cover;
    backgrounds.push_back(background.Bind(arrObjBg));

    const View tile = kit::Card(theme::kEdge,
                                {ui::Image(arenas[i].thumbnail).Size(kThumb.x, kThumb.y),
                                 kit::Text(arrStrNameMap.back(), theme::kValue.Sized(16)).Width(kThumb.x)},
                                4)
                          .Padding(6)
                          .Size(kTile.x, kTile.y);
    // The component is added before the highlight that binds into it. Its ID is the arena's index,
    // and the click handler holds a reference to it, so it has to live as long as the tile can be
    // tapped.
    ItemMap& item = tile.Object().Add<ItemMap>();
    item.ID = int(i);
    tile.Children({kit::Highlight(theme::kGold).Bind(item.objSelected).Hidden()})
        .OnClick(Handler{fmt::format("_OnClickSelected:{}", i), [&item] { item._OnClickSelected(); }});
    arrItemMap.push_back(item);
    tiles.push_back(tile);
  }
  // The random tile joins the row but not arrItemMap, whose size bounds the random draw, so it is
  // never taken for an arena. Its frame is bound to the form because it has no ItemMap of its own.
  tiles.push_back(kit::Card(theme::kViolet, {kit::Icon("dice", 80), kit::Text("RANDOM", theme::kValue.Sized(16))}, 4)
                      .Justify(Align::Center)
                      .Size(kTile.x, kTile.y)
                      .Children({kit::Highlight(theme::kGold).Bind(objRdSelected).Hidden()})
                      .OnClick(HANDLER(_OnClicKRdMap))
                      .Bind(itemRd));

  // Raised by the Fight button's height and one gap, so that the name and the tiles stand clear of
  // the button pinned to the same edge.
  const View bottom = Column(theme::kGap,
                             {
                                 kit::Text("", theme::kDisplay.Sized(56)).Bind(txtNameMap),
                                 kit::ScrollList(kHorizontal, theme::kGap, tiles).FillWidth(),
                             })
                          .FillWidth()
                          .Pin(Anchor::Bottom, {0, kButtonRoom});
  const View header = Row(theme::kGapLarge, {kit::BackButton(HANDLER(_OnClickClose)),
                                             kit::Text(Key::SelectMap, theme::kTitle.Left()).Grow()})
                          .Height(theme::kHeaderHeight)
                          .FillWidth(theme::kMargin)
                          .Pin(Anchor::Top);
  const View fight = kit::Button(Tone::Primary, "swords", Key::Fight, HANDLER(_OnClickFight), theme::kLargeButton)
                         .With<kit::Pulse>(0.03f, 1.5f)
                         .Pin(Anchor::Bottom);
  // The chosen arena fills the screen behind the tiles, and hides the screens beneath as a page's backdrop does.
  MountPage(
      Stack({
                Stack(backgrounds).Fill().Named(kit::kBackdropName),
                ui::Image().Tint(theme::kInk.WithAlpha(0.35f)).Fill(),
                header,
                Stack({bottom, fight}).Fill({theme::kMargin, theme::kHeaderHeight, theme::kMargin, theme::kMargin}),
            })
          .Fill());
}

}  // namespace brawlora
