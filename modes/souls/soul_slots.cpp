/*
 * Builds and fills the tiles of the merge and split tabs. SoulGrid and SoulSlot each create their
 * objects with the component added first, so that the view's parts can be bound to its members.
 * Later, SoulsHeld gathers the tiers with a count above zero and FillTiles lays them over the
 * tiles by position. A new tile or slot starts out empty, until OnShow or OnCheckCombine gives it
 * a tier.
 */
#include "modes/souls/soul_slots.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "modes/souls/soul_tables.h"

namespace brawlora {
namespace {

constexpr int kGridColumns = 5;
constexpr Vec2 kGridCell{118, 128};
constexpr float kGridIcon = 62;

}  // namespace

void ItemSoulMerge::OnShow(SoulsID soul, int count) {
  isHaveItem = true;
  ID = soul;
  countItem = count;
  objItem->SetActive(true);
  imgItem->SetPicture(SoulPicture(soul));
  SoulName(soul).ShowOn(*txtNameSoul);
  ShowCount(count);
}

void ItemSoulMerge::ShowCount(int count) { txtCountItem->SetText("+" + std::to_string(count)); }

// ID falls back to Soul1, which is a real tier, so isHaveItem is what tells an empty tile from a
// filled one. The highlight goes too, so emptying a tile also ends its selection.
void ItemSoulMerge::OnHide() {
  isHaveItem = false;
  ID = SoulsID::Soul1;
  countItem = 0;
  objItem->SetActive(false);
  objSelected->SetActive(false);
}

void ItemSoulCombine::OnCheckCombine(SoulsID soul) {
  soulsId = soul;
  objItem->SetActive(true);
  objNothave->SetActive(false);
  SoulName(soul).ShowOn(*txtNameItem);
  imgItem->SetPicture(SoulPicture(soul));
}

// Swaps the visible halves and nothing else: soulsId keeps the tier given last, so it does not
// tell whether the slot is empty.
void ItemSoulCombine::OnClear() {
  objItem->SetActive(false);
  objNothave->SetActive(true);
}

std::vector<ItemSoulPack> SoulsHeld() {
  std::vector<ItemSoulPack> held;
  for (int tier = 0; tier < kSoulTierCount; ++tier) {
    const auto soul = static_cast<SoulsID>(tier);
    if (const int count = VariableSystem::GetCountSouls(soul); count > 0) held.push_back({soul, count});
  }
  return held;
}

// All tiles are emptied first, so that a list shorter than the last one leaves no old souls
// behind. With the first and fourth tiers held, tiles 0 and 1 show them and the rest stay empty.
void FillTiles(const std::vector<Ref<ItemSoulMerge>>& tiles, const std::vector<ItemSoulPack>& held) {
  for (const Ref<ItemSoulMerge>& tile : tiles) tile->OnHide();
  for (std::size_t k = 0; k < held.size() && k < tiles.size(); ++k) tiles[k]->OnShow(held[k].soulId, held[k].value);
}

// Makes one tile per tier, which is the most that SoulsHeld can return. `choose` runs here, once
// for each tile, and the handler it returns is what the click gets.
View SoulGrid(std::vector<Ref<ItemSoulMerge>>& tiles, const std::function<Handler(int)>& choose) {
  Views cells;
  tiles.clear();
  for (int i = 0; i < kSoulTierCount; ++i) {
    GameObject& object = View().Object();
    ItemSoulMerge& tile = object.Add<ItemSoulMerge>();
    tiles.push_back(Ref(tile));
    cells.push_back(
        View(object)
            .Children({kit::Inset({}, 0).Fill(),
                       Column(2, {kit::Icon({}, kGridIcon).Bind(tile.imgItem),
                                  kit::Text("", theme::kValue.Sized(15)).FillWidth().Bind(tile.txtNameSoul),
                                  kit::Text("", theme::kValue.Sized(16).Colored(theme::kGold)).Bind(tile.txtCountItem)})
                           .Fill()
                           .Bind(tile.objItem)
                           .Hidden(),
                       kit::Highlight().Bind(tile.objSelected).Hidden()})
            .Size(kGridCell.x, kGridCell.y)
            .OnClick(choose(i)));
  }
  return Grid(kGridColumns, kGridCell, {8, 8}, cells);
}

View SoulSlot(Ref<ItemSoulCombine>& slot, float size) {
  GameObject& object = View().Object();
  ItemSoulCombine& combine = object.Add<ItemSoulCombine>();
  slot = Ref(combine);
  return View(object)
      .Children({kit::Card(theme::kEdge, {}, 0).Fill(),
                 Stack({kit::Icon("plus", size * 0.35f)}).Fill().Bind(combine.objNothave),
                 Column(2, {kit::Icon({}, size * 0.62f).Bind(combine.imgItem),
                            kit::Text("", theme::kValue.Sized(15)).FillWidth().Bind(combine.txtNameItem)})
                     .Fill()
                     .Bind(combine.objItem)
                     .Hidden()})
      .Size(size, size + 14);
}

}  // namespace brawlora
