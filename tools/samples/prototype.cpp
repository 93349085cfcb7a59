// The keyboard fighter on its bench, going through its moves against a standing target, and the three respawn effects
// side by side. With --window the fighter also answers the keys: D A W S to move, H and J to be struck.
#include "battle/arena/arena.h"
#include "battle/arena/layers.h"
#include "battle/fighters/fighter_behaviour.h"
#include "battle/prototype/character_respawn.h"
#include "battle/prototype/player_controller.h"
#include "battle/prototype/player_movement.h"
#include "battle/prototype/prototype_fighter.h"
#include "battle/prototype/state_manager.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/time.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora::samples {
namespace {

using prototype::PlayerController;
using prototype::StateManager;

// The fighters' own floor height, so that feet, shadows and the ground laid in BuildPrototype all
// agree.
constexpr float kFloor = FighterBehaviour::kFloorY;
/// Where the camera looks, so that the floor lies in the lower part of the picture.
constexpr Vec2 kLookAt{0, -1.2f};
// Both stand 3.5 units from the middle of the picture, which leaves 7 units between them for the
// walk and the shots.
constexpr Vec2 kFighterStart{-3.5f, kFloor}, kTargetAt{3.5f, kFloor};

// Both scenes call this first. The camera takes its place from its object, so kLookAt is a
// position and not a setting of the camera.
void BuildBackdrop() {
  GameObject& camera = GameObject::Create("Camera");
  camera.position = kLookAt;
  camera.Add<Camera>();
  GameObject::Create("Arena").Add<Arena>().layer = StageLayer::kArena;
}

// The shadow's height is read from the object once, here, so the object must already stand in its
// place. An object moved up or down afterwards would leave its shadow behind.
FighterFigure& StandingFigure(GameObject& object, int enemyId, bool facingLeft) {
  FighterFigure& figure = object.Add<FighterFigure>(Roster::Get().Enemy(enemyId).look);
  figure.flipX = facingLeft;
  figure.shadowY = object.WorldPosition().y;
  figure.Play("idle");
  return figure;
}

/// Walks up, throws skill 1, charges and fires a power skill, is hit and knocked down, teleports behind the target
/// and transforms; then starts over.
class BenchDemo : public Component {
 public:
  // BuildPrototype adds this to the fighter's own object, so the routine runs on the object that
  // it steers.
  explicit BenchDemo(PlayerController& fighter) : fighter_(fighter) {}

 private:
  void Start() override { Run(Demo()); }

  // The routine never returns. One pass waits 8.5 seconds in all, plus two ticks, and these waits
  // are what hand control back to the engine inside the endless loop.
  Routine Demo() {
    for (;;) {
      // The walk, the teleport and the transformation at the end of a pass all change the fighter,
      // so place and skin are put back before the next pass.
      fighter_->Owner().position = kFighterStart;
      fighter_->skeletonAnimator->SetSkin("1");
      co_await Seconds(0.3f);
      // This stands for a held key: the flag stays up for half a second, is taken down again, and
      // Idle() then ends the walk before the skill starts.
      fighter_->playerMovement->isMoveR = true;
      co_await Seconds(0.5f);
      fighter_->playerMovement->isMoveR = false;
      fighter_->playerMovement->Idle();
      co_await Seconds(0.2f);
      // The hand glows come out in the fighter's next frame, and the flash leaves from the glow.
      StateManager::Instance()->IsSkill1(true);
      co_await NextTick();
      co_await NextTick();
      fighter_->OnSkill1();
      co_await Seconds(0.5f);
      fighter_->GetAngleWithEnemy(false);
      fighter_->OnSkillSpecial1(0);
      co_await Seconds(1.9f);
      fighter_->OnHit();
      co_await Seconds(0.5f);
      fighter_->OnHitFalling();
      co_await Seconds(1.6f);
      fighter_->OnTeleport();
      co_await Seconds(0.8f);
      fighter_->OnTransform();
      co_await Seconds(2.2f);
    }
  }

  Ref<PlayerController> fighter_;
};

// The respawn effects' art, which the components only show.

/// A forked bolt from above the picture to the feet, redrawn at random a dozen times a second.
class LightningBolt : public Drawable {
 public:
  // Nothing is kept between frames. The whole bolt is worked out anew on each call, and only the
  // seed decides its form.
  void Draw(Painter& painter) const override {
    constexpr int kJoints = 9;
    constexpr float kHeight = 9, kJitter = 0.45f;
    // Cutting the product to a whole number keeps the seed, and so the bolt, the same for a
    // twelfth of a second. At 2.05 s it is 24.6, which gives 24, and the next bolt comes at 25, at
    // about 2.08 s.
    RandomGenerator dice(std::uint64_t(Time::Elapsed() * 12));
    std::vector<StrokePoint> bolt;
    for (int joint = 0; joint <= kJoints; ++joint) {
      // Share runs from 0 at the top to 1 at the feet. Joint 0 lies at height 9 with width 0.08,
      // joint 3 at height 6 with width 0.12, and joint 9 at height 0 with width 0.2.
      const float share = float(joint) / kJoints;
      // The last joint gets no jitter, so that every bolt strikes the same spot, where the glow
      // lies.
      const float x = joint == kJoints ? 0 : dice.Range(-kJitter, kJitter);
      bolt.push_back({{x, kHeight * (1 - share)}, Mix(0.08f, 0.2f, share), kWhite});
    }
    painter.Glow({0, 0.4f}, {1.6f, 0.8f}, Color::Hex(0x9FD7FF, 0.9f));
    painter.SetBlend(Blend::Additive);
    // The halo is a copy of the same points, so it follows each bend. At four times the width, 0.8
    // at the feet, it goes down first and the white core is drawn over it.
    std::vector<StrokePoint> halo = bolt;
    for (StrokePoint& point : halo) {
      point.width *= 4;
      point.color = Color::Hex(0x5AB4FF, 0.5f);
    }
    painter.Stroke(halo, 1);
    painter.Stroke(bolt);
  }
};

// The effect hangs on the holder at its foot point, which is where the bolt ends. It is returned
// so that BuildRespawn can hand it to the respawn component.
GameObject& AddLightning(GameObject& holder) {
  GameObject& effect = holder.AddChild("Lightning");
  effect.Add<LightningBolt>().layer = FighterLayer::kSparks;
  effect
      .Add<ParticleEmitter>(ParticleSettings{.burst = 30,
                                             .rate = 25,
                                             .life = {0.2f, 0.5f},
                                             .direction = {20, 160},
                                             .speed = {3, 7},
                                             .gravity = {0, -9},
                                             .size = {0.05f, 0.1f},
                                             .stretch = 0.03f,
                                             .colors = {kWhite, Color::Hex(0x9FD7FF)}})
      .layer = FighterLayer::kSparks;
  return effect;
}

GameObject& AddSmoke(GameObject& holder) {
  GameObject& effect = holder.AddChild("Smoke");
  // Lifted by one unit, so that the puffs start round the body and not round the feet.
  effect.position.y = 1;
  // Smoke has to cover what lies behind it, hence the normal blend: grey puffs that were added to
  // the picture would only brighten it.
  effect
      .Add<ParticleEmitter>(ParticleSettings{.burst = 40,
                                             .rate = 14,
                                             .duration = 1.2f,
                                             .life = {0.8f, 1.4f},
                                             .shape = EmitterShape::Disc,
                                             .extent = {1.1f, 1.2f},
                                             .speed = {0.6f, 1.8f},
                                             .gravity = {0, 0.5f},
                                             .drag = 1.5f,
                                             .size = {0.7f, 1.2f},
                                             .endScale = 2.4f,
                                             .colors = {Color::Hex(0xC9C2D6), Color::Hex(0x8C849C)},
                                             .fadeIn = 0.1f,
                                             .fadeOut = 0.7f,
                                             .blend = Blend::Normal})
      .layer = FighterLayer::kSparks;
  return effect;
}

/// A pillar of light that narrows onto the spot, with motes streaming up it.
class TeleportPillar : public Drawable {
 public:
  // Everything here follows from the age since the pillar was switched on. The width goes from 1.3
  // to 0.35 in 1.75 s and then stays: halfway, at 0.875 s, it is 0.825, give or take the 6 percent
  // of flicker.
  void Draw(Painter& painter) const override {
    const auto age = float(Time::Elapsed() - shownAt_);
    const float narrowing = Clamp01(age / 1.75f);
    const float width = Mix(1.3f, 0.35f, narrowing) * (1 + 0.06f * std::sin(age * 30));
    painter.Glow({0, 1.5f}, {width * 1.6f, 3.4f}, Color::Hex(0xB58CFF, 0.8f));
    painter.Glow({0, 1.5f}, {width * 0.5f, 3}, kWhite.WithAlpha(0.7f));
    painter.SetBlend(Blend::Additive);
    // Rings round the body, seen a little from above, that rise and fade.
    for (int ring = 0; ring < 3; ++ring) {
      // The rings run a third of a cycle apart. At age 0 their phases are 0, 1/3 and 2/3, at
      // heights of about 0.1, 1.07 and 2.03. A ring has faded to nothing at phase 1, so its jump
      // back to the bottom is not seen.
      const float phase = std::fmod(age * 0.9f + float(ring) / 3, 1.0f);
      // The scope ends with each turn of the loop and takes the flattening with it, so the next
      // ring is not squashed a second time.
      const Painter::Scope flat(painter);
      painter.Transform(Affine::Of({0, Mix(0.1f, 3.0f, phase)}, 0, {1, 0.28f}));
      painter.StrokeArc({}, width * 1.1f, 0.2f, Color::Hex(0xE4D6FF, 1 - phase));
    }
  }

 private:
  // Restarts the age at each switching on, so that the pillar is wide again whenever it is shown.
  void OnEnable() override { shownAt_ = Time::Elapsed(); }
  double shownAt_ = 0;
};

GameObject& AddTeleport(GameObject& holder) {
  GameObject& effect = holder.AddChild("Teleport");
  effect.Add<TeleportPillar>().layer = FighterLayer::kSparks;
  effect
      .Add<ParticleEmitter>(ParticleSettings{.rate = 40,
                                             .life = {0.5f, 0.9f},
                                             .shape = EmitterShape::Box,
                                             .extent = {0.6f, 0.1f},
                                             .direction = 90,
                                             .speed = {2, 4},
                                             .size = {0.05f, 0.09f},
                                             .colors = {kWhite, Color::Hex(0xB58CFF)}})
      .layer = FighterLayer::kSparks;
  return effect;
}

/// Presses fire once, as a player would on the bench.
class PressFireSoon : public Component {
 private:
  // The respawns are looked up when the time is up and not at the start, and one press sets them
  // all off together, so that the effects can be compared.
  void Start() override {
    After(0.3f, [] {
      for (auto* respawn : Scene::FindAll<prototype::CharacterRespawn>()) respawn->SpawnCharacter();
    });
  }
};

}  // namespace

// The target is made and placed before the fighter, who is given a pointer to it.
void BuildPrototype() {
  BuildBackdrop();
  prototype::CreatePrototypeGround(kFloor);
  GameObject& target = GameObject::Create("Target");
  target.position = kTargetAt;
  StandingFigure(target, 3, true);
  PlayerController& fighter = prototype::CreatePrototypeFighter(kFighterStart, &target);
  fighter.Owner().Add<BenchDemo>(fighter);
}

// Body, light and effect are separate children of one holder, so the body can be switched off
// without taking the others with it. The figures are enemies 1, 2 and 3.
void BuildRespawn() {
  BuildBackdrop();
  const std::array<float, 3> places{-5, 0, 5};
  for (std::size_t i = 0; i < places.size(); ++i) {
    GameObject& holder = GameObject::Create("Respawn");
    holder.position = {places[i], kFloor};
    GameObject& body = holder.AddChild("Body");
    StandingFigure(body, int(i) + 1, false);
    GameObject& lamp = holder.AddChild("Light");
    lamp.position.y = 1.4f;
    if (i == 0) {
      auto& respawn = holder.Add<prototype::CharacterRespawnLightning>();
      respawn.respawnLightningFX = AddLightning(holder);
      respawn.lightningLight = lamp.Add<prototype::RespawnLight>(Color::Hex(0x9FD7FF));
      respawn.characterGeometry = body;
    } else if (i == 1) {
      auto& respawn = holder.Add<prototype::CharacterRespawnSmoke>();
      respawn.respawnSmokeFX = AddSmoke(holder);
      respawn.characterGeometry = body;
    } else {
      auto& respawn = holder.Add<prototype::CharacterRespawnTeleport>();
      respawn.respawnTeleportFX = AddTeleport(holder);
      respawn.teleportLight = lamp.Add<prototype::RespawnLight>(Color::Hex(0xB58CFF));
      // The teleport's light starts dark, so that no violet shine lies on the spot before the
      // effect.
      respawn.teleportLight->intensity = 0;
      respawn.characterGeometry = body;
    }
  }
  GameObject::Create("Presser").Add<PressFireSoon>();
}

}  // namespace brawlora::samples
