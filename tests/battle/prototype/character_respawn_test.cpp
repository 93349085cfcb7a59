// The three respawn effects, each on a parent with its body, its effect and its light below it, played by the fire
// button.
#include <gtest/gtest.h>

#include <memory>

#include "battle/prototype/character_respawn.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace brawlora::prototype {
namespace {

// Picks which respawn component a Stage builds; the values are streamed as ints in failure
// messages.
enum class Kind { Lightning, Smoke, Teleport };

// One respawn effect wired up on a fresh object. The holder must stay the first member, since the
// initialisers below it add their children to it. Each test creates its Engine before its Stage.
struct Stage {
  GameObject& holder = GameObject::Create("Respawn");
  GameObject& body = holder.AddChild("Body");
  GameObject& effect = holder.AddChild("Effect");
  RespawnLight& light = holder.AddChild("Light").Add<RespawnLight>(kWhite);
  CharacterRespawn* respawn = nullptr;
  // Stays null for the smoke, which has no light, so a test that reads it must keep to the
  // lightning or the teleport.
  LitCharacterRespawn* lit = nullptr;

  explicit Stage(Kind kind) {
    switch (kind) {
      case Kind::Lightning: {
        auto& lightning = holder.Add<CharacterRespawnLightning>();
        lightning.respawnLightningFX = effect;
        lightning.lightningLight = light;
        respawn = lit = &lightning;
        break;
      }
      case Kind::Smoke: {
        auto& smoke = holder.Add<CharacterRespawnSmoke>();
        smoke.respawnSmokeFX = effect;
        respawn = &smoke;
        break;
      }
      case Kind::Teleport: {
        auto& teleport = holder.Add<CharacterRespawnTeleport>();
        teleport.respawnTeleportFX = effect;
        teleport.teleportLight = light;
        respawn = lit = &teleport;
        break;
      }
    }
    respawn->characterGeometry = body;
  }
};

// Holds the key for one tick. The release gets no tick of its own, so a second press needs the
// caller to run at least one tick in between.
void PressFire(Engine& run) {
  Input::ReportKey(KeyCode::Control, true);
  run.Tick();
  Input::ReportKey(KeyCode::Control, false);
}

TEST(CharacterRespawn, HidesAllAtTheStartAndShowsTheBodyAfterItsEffect) {
  struct Case {
    Kind kind;
    float bodySeconds;
    float lightAtStart;
  };
  // The teleport's light keeps what it had.
  for (const Case& row :
       {Case{Kind::Lightning, 1.35f, 0}, Case{Kind::Smoke, 0.4f, 0.5f}, Case{Kind::Teleport, 1.75f, 0.5f}}) {
    Engine run;
    Stage stage(row.kind);
    stage.light.intensity = 0.5f;
    run.RunFor(0.5f);
    EXPECT_FALSE(stage.body.IsActiveSelf());
    EXPECT_FALSE(stage.effect.IsActiveSelf());
    EXPECT_EQ(stage.light.intensity, row.lightAtStart);

    PressFire(run);
    EXPECT_TRUE(stage.effect.IsActiveSelf());
    // Looks 0.05 s before the body is due and, after the next run, 0.05 s past it. For the smoke
    // that is 0.35 s and 0.45 s after the press.
    run.RunFor(row.bodySeconds - 0.05f);
    EXPECT_FALSE(stage.body.IsActiveSelf()) << int(row.kind);
    run.RunFor(0.1f);
    EXPECT_TRUE(stage.body.IsActiveSelf()) << int(row.kind);
    run.RunFor(2);
    EXPECT_TRUE(stage.effect.IsActiveSelf());
  }
}

// The light falls from 2 to 0 in the second after the body appears, so at half a second it stands
// near 1. The second press shows that t went back to 0 and the fade can start over.
TEST(CharacterRespawn, TheLightFadesOnceTheBodyIsShownAndCanFadeAgain) {
  for (const Kind kind : {Kind::Lightning, Kind::Teleport}) {
    Engine run;
    Stage stage(kind);
    run.Tick();
    const float bodySeconds = kind == Kind::Lightning ? 1.35f : 1.75f;
    for (int press = 0; press < 2; ++press) {
      PressFire(run);
      if (kind == Kind::Lightning) {
        run.RunFor(0.3f);
        EXPECT_EQ(stage.light.intensity, 2);
      }
      // Takes off the 0.3 s the lightning has already run, so both kinds are looked at half a
      // second into the fade.
      run.RunFor(bodySeconds + 0.5f - (kind == Kind::Lightning ? 0.3f : 0));
      EXPECT_NEAR(stage.light.intensity, 1, 0.05f) << int(kind);
      EXPECT_NEAR(stage.lit->t, 0.5f, 0.05f);
      run.RunFor(0.6f);
      EXPECT_EQ(stage.light.intensity, 0) << int(kind);
      EXPECT_EQ(stage.lit->t, 0);
    }
  }
}

// Starts the fade by hand a quarter of the way in, where the light is 2 - 2 * 0.25 = 1.5. With
// pauseTime at 1, three seconds change neither the light nor t.
TEST(CharacterRespawn, APausedFadeHoldsItsLight) {
  Engine run;
  Stage stage(Kind::Lightning);
  stage.lit->pauseTime = 1;
  stage.lit->t = 0.25f;
  run.Tick();
  stage.lit->FadeLight();
  run.RunFor(3);
  EXPECT_EQ(stage.light.intensity, 1.5f);
  EXPECT_EQ(stage.lit->t, 0.25f);
}

TEST(CharacterRespawn, EachPressStartsARunOfItsOwn) {
  Engine run;
  Stage stage(Kind::Smoke);
  run.Tick();
  PressFire(run);
  run.RunFor(0.2f);
  PressFire(run);
  run.RunFor(0.25f);
  ASSERT_TRUE(stage.body.IsActiveSelf());
  // The first run has shown the body 0.4 s after its press. Hiding it again lets the second run,
  // due about 0.2 s later, prove that the first neither cancelled nor replaced it.
  stage.body.SetActive(false);
  run.RunFor(0.15f);
  EXPECT_TRUE(stage.body.IsActiveSelf());
}

}  // namespace
}  // namespace brawlora::prototype
