/*
 * Builds one reward tile with all three icons stacked in the same place, leaving `Init` to choose
 * which one shows. Sizes follow the tile's: at 100 the icons are 62 wide and raised by 10, while
 * the amount's text stops shrinking at 16.
 */
#include "foundation/ui/kit.h"
#include "modes/ape_planet/ape_look.h"
#include "modes/ape_planet/ape_tiles.h"

namespace brawlora {

View GiftTile(Ref<ItemGiftApePlanet>& slot, float size) {
  const View tile = Stack().Size(size);
  ItemGiftApePlanet& item = tile.Object().Add<ItemGiftApePlanet>();
  slot = item;
  const float icon = size * 0.62f;
  const Vec2 raised{0, size * 0.1f};
  return tile.Children({
      kit::Card(theme::Darker(ape::kAccent, 0.5f)).Fill(),
      kit::Icon("coin", icon).Bind(item.imgCoin).Pin(Anchor::Center, raised),
      kit::Icon("pvp_coin", icon).Bind(item.imgCoinPvp).Pin(Anchor::Center, raised),
      kit::Icon(kit::Art(), icon).Bind(item.imgSouls).Pin(Anchor::Center, raised),
      kit::Text("+0", theme::kValue.Sized(std::max(16.0f, size * 0.19f)))
          .Bind(item.txtGift)
          .FillWidth(6)
          .Pin(Anchor::Bottom, {0, 4}),
  });
}

}  // namespace brawlora
