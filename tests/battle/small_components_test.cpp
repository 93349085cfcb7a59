/*
 * Checks three small components, each on a bare engine without a match: a timed return to the
 * pool, an item drop's flight, and the recolouring of a figure.
 */
#include <gtest/gtest.h>

#include "battle/hud/change_color_skeleton.h"
#include "battle/match/destroy_eff.h"
#include "battle/match/item_drop.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

TEST(DestroyEff, ReturnsItsObjectToThePoolInEveryLife) {
  Engine run;
  const ObjectTemplate spark{"spark", [](GameObject& object) { object.Add<DestroyEff>(0.5f); }};
  const GameObject* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    const GameObject& object = Pool::Spawn(spark);
    // The first life stores its object; the second compares with it, which proves that the pool
    // handed out the same object and that its timer of 0.5 s started afresh.
    EXPECT_EQ(&object, first ? first : first = &object);
    run.RunFor(0.4f);
    EXPECT_TRUE(object.IsActiveSelf());
    run.RunFor(0.2f);
    EXPECT_FALSE(object.IsActiveSelf());
  }
}

TEST(ItemDrop, ShowsASoulOrACoinThatHoversAndThenFliesToThePanel) {
  Engine run;
  constexpr Vec2 kEnemyFeet{3, -4.4f}, kPanel{-12.5f, 8.6f};
  for (const bool isItem : {true, false}) {
    GameObject& drop = Pool::Spawn(ItemDrop::Template(), kEnemyFeet);
    drop.Get<ItemDrop>()->_Init(isItem, SoulsID::Soul3);
    EXPECT_EQ(drop.GetInChildren<Sprite>()->picture.Path(), isItem ? "icons/soul_3" : "icons/coin");
    // Still hovering where it fell after 1.4 s; 2.2 s later it has flown off and been switched
    // off. Its place can still be read then, because the object is kept.
    run.RunFor(1.4f);
    EXPECT_EQ(drop.WorldPosition(), kEnemyFeet);
    run.RunFor(2.2f);
    EXPECT_FALSE(drop.IsActiveSelf());
    EXPECT_LT(Distance(drop.WorldPosition(), kPanel), 0.01f);
  }
}

TEST(ChangeColorSkeleton, PaintsItsFigureOverFromTheStartUntilToldOtherwise) {
  Engine run;
  FighterFigure& figure = GameObject::Create().Add<FighterFigure>();
  ChangeColorSkeleton& swap = figure.Owner().Add<ChangeColorSkeleton>(figure);
  run.Tick();
  EXPECT_EQ(figure.fill, kWhite);
  swap.replacementEnabled = false;
  // Changing the flag is followed by this call, which applies it to the figure: off means a clear
  // fill.
  swap.SetReplacementEnabled();
  EXPECT_EQ(figure.fill, kClear);
}

}  // namespace
}  // namespace brawlora
