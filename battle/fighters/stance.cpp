#include "battle/fighters/stance.h"

#include <numbers>

#include "battle/fighters/fighter_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

/// The rate at which the figure closes in on its place, per second.
constexpr float kStiffness = 26;
/// The room that two figures want between them, in body widths.
constexpr float kRoom = 1.95f;
/// Fighters this far apart in height need no room.
constexpr float kClearHeight = 2.2f;
/// A jump past the opponent: how high the figure goes, and for how long it is off its line.
constexpr float kHopHeight = 0.85f, kHopSeconds = 0.18f;

}  // namespace

Stance::Stance(FighterBehaviour& fighter, float chestHeight) : fighter_(fighter), chestHeight_(chestHeight) {}

void Stance::OnEnable() {
  offset_ = {};
  hopTime_ = kNoHop;
  Owner().position = {0, chestHeight_};
}

void Stance::CatchUp(float jump) {
  offset_.x -= jump;
  const float opponentX = fighter_->Opponent().Position().x;
  const float now = fighter_->Position().x;
  if ((now - jump - opponentX) * (now - opponentX) < 0) hopTime_ = 0;
}

float Stance::HopHeight() const {
  if (hopTime_ >= kHopSeconds) return 0;
  return kHopHeight * std::sin(std::numbers::pi_v<float> * hopTime_ / kHopSeconds);
}

Vec2 Stance::WantedOffset() const {
  const FighterBehaviour& opponent = fighter_->Opponent();
  const Vec2 gap = opponent.Position() - fighter_->Position();
  const float room = kRoom * (fighter_->boxColl2D->size.x + opponent.boxColl2D->size.x) / 2;
  const float crowding = std::max(room - std::abs(gap.x), 0.0f) * Clamp01(kClearHeight - std::abs(gap.y));
  const float hover = fighter_->isOnGround ? std::max(fighter_->Position().y - FighterBehaviour::kFloorY, 0.0f) : 0;
  constexpr float kHighestHover = 0.2f;
  return {-fighter_->Facing() * crowding / 2, -std::min(hover, kHighestHover)};
}

void Stance::LateUpdate() {
  const float share = 1 - std::exp(-kStiffness * Time::Delta());
  offset_ = Mix(offset_, WantedOffset(), share);
  hopTime_ = std::min(hopTime_ + Time::Delta(), kNoHop);
  Owner().position = offset_ + Vec2(0, chestHeight_ + HopHeight());
  Owner().rotation = Mix(Owner().rotation, fighter_->aim->rotation, share);
  anchors->SetWorldPosition(Owner().WorldPosition());
  if (fighter_->isDie) return;
  fighter_->figure->flipX = fighter_->Facing() < 0;
  front->scale.x = std::abs(front->scale.x) * fighter_->Facing();
}

}  // namespace brawlora
