/*
 * Records the skeleton's clip, time and place in the world at intervals, and redraws each record
 * as a silhouette that fades with age. `LateUpdate` ages, drops and adds ghosts; `Draw` poses them
 * afresh from their clips.
 */
#include "engine/animation/ghost_trail.h"

#include "engine/draw/painter.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {

namespace {

constexpr float kFreshOpacity = 0.3f;

}  // namespace

void GhostTrail::LateUpdate() {
  for (Ghost& ghost : ghosts_) ghost.age += Time::Delta();
  while (!ghosts_.empty() && ghosts_.front().age >= lifetime) ghosts_.pop_front();

  if (!emitting || !skeleton_ || skeleton_->color.a <= 0) return;
  if (!ghosts_.empty() && ghosts_.back().age < interval) return;
  const Rig& rig = skeleton_->GetRig();
  if (const Clip* clip = rig.FindClip(skeleton_->ClipName())) {
    layer = skeleton_->layer - 1;
    ghosts_.push_back(
        {skeleton_->Owner().WorldTransform() * skeleton_->RigTransform(), &rig, clip, skeleton_->ClipTime()});
  }
}

void GhostTrail::Draw(Painter& painter) const {
  if (!skeleton_ || ghosts_.empty()) return;
  // Cancels the owner's own transform, so ghosts stay put in the world while it moves.
  const Affine fromWorld = Owner().WorldTransform().Inverse();
  for (const Ghost& ghost : ghosts_) {
    // A pose sampled from another rig's clip would not fit these bones.
    if (ghost.rig != &skeleton_->GetRig()) continue;
    const Painter::Scope scope(painter);
    painter.Transform(fromWorld * ghost.place);
    painter.Silhouette(color.WithAlpha(kFreshOpacity * (1 - ghost.age / lifetime)));
    skeleton_->DrawShape(painter, ghost.clip->Sample(ghost.clipTime));
  }
}

}  // namespace engine
