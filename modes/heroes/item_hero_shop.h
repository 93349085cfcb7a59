// One tile of the hero screen's carousel: a hero's portrait, rank, name, lock and breakthrough stars. The tile that
// comes to the middle of the row is the hero shown, and it and its neighbours rise out of the row.
#pragma once

#include <array>

#include "engine/time/tween.h"
#include "foundation/data/character_data.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FormHero;

class ItemHeroShop : public Component {
 public:
  static constexpr Vec2 kSize{138, 118};
  /// Above the face, the room into which it rises.
  static constexpr float kHeadroom = 28;
  /// How high the middle tile, its neighbours and the next ones rise.
  static constexpr float kRaiseCentre = 20, kRaiseNear = 10, kRaiseFar = 5;

  /// Its place in the row, which is the id of the hero it shows.
  int ID = 0;
  bool isUnlock = false;
  int coinUnlock = 0;
  CharacterData charData;

  /// A tile for hero `id`, which calls `onClick` when tapped.
  static View Make(int id, Handler onClick);

  void _Init(const CharacterData& hero);
  /// Shows the bound hero again.
  void _Init();
  void Opened();
  void Locked();
  void SetStar();
  /// The tile became the middle one; `row` is the carousel's content, whose neighbours rise with it.
  void OnCentred(GameObject& row);
  /// Another tile took the middle.
  void OnLeft();
  /// Raises or lowers the tile's face.
  static void ChangePosition(ItemHeroShop& tile, float height, float seconds);

 private:
  Ref<GameObject> face_, objSelected, imgLock, name_;
  Ref<kit::RankWidget> imgRank;
  std::array<Ref<Image>, 5> arrImgStars;
  Tween raise_;
  /// The neighbours that rose with it: one and two places before, then after.
  std::array<Ref<ItemHeroShop>, 4> neighbours_;
};

}  // namespace brawlora
