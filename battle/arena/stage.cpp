/*
 * Builds the fixed part of the battle scene and leaves references to it in the driver's fields,
 * through which other code shows, hides or steers it. A helper gives each piece of scenery its
 * drawing layer, while the floor and the camera are put together from separate components. The
 * camera controller gets no targets here, so it does not follow anything until both are set.
 */
#include "battle/arena/stage.h"

#include "battle/arena/arena.h"
#include "battle/arena/layers.h"
#include "battle/camera/camera_controller.h"
#include "battle/fighters/fighter_behaviour.h"
#include "battle/match/game_manager.h"
#include "engine/draw/camera.h"
#include "engine/draw/outline.h"
#include "engine/physics/collider.h"
#include "engine/services/audio.h"

namespace brawlora {
namespace {

/// A little above the lowest that the hero can fly, so that every standing height touches it.
constexpr float kGroundTop = -4.24f;
constexpr Vec2 kGroundSize{200, 10};
/// Quick enough to keep up with a teleport.
constexpr float kCameraLag = 0.3f;

template <class T>
T& AddScenery(std::string name, int layer) {
  T& scenery = GameObject::Create(std::move(name)).Add<T>();
  scenery.layer = layer;
  return scenery;
}

GameObject& CreateGround() {
  GameObject& ground = GameObject::Create("Ground");
  ground.tag = Tag::kGround;
  ground.position.y = FighterBehaviour::kFloorY;
  ground.Add<Ground>();
  // The offset cancels the object's own height, so the box's top lies at `kGroundTop` whatever
  // `kFloorY` is: its middle is at -4.24 - 5 = -9.24, and it reaches down to -14.24.
  ground.Add<BoxCollider>(kGroundSize, Vec2(0, kGroundTop - ground.position.y - kGroundSize.y / 2));
  return ground;
}

}  // namespace

void BuildStage(GameManager& game) {
  game.arena = AddScenery<Arena>("Arena", StageLayer::kArena);
  game.canvasBgMoonlight = AddScenery<Moonlight>("Moonlight", StageLayer::kMoonlight).Owner();
  game.canvasBgMoonlight->opacity = 0;
  game.bgBlack = AddScenery<Veil>("Veil", StageLayer::kVeil).Owner();
  game.bgBlack->SetActive(false);
  game.transColliderGround = CreateGround();
  // The hero is drawn over the enemy.
  game.enemyContainer = GameObject::Create("Enemy");
  game.playerContainer = GameObject::Create("Hero");

  GameObject& camera = GameObject::Create("Camera");
  // `CameraController::Start` looks the `Camera` up on its own object, so the two must stay
  // together here.
  camera.Add<Camera>();
  game.outlineEffect = camera.Add<OutlineEffect>();
  game.cameraController = camera.Add<CameraController>();
  game.cameraController->smoothTime = kCameraLag;

  game.audioMusic = GameObject::Create("Music").Add<AudioSource>("", AudioSource::Kind::Music);
  game.audioMusic->SetLoop(true);
}

}  // namespace brawlora
