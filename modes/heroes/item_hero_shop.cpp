/*
 * One tile of the hero row: a fixed outer box that takes the tap, and a face inside it that rises
 * and sinks. `Make` builds the tile from the roster, and `_Init` later fills in the player's own
 * state: lock, badge tint and stars. `OnCentred` lifts the face along with up to two neighbours on
 * each side and remembers them, so that `OnLeft` can lower the same ones.
 */
#include "modes/heroes/item_hero_shop.h"

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/fighters/portrait.h"
#include "foundation/fighters/roster.h"
#include "foundation/ui/kit.h"
#include "modes/heroes/hero_looks.h"
#include "modes/heroes/hero_numbers.h"
#include "modes/select/hero_looks.h"

namespace brawlora {
namespace {

constexpr float kPortrait = 96;
constexpr float kStar = 18;
constexpr float kRaiseSeconds = 0.1f, kNeighbourSeconds = 0.2f;
/// The rank badge of a hero not yet owned.
constexpr Color kLockedTint = Color::Bytes(169, 162, 162);
/// Steps 1 to 5 light the stars, and steps 6 to 10 turn them red one by one.
constexpr int kStars = 5;

}  // namespace

// The outer box is taller than the face by `kHeadroom`, which leaves space for the rise. The lock,
// the highlight and the stars start hidden, and `charData` stays unset until `_Init` is given a
// hero.
View ItemHeroShop::Make(int id, Handler onClick) {
  const View tile = Stack().Size(kSize.x, kSize.y + kHeadroom).OnClick(std::move(onClick)).With<ItemHeroShop>();
  ItemHeroShop& item = *tile.Object().Get<ItemHeroShop>();
  item.ID = id;
  // The review presentation's tiles show its own heroes, as the figure above them does.
  const RosterEntry& hero = HeroLook(id);

  Views stars;
  for (std::size_t i = 0; i < item.arrImgStars.size(); ++i) {
    stars.push_back(kit::Icon("star", kStar).Bind(item.arrImgStars[i]).Hidden());
  }
  const View face =
      Stack({
                kit::Card(heroes::RankColour(hero.rank)).Fill(),
                FighterPortrait(kPortrait, hero.look).Tint(HeroTint(id)).Pin(Anchor::Top, {0, 2}),
                Row(0, stars).Pin(Anchor::Bottom, {0, 30}),
                kit::Text(hero.name, theme::kValue.Sized(16))
                    .Width(kSize.x - 12)
                    .Bind(item.name_)
                    .Pin(Anchor::Bottom, {0, 6}),
                kit::RankBadge(heroes::RankText(hero.rank, id), 44).Bind(item.imgRank).Pin(Anchor::TopLeft, {-6, -6}),
                kit::Icon("lock", 30).Bind(item.imgLock).Hidden().Pin(Anchor::TopRight, {6, 6}),
                kit::Highlight().Bind(item.objSelected).Hidden(),
            })
          .Size(kSize.x, kSize.y)
          .Pin(Anchor::Bottom)
          .Bind(item.face_);
  face.AttachTo(tile.Object());
  return tile;
}

void ItemHeroShop::_Init(const CharacterData& hero) {
  charData = hero;
  _Init();
}

// Can be run again after an unlock: both branches set the lock and the badge colour, so nothing
// remains of the earlier state.
void ItemHeroShop::_Init() {
  isUnlock = charData.isUnlock;
  coinUnlock = charData.coinUnlock;
  imgLock->SetActive(false);
  if (isUnlock) {
    Opened();
  } else {
    Locked();
  }
  SetStar();
}

void ItemHeroShop::Opened() {
  imgLock->SetActive(false);
  imgRank->Owner().opacity = 1;
  if (auto* image = imgRank->Owner().Get<Image>()) image->color = kWhite;
}

void ItemHeroShop::Locked() {
  imgLock->SetActive(true);
  if (auto* image = imgRank->Owner().Get<Image>()) image->color = kLockedTint;
}

void ItemHeroShop::SetStar() {
  // Stars are only ever lit: a table rebuild never takes a step back.
  for (int step = 1; step <= charData.indexBreakthrough && step <= 2 * kStars; ++step) {
    // Steps 6 to 10 come back to the same five stars: step 7 gives (7 - 1) % 5 = 1, the second
    // star. At 7 breakthroughs two stars are red and three keep the first picture.
    Image& star = *arrImgStars[static_cast<std::size_t>((step - 1) % kStars)];
    star.Owner().SetActive(true);
    if (step > kStars) star.SetPicture(kit::Art("star_red").picture);
  }
}

void ItemHeroShop::ChangePosition(ItemHeroShop& tile, float height, float seconds) {
  // The running tween is stopped first, or two of them would pull the face to different heights.
  tile.raise_.Kill();
  tile.raise_ = Tween::MoveY(*tile.face_, height, seconds).Ease(Ease::OutQuad);
}

// The tile must be a child of `row`, as its place there decides which tiles are neighbours.
void ItemHeroShop::OnCentred(GameObject& row) {
  objSelected->SetActive(true);
  ChangePosition(*this, kRaiseCentre, kRaiseSeconds);
  const auto& tiles = row.Children();
  const auto self = std::ranges::find(tiles, &Owner());
  const std::ptrdiff_t at = self - tiles.begin();
  constexpr std::array<std::ptrdiff_t, 4> kOffsets{-1, -2, 1, 2};
  for (std::size_t i = 0; i < kOffsets.size(); ++i) {
    // Cleared before the checks, so a slot with no tile at the row's end does not keep an earlier
    // neighbour.
    neighbours_[i] = {};
    const std::ptrdiff_t place = at + kOffsets[i];
    if (place < 0 || place >= std::ssize(tiles)) continue;
    ItemHeroShop* neighbour = tiles[static_cast<std::size_t>(place)]->Get<ItemHeroShop>();
    // The row's ends are spacers, not tiles.
    if (!neighbour) continue;
    neighbours_[i] = Ref<ItemHeroShop>(*neighbour);
    ChangePosition(*neighbour, std::abs(kOffsets[i]) == 1 ? kRaiseNear : kRaiseFar, kNeighbourSeconds);
  }
}

// Must run before the next tile's `OnCentred`, as `Centre` does. Going from tile 5 to tile 6, this
// lowers 3 to 7 and the next call raises 4 to 8 again; in the other order the shared tiles would
// end up lowered.
void ItemHeroShop::OnLeft() {
  ChangePosition(*this, 0, kRaiseSeconds);
  for (Ref<ItemHeroShop>& neighbour : neighbours_) {
    if (neighbour) ChangePosition(*neighbour, 0, kRaiseSeconds);
    neighbour = {};
  }
  objSelected->SetActive(false);
}

}  // namespace brawlora
