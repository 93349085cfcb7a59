// The flames round a fighter who charges Ki or is under a boost, and the eight colours of Ki.
#pragma once

#include "engine/core/math.h"
#include "engine/draw/drawable.h"
#include "foundation/data/enums.h"

namespace engine {
class ParticleEmitter;
}

namespace brawlora {

Color KiColor(TypeColorKI ki);

/// Its object's origin is between the feet, and its units are those of a fighter of ordinary size.
class Aura : public Drawable {
 public:
  /// A charge roars up high; a boost is a closer flame with lightning in it.
  enum class Kind { Charge, Boost };

  /// Makes an inactive child of `parent`.
  static GameObject& Create(GameObject& parent, Kind kind, Color ki);
  explicit Aura(Kind kind) : kind_(kind) {}

  void SetColor(Color ki);
  void Draw(Painter& painter) const override;

 private:
  void OnEnable() override;
  void DrawFlame(Painter& painter, Vec2 size, float phase, Color rim) const;
  void DrawRings(Painter& painter, float age) const;
  void DrawLightning(Painter& painter, float age) const;

  Kind kind_;
  Color ki_;
  double shownAt_ = 0;
  Ref<ParticleEmitter> embers_;
};

}  // namespace brawlora
