// Three ways for a body to appear behind an effect: a lightning strike, a puff of smoke and a teleport. Each hides its
// effect and the body when it starts, and plays the appearance whenever the fire button (a finger, or Control) goes
// down: a new run for each press, so that runs may overlap. The effect is never hidden again. Their waits are in game
// time. They act only in a scene that carries them; no scene of the game does.
#pragma once

#include "battle/prototype/respawn_light.h"

namespace brawlora::prototype {

class CharacterRespawn : public Component {
 public:
  Ref<GameObject> characterGeometry;

  /// Starts one run of the appearance.
  void SpawnCharacter() { Run(Appear()); }

 protected:
  virtual Routine Appear() = 0;
  void ShowBody() const;

 private:
  void Update() override;
};

/// The two whose light flares up and then fades from `fadeStart` to `fadeEnd` over `fadeTime`.
class LitCharacterRespawn : public CharacterRespawn {
 public:
  /// The fade's clock, back at 0 once a fade has ended.
  float t = 0;
  float fadeStart = 2, fadeEnd = 0, fadeTime = 1;
  /// While not 0 the fade's clock stands still, and the light holds.
  float pauseTime = 0;

  /// Starts one run of the fade.
  void FadeLight() { Run(Fade()); }

 protected:
  virtual RespawnLight* Light() const = 0;
  void SetIntensity(float intensity) const;

 private:
  Routine Fade();
};

class CharacterRespawnLightning : public LitCharacterRespawn {
 public:
  Ref<GameObject> respawnLightningFX;
  Ref<RespawnLight> lightningLight;

 protected:
  void Start() override;

 private:
  RespawnLight* Light() const override { return lightningLight; }
  Routine Appear() override;
};

class CharacterRespawnSmoke : public CharacterRespawn {
 public:
  Ref<GameObject> respawnSmokeFX;

 protected:
  void Start() override;

 private:
  Routine Appear() override;
};

class CharacterRespawnTeleport : public LitCharacterRespawn {
 public:
  Ref<GameObject> respawnTeleportFX;
  Ref<RespawnLight> teleportLight;

 protected:
  /// The light keeps the intensity that it has.
  void Start() override;

 private:
  RespawnLight* Light() const override { return teleportLight; }
  Routine Appear() override;
};

}  // namespace brawlora::prototype
