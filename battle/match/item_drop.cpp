/*
 * Builds the two pooled objects that a beaten enemy leaves, and animates the hovering one. Both
 * templates are made on the first request and shared by all later spawns. The drop's picture is
 * empty in its template, so `_Init` has to follow each spawn, once the object has been placed. The
 * icon is a child of the moving object: the child is scaled while the parent travels, and the two
 * tweens do not disturb each other.
 */
#include "battle/match/item_drop.h"

#include "battle/arena/layers.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/ui/theme.h"

namespace brawlora {
namespace {

/// Drops appear at the enemy's feet, and show this far above them.
constexpr Vec2 kChestHeight{0, 1.4f};
// The parent object flies to this point in the world. The icon rides 1.4 above it and so ends at a
// height of 10.
constexpr Vec2 kDestination{-12.5f, 8.6f};
constexpr float kHoverSeconds = 1.5f, kFlightSeconds = 2;

}  // namespace

const ObjectTemplate& ItemDrop::Template() {
  static const ObjectTemplate drop{"item drop", [](GameObject& object) {
                                     GameObject& icon = object.AddChild();
                                     icon.position = kChestHeight;
                                     Glow& halo = icon.Add<Glow>(1.8f, theme::kSun);
                                     halo.pulse = 0.15f;
                                     Sprite& sprite = icon.Add<Sprite>(Picture(), Vec2(1.3f));
                                     halo.layer = sprite.layer = StageLayer::kDrops;
                                     // Keeps hold of the child's sprite, through which `_Init`
                                     // reaches both the picture and the child that it scales.
                                     object.Add<ItemDrop>().imgSpr = sprite;
                                   }};
  return drop;
}

const ObjectTemplate& ItemDrop::CoinBurst() {
  static const ObjectTemplate burst{"coin burst", [](GameObject& object) {
                                      GameObject& fountain = object.AddChild();
                                      fountain.position = kChestHeight / 2.0f;
                                      // By these settings 22 coins leave at once and 50 a second
                                      // follow for 0.4 s, some 42 in all. The directions lie
                                      // evenly around 90 degrees, straight up.
                                      fountain
                                          .Add<ParticleEmitter>(ParticleSettings{.burst = 22,
                                                                                 .rate = 50,
                                                                                 .duration = 0.4f,
                                                                                 .life = {1.2f, 1.6f},
                                                                                 .direction = {62, 118},
                                                                                 .speed = {5, 10},
                                                                                 .gravity = {0, -20},
                                                                                 .size = {0.3f, 0.45f},
                                                                                 .spin = {-300, 300},
                                                                                 .fadeOut = 0.2f,
                                                                                 .picture = Picture("icons/coin"),
                                                                                 .blend = Blend::Normal})
                                          .layer = StageLayer::kDrops;
                                    }};
  return burst;
}

void ItemDrop::_Init(bool isItem, SoulsID soul) {
  // The picture files count from 1 and the enum from 0, so the soul with index 0 shows
  // `icons/soul_1`. Callers ask for a soul only when the floor has one.
  imgSpr->picture = Picture(isItem ? fmt::format("icons/soul_{}", ToIndex(soul) + 1) : "icons/coin");
  // A reused drop still has the full scale of its last flight; without this reset it would not pop
  // out of nothing.
  imgSpr->Owner().scale = {};
  Tween::Scale(imgSpr->Owner(), 1, 0.4f).Ease(Ease::OutBack);
  // The flight waits out the hover, then starts slowly and speeds up. The object switches itself
  // off about 3.5 s after this call.
  Tween::MoveInWorld(Owner(), kDestination, kFlightSeconds).Delay(kHoverSeconds).Ease(Ease::InCubic).OnComplete([this] {
    SetActive(false);
  });
}

}  // namespace brawlora
