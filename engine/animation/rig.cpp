/*
 * Reads a rig from its table once, checks it, and turns clips into poses and poses into bone
 * transforms. The constructor refuses files that break the rules the rest relies on: parents come
 * before children, and key times start at 0 and rise. That lets `Sample` divide by the gap between
 * keys and `Solve` work in one pass.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/services/table.h"

namespace engine {

namespace {

// `Pose::switches` has 32 bits, one for each switch.
constexpr std::size_t kMaxSwitches = 32;
constexpr std::array<std::string_view, 6> kEaseNames = {"linear", "smooth", "in", "out", "snap", "overshoot"};
// Matched to `kEaseNames` by position, so the two lists must change together.
constexpr std::array kEases = {Ease::Linear,  Ease::InOutSine, Ease::InQuad,
                               Ease::OutQuad, Ease::OutQuart,  Ease::OutBack};

// Map nodes stay where they are when others are added, which keeps the references handed out by
// `Load` valid.
struct LoadedRigs {
  std::map<std::string, Rig, std::less<>> byPath;
};

}  // namespace

Pose Clip::Sample(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().pose;
  if (next == keys.end()) return keys.back().pose;

  const Key& last = *std::prev(next);
  const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
  Pose pose = last.pose;
  for (std::size_t i = 0; i < pose.bones.size(); ++i) {
    const BonePose& goal = next->pose.bones[i];
    pose.bones[i] = {Mix(pose.bones[i].angle, goal.angle, share), Mix(pose.bones[i].shift, goal.shift, share)};
  }
  // Switches cannot be blended, so they flip once the share passes one half.
  if (share > 0.5f) pose.switches = next->pose.switches;
  return pose;
}

const Rig& Rig::Load(std::string_view path) {
  auto& rigs = Service<LoadedRigs>().byPath;
  if (const auto found = rigs.find(path); found != rigs.end()) return found->second;
  return rigs.emplace(path, TableRow::Load(fmt::format("animation/{}.json", path))).first->second;
}

Rig::Rig(const TableRow& file) {
  for (const TableRow& row : file["bones"].Rows()) {
    Bone bone{.name = row["name"].Text(), .rest = row["rest"].Point()};
    if (FindBone(bone.name) >= 0) row["name"].Fail("is used twice");
    if (row.Has("parent")) {
      bone.parent = FindBone(row["parent"].Text());
      if (bone.parent < 0) row["parent"].Fail("names no earlier bone");
    }
    bones_.push_back(std::move(bone));
  }
  if (file.Has("switches")) switches_ = file["switches"].Texts();
  if (switches_.size() > kMaxSwitches) file["switches"].Fail("are too many");
  // Comes last, because reading the poses looks up bones and switches by name.
  for (const auto& [name, row] : file["clips"].Fields()) clips_.emplace(name, ReadClip(name, row));
}

Clip Rig::ReadClip(const std::string& name, const TableRow& row) const {
  Clip clip{.name = name};
  for (const TableRow& key : row["keys"].Rows()) {
    const float time = key["time"].Float();
    // `Length` reads the last key, so it may be asked only once there is one.
    if (clip.keys.empty() ? time != 0 : time <= clip.Length()) key["time"].Fail("must start at 0 and rise");
    const Ease ease = key.Has("ease") ? kEases[std::size_t(key["ease"].IndexIn(kEaseNames))] : Ease::Linear;
    clip.keys.push_back({time, ease, ReadPose(key)});
  }
  if (clip.keys.size() < 2) row["keys"].Fail("must be two or more");

  clip.loopStart = row.FloatOr("loopStart", 0);
  // A loop start at the very end would give rounds of no length, and a looping playhead would
  // never use up its time.
  if (clip.loopStart < 0 || clip.loopStart >= clip.Length()) row["loopStart"].Fail("lies outside the clip");
  if (row.Has("events")) {
    for (const auto& [event, time] : row["events"].Fields())
      clip.events.push_back({time.Float(0, clip.Length()), event});
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
  }
  return clip;
}

// Starts from rest, so a bone left out of a key is at rest there instead of keeping the previous
// key's pose. A lone number sets just the angle; an array is angle, x and y.
Pose Rig::ReadPose(const TableRow& key) const {
  Pose pose = RestPose();
  for (const auto& [name, value] : key["bones"].Fields()) {
    const int bone = FindBone(name);
    if (bone < 0) value.Fail("names no bone");
    if (value.Raw().IsArray()) {
      const std::vector<float> numbers = value.Floats(3);
      pose.bones[std::size_t(bone)] = {numbers[0], {numbers[1], numbers[2]}};
    } else {
      pose.bones[std::size_t(bone)].angle = value.Float();
    }
  }
  if (key.Has("on")) {
    const std::vector<std::string_view> names(switches_.begin(), switches_.end());
    for (const TableRow& name : key["on"].Rows()) pose.switches |= 1u << name.IndexIn(names);
  }
  return pose;
}

const Clip* Rig::FindClip(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : &found->second;
}

int Rig::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(bones_, name, &Bone::name);
  return found == bones_.end() ? -1 : int(found - bones_.begin());
}

int Rig::BoneIndex(std::string_view name) const {
  const int bone = FindBone(name);
  if (bone < 0) throw InputError(fmt::format("the rig has no bone \"{}\"", name));
  return bone;
}

std::uint32_t Rig::SwitchBit(std::string_view name) const {
  const auto found = std::ranges::find(switches_, name);
  if (found == switches_.end()) throw InputError(fmt::format("the rig has no switch \"{}\"", name));
  return 1u << (found - switches_.begin());
}

std::vector<Affine> Rig::Solve(const Pose& pose) const {
  std::vector<Affine> solved;
  solved.reserve(bones_.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const Affine local = Affine::Of(bones_[i].rest + pose.bones[i].shift, pose.bones[i].angle);
    // The parent is already solved, as the constructor accepts none but an earlier bone.
    solved.push_back(bones_[i].parent < 0 ? local : solved[std::size_t(bones_[i].parent)] * local);
  }
  return solved;
}

}  // namespace engine
