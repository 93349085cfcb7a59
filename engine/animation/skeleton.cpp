/*
 * Moves a playhead through a rig's clips, and poses and paints the figure from it on demand.
 * `Animate` calls `Advance` unless a driver is there to do so; that fades the flash and the blend,
 * moves the playhead, then starts what is queued. `Play`, `Queue` and `Substitute` start clips
 * through `Begin`, and `begun_` tells a running `MovePlayhead` that a listener has done so.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/log.h"
#include "engine/draw/painter.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {

namespace {

/// The share of the difference, each second, by which the felt velocity follows the real one.
constexpr float kWindResponse = 7;
/// How long a skin waits for its pictures before it is worn all the same.
constexpr int kMostTicksForASkin = 30;

}  // namespace

void Skeleton::SetRig(const Rig& rig) {
  if (&rig == rig_) return;
  rig_ = &rig;
  clip_ = rig.FindClip(ClipName());
  time_ = 0;
  // The leftover offsets were measured on the old rig's bones, so the blend cannot go on.
  blendLeft_ = 0;
  ++begun_;
  skin_ = {};
  pending_.reset();
  skins_.clear();
}

void Skeleton::Wear(Skin skin) {
  skin_ = std::move(skin);
  pending_.reset();
}

void Skeleton::WearWhenReady(Skin skin, float newUnit) { pending_ = Pending{.skin = std::move(skin), .unit = newUnit}; }

void Skeleton::SetSkin(std::string_view name) {
  const auto found = skins_.find(name);
  if (found == skins_.end()) return Log::Warning("Skeleton: no skin \"{}\"", name);
  Wear(found->second);
}

void Skeleton::Play(std::string_view clip, bool loop, float blend) {
  if (!Begin(clip, 0, blend)) return;
  loop_ = loop;
  queue_.clear();
}

void Skeleton::Queue(std::string_view clip, bool loop, float delay) {
  if (!clip_) return Play(clip, loop);
  queue_.push_back({std::string(clip), loop, delay});
}

// Keeps `loop_` and the queue as they are, unlike `Play`.
void Skeleton::Substitute(std::string_view clip, float blend) { Begin(clip, time_, blend); }

bool Skeleton::Begin(std::string_view name, float time, float blend) {
  const Clip* clip = rig_->FindClip(name);
  if (!clip) {
    Log::Warning("Skeleton: no clip \"{}\"", name);
    return false;
  }
  time = std::min(time, clip->Length());
  if (!clip_) blend = 0;
  if (blend > 0) {
    // Taken before `clip_` changes, and with any blend still running included, so interrupting a
    // blend causes no jump.
    leftover_ = CurrentPose().bones;
    const Pose goal = clip->Sample(time);
    for (std::size_t i = 0; i < leftover_.size(); ++i) {
      leftover_[i] = {DeltaAngle(goal.bones[i].angle, leftover_[i].angle), leftover_[i].shift - goal.bones[i].shift};
    }
  }
  blendSeconds_ = blendLeft_ = blend;
  clip_ = clip;
  time_ = age_ = time;
  rounds_ = 0;
  ++begun_;
  return true;
}

void Skeleton::Flash(Color flash, float seconds) {
  flash_ = flash;
  // Alpha lost per second: 0.6 over 0.12 seconds fades by 5. The lower bound keeps 0 seconds from
  // dividing by zero.
  flashFade_ = flash.a / std::max(seconds, Time::kTick);
}

void Skeleton::OnEnable() {
  // Forgets the old place, or a move made while disabled would count as speed.
  hasLastPosition_ = false;
  velocity_ = {};
}

void Skeleton::Animate() {
  if (pending_ && (pending_->shown || ++pending_->ticksWaited > kMostTicksForASkin)) {
    // `Wear` clears `pending_`, so its unit must be read first.
    unit = pending_->unit;
    Wear(std::move(pending_->skin));
  }
  if (!driver_) Advance(Time::Delta());
}

void Skeleton::Advance(float seconds) {
  seconds *= speed;
  if (seconds <= 0) return;
  clock_ += seconds;
  flash_.a = std::max(0.0f, flash_.a - flashFade_ * seconds);
  blendLeft_ = std::max(0.0f, blendLeft_ - seconds);
  FeelWind(seconds);
  if (!clip_) return;

  MovePlayhead(seconds);
  // Without a delay the next clip waits for a finished round, even of a loop; with one it goes by
  // `age_`, which `Begin` sets back. An entry whose clip is unknown is dropped and the present
  // clip goes on.
  if (!queue_.empty() && (queue_.front().delay > 0 ? age_ >= queue_.front().delay : rounds_ > 0)) {
    if (Begin(queue_.front().clip, 0, kDefaultBlend)) loop_ = queue_.front().loop;
    queue_.pop_front();
  }
}

void Skeleton::FeelWind(float seconds) {
  const Vec2 position = Owner().WorldPosition();
  if (hasLastPosition_) velocity_ = Lerp(velocity_, (position - lastPosition_) / seconds, kWindResponse * seconds);
  lastPosition_ = position;
  hasLastPosition_ = true;
}

// Spends the time round by round: in a loop of length 1 with `loopStart` 0.2, a step of 0.3 from
// 0.9 reaches the end and finishes at 0.4. A clip that does not loop stops after one round.
void Skeleton::MovePlayhead(float seconds) {
  const Clip& clip = *clip_;
  const unsigned begun = begun_;
  age_ += seconds;
  while (seconds > 0 && (loop_ || rounds_ == 0)) {
    const float from = time_;
    const bool ends = from + seconds >= clip.Length();
    time_ = ends ? clip.Length() : from + seconds;
    seconds = ends ? seconds - (time_ - from) : 0;
    for (const Clip::Event& event : clip.events) {
      // An event exactly where the step stops is left to the next step, so it fires once; at the
      // clip's end it counts now.
      if (event.time >= from && (ends || event.time < time_)) eventReached.Emit(event.name);
      if (begun_ != begun) return;
    }
    if (!ends) return;
    ++rounds_;
    if (loop_) time_ = clip.loopStart;
    completed.Emit(clip.name);
    if (begun_ != begun) return;
  }
}

Pose Skeleton::CurrentPose() const {
  if (!clip_) return rig_->RestPose();
  Pose pose = clip_->Sample(time_);
  if (blendLeft_ > 0) {
    // Eased by the square, so halfway through the blend only a quarter of the offset is left.
    const float share = Eased(Ease::InQuad, blendLeft_ / blendSeconds_);
    for (std::size_t i = 0; i < leftover_.size(); ++i) {
      pose.bones[i].angle += leftover_[i].angle * share;
      pose.bones[i].shift += leftover_[i].shift * share;
    }
  }
  return pose;
}

Affine Skeleton::BoneTransform(std::string_view bone) const {
  return Owner().WorldTransform() * RigTransform() * rig_->Solve(CurrentPose())[std::size_t(rig_->BoneIndex(bone))];
}

void Skeleton::Draw(Painter& painter) const {
  if (color.a <= 0) return;
  const Pose pose = CurrentPose();
  const std::vector<Affine> bones = rig_->Solve(pose);
  const Vec2 velocity = (Owner().WorldTransform() * RigTransform()).Inverse().Vector(velocity_);
  const SkinFrame frame{bones, pose.switches, clock_, velocity};
  // The old skin stays only while it is on the screen: a figure that comes back after a while must not show it.
  const bool onTheScreen = presence_.Continues();
  if (pending_) {
    // Once `shown` is set the new look stays. `Animate` makes the change final, as drawing is
    // const.
    pending_->shown = pending_->shown || !onTheScreen || painter.HasAtHand([&](Painter& rehearsal) {
      DrawWearing(rehearsal, frame, pending_->skin, pending_->unit);
    });
    if (pending_->shown) return DrawWearing(painter, frame, pending_->skin, pending_->unit);
  }
  DrawWearing(painter, frame, skin_, unit);
}

// The frame is a copy, since the coats need it as outline only. The flash goes on top of `fill`.
void Skeleton::DrawWearing(Painter& painter, SkinFrame frame, const Skin& skin, float skinUnit) const {
  const Painter::Scope scope(painter);
  painter.Transform(RigTransform(skinUnit));
  skin.Draw(painter, frame);
  frame.outlineOnly = true;
  for (const Color paint : {fill, flash_}) {
    if (paint.a <= 0) continue;
    const Painter::Scope coat(painter);
    painter.Silhouette(paint);
    skin.Draw(painter, frame);
  }
}

// Leaves out `RigTransform`, which `GhostTrail` has already put into the ghost's place.
void Skeleton::DrawShape(Painter& painter, const Pose& pose) const {
  const std::vector<Affine> bones = rig_->Solve(pose);
  skin_.Draw(painter, {.bones = bones, .switches = pose.switches, .clock = clock_, .outlineOnly = true});
}

void BoneFollower::LateUpdate() {
  if (!skeleton_) return;
  const Affine bone = skeleton_->BoneTransform(bone_);
  // The offset passes through the whole transform, so it turns, scales and mirrors with the
  // figure.
  Owner().SetWorldPosition(bone * offset_);
  if (followRotation) Owner().SetWorldRotation(AngleOf(bone.xAxis));
}

}  // namespace engine
