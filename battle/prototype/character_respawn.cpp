/*
 * A press starts Appear, which shows the effect, waits, and then shows the body. The lightning and
 * teleport versions go on to start Fade as a run of its own, which writes the light's intensity
 * once a frame. The fade's clock `t` belongs to the component and not to the run.
 */
#include "battle/prototype/character_respawn.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "foundation/core/utils.h"

namespace brawlora::prototype {
namespace {

/// How long each effect plays before the body is seen, and when the lightning's flash lights it up.
constexpr float kLightningFlashSeconds = 0.25f, kLightningBodySeconds = 1.1f;
constexpr float kLightningFlashIntensity = 2;
constexpr float kSmokeBodySeconds = 0.4f;
constexpr float kTeleportBodySeconds = 1.75f;

}  // namespace

void CharacterRespawn::Update() {
  if (Input::WasFirePressed()) SpawnCharacter();
}

void CharacterRespawn::ShowBody() const { Utils::SetActiveObject(characterGeometry, true); }

void LitCharacterRespawn::SetIntensity(float intensity) const {
  if (RespawnLight* light = Light()) light->intensity = intensity;
}

Routine LitCharacterRespawn::Fade() {
  for (;;) {
    // Tested before the division below, so a `fadeTime` of 0 ends the run at once and leaves the
    // light untouched.
    if (!(t < fadeTime)) {
      t = 0;
      co_return;
    }
    if (pauseTime == 0) t += Time::Delta();
    // Written even while paused, which holds the light. With the defaults, a `t` of 0.25 gives
    // 1.5, a quarter of the way from 2 to 0.
    SetIntensity(Lerp(fadeStart, fadeEnd, t / fadeTime));
    co_await NextTick();
  }
}

void CharacterRespawnLightning::Start() {
  SetIntensity(0);
  Utils::SetActiveObject(respawnLightningFX, false);
  Utils::SetActiveObject(characterGeometry, false);
}

Routine CharacterRespawnLightning::Appear() {
  Utils::SetActiveObject(respawnLightningFX, true);
  co_await Seconds(kLightningFlashSeconds);
  SetIntensity(kLightningFlashIntensity);
  // The waits add up, so the body shows about 1.35 s after the press. The flash's intensity equals
  // the default `fadeStart`, so the fade then begins without a visible jump.
  co_await Seconds(kLightningBodySeconds);
  ShowBody();
  FadeLight();
}

void CharacterRespawnSmoke::Start() {
  Utils::SetActiveObject(respawnSmokeFX, false);
  Utils::SetActiveObject(characterGeometry, false);
}

Routine CharacterRespawnSmoke::Appear() {
  Utils::SetActiveObject(respawnSmokeFX, true);
  co_await Seconds(kSmokeBodySeconds);
  ShowBody();
}

void CharacterRespawnTeleport::Start() {
  Utils::SetActiveObject(characterGeometry, false);
  Utils::SetActiveObject(respawnTeleportFX, false);
}

Routine CharacterRespawnTeleport::Appear() {
  Utils::SetActiveObject(respawnTeleportFX, true);
  co_await Seconds(kTeleportBodySeconds);
  ShowBody();
  // Nothing here lights the lamp beforehand; the fade's first step brings it close to `fadeStart`.
  FadeLight();
}

}  // namespace brawlora::prototype
