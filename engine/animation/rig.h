// The bones of one kind of figure and the clips that move them, as read from a file under "animation/" (its format is
// in that folder's README). A rig is immutable and shared by every skeleton that uses it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/ease.h"

namespace engine {

class TableRow;

/// How far one bone is turned and moved from its rest, in its parent's space.
struct BonePose {
  float angle = 0;
  Vec2 shift{};
};

struct Pose {
  std::vector<BonePose> bones;
  /// A bit for each of the rig's switches, which show and hide attachments.
  std::uint32_t switches = 0;
};

struct Clip {
  struct Key {
    float time = 0;
    /// How this pose is approached from the one before.
    Ease ease = Ease::Linear;
    Pose pose;
  };
  struct Event {
    float time = 0;
    std::string name;
  };

  std::string name;
  /// In order of time, the first at 0.
  std::vector<Key> keys;
  std::vector<Event> events;
  /// Where a looping clip starts again, so that a lead-in plays only once.
  float loopStart = 0;

  float Length() const { return keys.back().time; }
  /// Angles go the way that they are written, so a key may be a full turn from the last.
  Pose Sample(float time) const;
};

class Rig {
 public:
  struct Bone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    Vec2 rest{};
  };

  /// By its path under "animation/", without the extension. It lasts as long as the engine.
  static const Rig& Load(std::string_view path);
  explicit Rig(const TableRow& file);

  const std::vector<Bone>& Bones() const { return bones_; }
  const std::map<std::string, Clip, std::less<>>& Clips() const { return clips_; }
  /// Null when there is none of that name.
  const Clip* FindClip(std::string_view name) const;
  /// Both throw `InputError` for a name that the rig lacks.
  int BoneIndex(std::string_view name) const;
  std::uint32_t SwitchBit(std::string_view name) const;

  Pose RestPose() const { return {std::vector<BonePose>(bones_.size())}; }
  /// Each bone's transform in the rig's space.
  std::vector<Affine> Solve(const Pose& pose) const;

 private:
  int FindBone(std::string_view name) const;
  Clip ReadClip(const std::string& name, const TableRow& row) const;
  Pose ReadPose(const TableRow& key) const;

  std::vector<Bone> bones_;
  std::vector<std::string> switches_;
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace engine
