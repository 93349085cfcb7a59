// An animated figure: a rig, the clip that it is playing and the skin that it wears. It works in the world and under a
// canvas. A tick only moves the playhead; the bones are posed when they are drawn or asked for.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/animation/skin.h"
#include "engine/draw/drawable.h"
#include "engine/draw/steady_picture.h"

namespace engine {

class Skeleton : public Drawable {
 public:
  static constexpr float kDefaultBlend = 0.15f;

  /// The rig must outlast the skeleton, as those of `Rig::Load` do.
  explicit Skeleton(const Rig& rig) : rig_(&rig) {}

  /// Mirrors the figure about its object's origin. Children of the object are not mirrored.
  bool flipX = false;
  float speed = 1;
  /// The object's units for one unit of the rig.
  float unit = 1;
  /// Painted flat over the whole figure, as strongly as its alpha says.
  Color fill = kClear;

  /// A clip passed one of its events (the event's name), or its end (the clip's name; a loop does so every round).
  Signal<std::string_view> eventReached;
  Signal<std::string_view> completed;

  const Rig& GetRig() const { return *rig_; }
  /// Takes off the skin, and goes on with the new rig's clip of the same name.
  void SetRig(const Rig& rig);

  void AddSkin(std::string name, Skin skin) { skins_.insert_or_assign(std::move(name), std::move(skin)); }
  /// Wears a skin that was added. An unknown name is logged and changes nothing.
  void SetSkin(std::string_view name);
  void Wear(Skin skin);
  /// Changes to that skin at that `unit` from the first frame that has all its pictures at hand, and until then shows
  /// the one worn before, if that is on the screen: a look that changes while a list is flung never shows half made.
  /// One that no frame draws changes within a few ticks all the same.
  void WearWhenReady(Skin skin, float newUnit);
  const Skin& WornSkin() const { return skin_; }

  /// Starts a clip, easing out of the present pose over `blend` seconds, and forgets what was queued. An unknown name
  /// is logged and changes nothing.
  void Play(std::string_view clip, bool loop = true, float blend = kDefaultBlend);
  /// Plays a clip when the one before it ends or, given a `delay`, that long after the one before it began.
  void Queue(std::string_view clip, bool loop = true, float delay = 0);
  /// Changes to another clip at the same point in time.
  void Substitute(std::string_view clip, float blend = kDefaultBlend);
  /// Empty before the first `Play`.
  std::string_view ClipName() const { return clip_ ? std::string_view(clip_->name) : std::string_view(); }
  float ClipTime() const { return time_; }

  /// Paints the figure in one colour that fades away.
  void Flash(Color flash = kWhite, float seconds = 0.12f);

  /// While `driver` exists the skeleton stands still unless that calls `Advance`.
  void SetDriver(const Object& driver) { driver_ = driver; }
  void Advance(float seconds);

  /// From the rig's space to the object's.
  Affine RigTransform() const { return RigTransform(unit); }
  /// From the bone's space to the world.
  Affine BoneTransform(std::string_view bone) const;
  Vec2 BonePosition(std::string_view bone) const { return BoneTransform(bone).origin; }

  void Draw(Painter& painter) const override;
  /// The skin's bare shape in another pose. The painter is in the rig's space.
  void DrawShape(Painter& painter, const Pose& pose) const;

 protected:
  void OnEnable() override;

 private:
  struct Queued {
    std::string clip;
    bool loop = false;
    float delay = 0;
  };

  struct Pending {
    Skin skin;
    float unit;
    int ticksWaited = 0;
    /// A frame has found all its pictures, and showed it.
    bool shown = false;
  };

  Affine RigTransform(float rigUnit) const { return {{flipX ? -rigUnit : rigUnit, 0}, {0, rigUnit}, {}}; }
  void Animate() override;
  void DrawWearing(Painter& painter, SkinFrame frame, const Skin& skin, float skinUnit) const;
  void FeelWind(float seconds);
  bool Begin(std::string_view name, float time, float blend);
  void MovePlayhead(float seconds);
  Pose CurrentPose() const;

  const Rig* rig_;
  Skin skin_;
  /// Drawing tells whether it can be shown yet.
  mutable std::optional<Pending> pending_;
  mutable Presence presence_;
  std::map<std::string, Skin, std::less<>> skins_;
  Ref<const Object> driver_;

  const Clip* clip_ = nullptr;
  bool loop_ = false;
  float time_ = 0;
  /// Seconds since the clip began, across rounds.
  float age_ = 0;
  int rounds_ = 0;
  /// Counts the clips begun, so that the playhead notices when a listener starts another.
  unsigned begun_ = 0;
  std::deque<Queued> queue_;

  /// How the pose differed from the clip's when that began. Fading this away is the blend.
  std::vector<BonePose> leftover_;
  float blendSeconds_ = 0;
  float blendLeft_ = 0;

  Color flash_ = kClear;
  float flashFade_ = 0;
  float clock_ = 0;
  Vec2 lastPosition_{};
  bool hasLastPosition_ = false;
  /// In the world, smoothed.
  Vec2 velocity_{};
};

/// Keeps its object on a bone of a skeleton: for a glow in a hand, or a trail behind a foot.
class BoneFollower : public Component {
 public:
  /// `offset` is in the bone's space and the rig's units.
  BoneFollower(Skeleton& skeleton, std::string bone, Vec2 offset = {})
      : skeleton_(skeleton), bone_(std::move(bone)), offset_(offset) {}

  /// Also points the object's x axis along the bone.
  bool followRotation = false;

 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

  Ref<Skeleton> skeleton_;
  std::string bone_;
  Vec2 offset_;
};

}  // namespace engine
