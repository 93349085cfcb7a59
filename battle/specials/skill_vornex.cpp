/*
 * A lance of flame that falls in a straight line to where the opponent stood at the throw, and
 * bursts on the floor. `Init` or `InitEnemy` sets the side and then calls `Action`, which aims the
 * lance and starts the fall; `Update` moves it until it meets the floor, and `Burst` ends the fall
 * and returns the object to the pool. The look holds no phase of its own: it asks `BurstAge` at
 * every draw whether to show the lance or the burst. As the object is pooled, its state is reset
 * both when it is enabled and when it is thrown.
 */
#include "battle/specials/skill_vornex.h"

#include "battle/camera/camera_controller.h"
#include "battle/fighters/fighter_behaviour.h"
#include "battle/match/game_manager.h"
#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

constexpr Color kCore = Color::Hex(0xFFF8E0), kFlame = Color::Hex(0xFF5A2A), kGold = Color::Hex(0xFFC531),
                kRim = Color::Hex(0x8A1030);
/// The lance's length behind its point, and its half width, in world units.
constexpr float kLanceLength = 10, kLanceWidth = 0.85f;
// The radius of the trigger around the point, so the long shaft behind it has no part in it. The
// drawn tip is scaled from it as well and ends inside that circle, 0.6 ahead of the origin for the
// burning body.
constexpr float kTipReach = 1.5f;
/// Its burst: the widest ring, and the height of the column of light.
constexpr float kBurstRadius = 6, kColumnHeight = 16;
/// The ring on the floor is seen from a little above.
constexpr float kFloorSquash = 0.3f;
constexpr float kBurstShakeSeconds = 0.45f, kBurstShake = 0.45f;

/// Drawn in the lance's own space, whose x axis is the way that it falls and whose origin is its point.
class VornexLook : public Drawable {
 public:
  explicit VornexLook(const SkillVornex& strike) : strike_(strike) { layer = FighterLayer::kSparks; }

  void Draw(Painter& painter) const override {
    // Negative until the lance has landed, which is what selects the lance here.
    const float age = strike_.BurstAge();
    if (age < 0) {
      DrawLance(painter);
    } else {
      DrawBurst(painter, age);
    }
  }

 private:
  void DrawLance(Painter& painter) const {
    const auto t = float(Time::Elapsed());
    const float flicker = 1 + 0.06f * std::sin(t * 47);
    painter.Glow({-kLanceLength * 0.35f, 0}, Vec2(kLanceLength * 0.9f, kLanceWidth * 5 * flicker),
                 kFlame.WithAlpha(0.55f));
    painter.Glow({}, Vec2(kLanceWidth * 6 * flicker), kGold.WithAlpha(0.8f));
    // A rim, a burning body and a white-hot heart, each a little shorter and thinner than the last.
    for (const auto& [scale, color] :
         {std::pair(1.25f, kRim), std::pair(1.0f, kFlame), std::pair(0.55f, kGold), std::pair(0.28f, kCore)}) {
      // The layers go from largest to smallest, so each is painted over the one before. The rim is
      // 1.25 scale and ends 12.5 behind the point, the heart 0.28 and ends 2.8 behind; all are
      // widest at 1.8 behind it.
      const float half = kLanceWidth * scale * flicker;
      const std::array<Vec2, 4> blade{{{kTipReach * 0.4f * scale, 0},
                                       {-kLanceLength * 0.18f, half},
                                       {-kLanceLength * scale, 0},
                                       {-kLanceLength * 0.18f, -half}}};
      painter.FillPolygon(blade, color);
    }
    // Crackle along its length.
    constexpr int kSparks = 5;
    for (int i = 0; i < kSparks; ++i) {
      // Places the five bolts at 1.5, 3.1, 4.7, 6.3 and 7.9 behind the point. The offset of 1.7 in
      // the sine below keeps them from swinging in step.
      const float along = -kLanceLength * (0.15f + 0.16f * float(i));
      const float side = kLanceWidth * 2.2f * std::sin(t * 31 + float(i) * 1.7f);
      const std::array<StrokePoint, 3> bolt{
          {{{along, 0}, 0.09f, kCore}, {{along - 0.4f, side * 0.6f}, 0.06f, kGold}, {{along - 0.9f, side}, 0, kFlame}}};
      painter.Stroke(bolt);
    }
  }

  void DrawBurst(Painter& painter, float age) const {
    // Measured against the same time after which `Burst` returns the object, so the light has
    // faded out just as it goes.
    const float share = std::clamp(age / SkillVornex::kBurstSeconds, 0.0f, 1.0f);
    // The light holds at first and drops late, while the spread is quick at first. Halfway
    // through, `fade` is 0.75 and `spread` 0.875, which gives the outer ring a radius of 5.25 and
    // a width of about 0.58.
    const float fade = 1 - Eased(Ease::InQuad, share);
    // Also narrows the column, from 1.6 down to 0.2, as the ring widens.
    const float spread = Eased(Ease::OutCubic, share);
    // The burst stands upright whichever way the lance came: a column of light, and a ring that runs along the floor.
    painter.Transform(Affine::Of({}, -strike_.Owner().WorldRotation()));
    const float columnWidth = Mix(1.6f, 0.2f, spread);
    painter.Glow({0, kColumnHeight * 0.35f}, Vec2(columnWidth * 3, kColumnHeight * 0.8f),
                 kGold.WithAlpha(0.55f * fade));
    painter.Glow({0, kColumnHeight * 0.35f}, Vec2(columnWidth, kColumnHeight * 0.7f), kCore.WithAlpha(0.9f * fade));
    painter.Glow({}, Vec2(kBurstRadius * spread * 1.3f, kBurstRadius * spread * 0.45f), kFlame.WithAlpha(0.75f * fade));
    painter.Glow({}, Vec2(Mix(2.5f, 0.5f, spread)), kCore.WithAlpha(fade));
    // Comes after the glows because it flattens all that is drawn from here on, and the column
    // must keep its height.
    painter.Transform(Affine::Of({}, 0, {1, kFloorSquash}));
    painter.StrokeArc({}, kBurstRadius * spread, 0.7f * fade + 0.05f, kGold.WithAlpha(fade));
    painter.StrokeArc({}, kBurstRadius * spread * 0.62f, 0.4f * fade + 0.05f, kCore.WithAlpha(fade));
  }

  // The strike sits on the same object and is added before the look, so the reference has
  // something to point to from the start.
  const SkillVornex& strike_;
};

}  // namespace

ObjectTemplate SkillVornex::Template() {
  return {"Vornex", [](GameObject& object) {
            SkillVornex& strike = object.Add<SkillVornex>();
            object.Add<VornexLook>(strike);
            object.Add<Trail>(kLanceWidth * 2.4f, 0.16f, kFlame.WithAlpha(0.8f)).layer = FighterLayer::kSparks - 1;
            object
                .Add<ParticleEmitter>(ParticleSettings{.rate = 90,
                                                       .life = {0.2f, 0.5f},
                                                       .direction = {150, 210},
                                                       .speed = {3, 8},
                                                       .drag = 3,
                                                       .size = {0.08f, 0.2f},
                                                       .endScale = 0.2f,
                                                       .stretch = 0.03f,
                                                       .colors = {kCore, kGold, kFlame},
                                                       .fadeOut = 0.6f})
                .layer = FighterLayer::kSparks - 1;
            object.Add<CircleCollider>(kTipReach).isTrigger = true;
          }};
}

// The side and tag are set after the base has been initialised and before `Action`, which reads
// `types` to choose whom to aim at.
void SkillVornex::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  Owner().tag = Tag::kHeroPower2;
  Action();
}

void SkillVornex::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  Owner().tag = Tag::kEnemyPower2;
  Action();
}

void SkillVornex::Action() {
  const GameObject& target = FighterObject(types == TargetType::Player ? TargetType::Enemy : TargetType::Player);
  // The way is fixed here, so an opponent who moves after the throw is not followed. Only the
  // floor ends the fall, so the lance has to start higher than its target.
  way_ = Normalized(target.WorldPosition() - Owner().WorldPosition());
  AimAt(Owner(), Owner().WorldPosition(), target.WorldPosition());
  isFalling_ = true;
  burstAt_ = -1;
  // `Burst` switched the trigger off and stopped the sparks when this object was last used, so
  // both are started again for the new fall.
  SetColliderOn(true);
  if (auto* sparks = Owner().Get<ParticleEmitter>()) sparks->Play();
}

// -1 stands for a lance that has not burst; from the landing on it is the seconds since.
float SkillVornex::BurstAge() const { return burstAt_ < 0 ? -1 : float(Time::Elapsed() - burstAt_); }

void SkillVornex::OnEnable() {
  BaseSkill::OnEnable();
  // Keeps a freshly spawned lance still until `Action` has given it a way to fall.
  isFalling_ = false;
  burstAt_ = -1;
}

void SkillVornex::Update() {
  if (!isFalling_) return;
  Owner().position += way_ * kFallSpeed * Time::Delta();
  if (Owner().position.y > FighterBehaviour::kFloorY) return;
  // A frame's step can carry the point below the floor, so it is lifted back and the ring is drawn
  // at floor height.
  Owner().position.y = FighterBehaviour::kFloorY;
  Burst();
}

void SkillVornex::Burst() {
  isFalling_ = false;
  burstAt_ = Time::Elapsed();
  // The trigger covers the fall alone; the spreading light that follows is drawn without it.
  SetColliderOn(false);
  if (auto* sparks = Owner().Get<ParticleEmitter>()) {
    sparks->Stop();
  }
  // Without a game manager or a camera the burst still runs, just without the shake.
  if (GameManager* game = GameManager::Instance()) {
    if (game->cameraController) game->cameraController->ShakeCamera(kBurstShakeSeconds, kBurstShake, true);
  }
  Pool::Recycle(Owner(), kBurstSeconds);
}

}  // namespace brawlora
