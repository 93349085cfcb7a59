#include <gtest/gtest.h>

#include "battle/hud/change_color_skeleton.h"
#include "battle/match/destroy_eff.h"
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
    EXPECT_EQ(&object, first ? first : first = &object);
    run.RunFor(0.4f);
    EXPECT_TRUE(object.IsActiveSelf());
    run.RunFor(0.2f);
    EXPECT_FALSE(object.IsActiveSelf());
  }
}

TEST(ChangeColorSkeleton, PaintsItsFigureOverFromTheStartUntilToldOtherwise) {
  Engine run;
  FighterFigure& figure = GameObject::Create().Add<FighterFigure>();
  ChangeColorSkeleton& swap = figure.Owner().Add<ChangeColorSkeleton>(figure);
  run.Tick();
  EXPECT_EQ(figure.fill, kWhite);
  swap.replacementEnabled = false;
  swap.SetReplacementEnabled();
  EXPECT_EQ(figure.fill, kClear);
}

}  // namespace
}  // namespace brawlora
