/*
 * Draws the attachments of a skin in list order, each through the `DrawAttachment` overload for
 * its type. Pictures and cloth take the whole transform of their bone, limbs only the bones'
 * origins. Nothing is kept between calls: sway and ripple are computed from the frame's clock, so
 * equal frames give equal drawings.
 */
#include "engine/animation/skin.h"

#include <array>

#include "engine/draw/painter.h"

namespace engine {

namespace {

// In radians a second, so a full rock to both sides takes about 2.4 seconds.
constexpr float kSwayRate = 2.6f;

constexpr int kClothCells = 7;
constexpr int kClothSide = kClothCells + 1;
/// The speed, in rig units a second, at which cloth is blown as far as it goes.
constexpr float kGaleSpeed = 520;
constexpr float kGaleLift = 26;
constexpr float kCalmRipple = 4;
constexpr float kGaleRipple = 7;
/// A lift of this many degrees counts as a gale too.
constexpr float kStormyLift = 45;
constexpr float kGroundSquash = 0.12f;

// Two triangles for each cell, wound the same way, into vertices stored row by row. The first cell
// gives 0, 1, 8 and 1, 9, 8. The vertex loop for cloth must keep this layout.
constexpr auto kClothTriangles = [] {
  std::array<int, kClothCells * kClothCells * 6> indices{};
  std::size_t count = 0;
  for (int row = 0; row < kClothCells; ++row) {
    for (int column = 0; column < kClothCells; ++column) {
      for (int corner : {0, 1, kClothSide, 1, kClothSide + 1, kClothSide}) {
        indices[count++] = row * kClothSide + column + corner;
      }
    }
  }
  return indices;
}();

const Affine& BoneOf(const SkinFrame& frame, int bone) { return frame.bones[std::size_t(bone)]; }

void DrawAttachment(Painter& painter, const PictureAttachment& piece, const SkinFrame& frame) {
  // A mask of 0 asks for nothing, so a piece with neither mask set always shows.
  if ((frame.switches & piece.shownBy) != piece.shownBy || (frame.switches & piece.hiddenBy) != 0) return;
  const Painter::Scope scope(painter);
  const float angle = piece.sway * std::sin(frame.clock * kSwayRate);
  painter.Transform(BoneOf(frame, piece.bone) * Affine::Of({}, angle, piece.scale));
  painter.DrawPicture(piece.picture, piece.picture.Bounds());
}

void DrawAttachment(Painter& painter, const ClothAttachment& cloth, const SkinFrame& frame) {
  const Rect bounds = cloth.picture.Bounds();
  if (bounds.IsEmpty()) return;
  const Affine& root = BoneOf(frame, cloth.bone);

  // Cloth trails back and down, so a clockwise turn lifts it. Moving forward or sinking does that.
  const Vec2 wind = frame.velocity / std::max(kGaleSpeed, Length(frame.velocity));
  const float posedLift = DeltaAngle(AngleOf(root.xAxis), AngleOf(BoneOf(frame, cloth.liftBone).xAxis));
  // Wind has at most length 1. Moving forward at 260 gives wind.x 0.5 and so 13 degrees clockwise;
  // from 520 on it stays at 26.
  const float lift = posedLift + kGaleLift * (wind.y - wind.x);
  const float gale = Clamp01(Length(wind) + std::abs(posedLift) / kStormyLift);
  // Bounds that are not empty reach past the origin on at least one side, so this is above 0 and
  // can divide.
  const float reach = std::max({-bounds.min.x, -bounds.min.y, bounds.max.x, bounds.max.y});

  std::array<Vertex, kClothSide * kClothSide> vertices;
  for (int i = 0; i < int(vertices.size()); ++i) {
    const Vec2 uv = Vec2(i % kClothSide, i / kClothSide) / float(kClothCells);
    const Vec2 point = bounds.min + bounds.Size() * uv;
    const float along = Length(point) / reach;
    // Two waves run outward: a slow one always, a quick one as strong as the wind.
    const float ripple = kCalmRipple * std::sin(frame.clock * 4 - along * 4.5f) +
                         kGaleRipple * gale * std::sin(frame.clock * 21 - along * 7);
    // The origin has `along` 0 and stays fixed to the bone. The root makes the bend start early: a
    // quarter of the way out, half the lift is reached.
    Vec2 blown = root * Rotated(point, lift * std::sqrt(Clamp01(along)) + ripple * along);
    // The point is in rig space by now, so below 0 is below ground: -50 becomes -6.
    if (blown.y < 0) blown.y *= kGroundSquash;
    vertices[std::size_t(i)] = {blown, kWhite, uv};
  }
  painter.DrawMesh(cloth.picture, bounds.Size(), vertices, kClothTriangles);
}

void DrawAttachment(Painter& painter, const LimbAttachment& limb, const SkinFrame& frame) {
  for (const LimbAttachment::Coat& coat : limb.coats) {
    for (const LimbAttachment::Segment& segment : limb.segments) {
      // The offset is added in rig space, so it does not turn with the bones.
      painter.FillLimb(BoneOf(frame, segment.from).origin + coat.offset, BoneOf(frame, segment.to).origin + coat.offset,
                       segment.fromRadius + coat.growth, segment.toRadius + coat.growth, coat.color, segment.bulge);
    }
    if (frame.outlineOnly) return;
  }
}

}  // namespace

void Skin::Draw(Painter& painter, const SkinFrame& frame) const {
  for (const Attachment& attachment : attachments) {
    std::visit([&](const auto& part) { DrawAttachment(painter, part, frame); }, attachment);
  }
}

}  // namespace engine
