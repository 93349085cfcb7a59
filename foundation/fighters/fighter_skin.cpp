/*
 * Turns a fighter's look into the attachments that dress a rig. `Dress` adds them from back to
 * front, and a later one lies over an earlier one, so the order of its calls decides what hides
 * what. Limbs are shapes stretched between bones, and the pictures of the look's pieces are laid
 * among them. The look's palette colours both, while its build and the body's physique set how
 * thick the limbs are.
 */
#include "foundation/fighters/fighter_skin.h"

namespace brawlora {

namespace {

constexpr Color kInk = Color::Hex(0x0D0A22);
constexpr Color kBackLight = Color::Hex(0x9A7CFF);

/// Degrees to either side.
constexpr float kHaloSway = 2;
constexpr float kWingSway = 4;
constexpr float kTailSway = 7;
// The negative x mirrors the picture for the far side, and 0.85 makes it a little smaller.
constexpr Vec2 kFarShoulderScale{-0.85f, 0.85f};

/// How a body's limbs differ from those of the average fighter, on top of the look's build.
struct Physique {
  // The first three multiply the look's build. The two bulges go to their segments as they are.
  float arms, legs, trunk, forearmBulge, trunkBulge;
};
constexpr Physique kFighterPhysique{1, 1, 1, 1.3f, 0.6f};
constexpr Physique kApePhysique{1.2f, 0.96f, 1.3f, 1.7f, 0.85f};

// Builds one skin and is then spent. It holds references to the look and the rig, so both must
// outlive it.
class Dresser {
 public:
  Dresser(const FighterLook& look, const Rig& rig)
      : look_(look),
        rig_(rig),
        palette_(look.palette.ForPieces()),
        body_(look.isApe ? kApePhysique : kFighterPhysique) {}

  // Callable only on an rvalue, because it moves the finished skin out and leaves nothing for a
  // second call.
  Skin Dress() && {
    Piece(PieceSlot::Halo, "halo", {.sway = kHaloSway});
    Piece(PieceSlot::Back, "chest", {.sway = kWingSway});
    Cape();
    Piece(PieceSlot::Tail, "spine", {.sway = kTailSway});
    Piece(PieceSlot::Crest, "head");
    Arm("far_");
    Hand("far_");
    Piece(PieceSlot::Shoulder, "far_shoulder", {.scale = kFarShoulderScale});
    Leg("far_");
    Leg("near_");
    Trunk();
    // The head goes under the near arm, which would otherwise vanish behind it in every high strike and guard.
    Piece(PieceSlot::Head, "head");
    Piece(PieceSlot::Collar, "chest");
    Arm("near_");
    Piece(PieceSlot::Weapon, "near_hand");
    Hand("near_");
    Piece(PieceSlot::Shoulder, "near_shoulder");
    return std::move(skin_);
  }

 private:
  int Bone(const std::string& name) const { return rig_.BoneIndex(name); }

  // Adds nothing for a slot that the look leaves empty, so `Dress` need not ask which pieces a
  // fighter has. The caller's `piece` brings sway, scale or switches; the bone and the picture are
  // filled in here.
  void Piece(PieceSlot slot, const std::string& bone, PictureAttachment piece = {}, const char* suffix = "") {
    if (!look_.Has(slot)) return;
    piece.bone = Bone(bone);
    piece.picture = Picture(look_.PiecePath(slot) + suffix, palette_);
    skin_.attachments.emplace_back(std::move(piece));
  }

  void Cape() {
    if (!look_.Has(PieceSlot::Cape)) return;
    skin_.attachments.emplace_back(
        ClothAttachment{Bone("cape"), Bone("cape_lift"), Picture(look_.PiecePath(PieceSlot::Cape), palette_)});
  }

  /// An ink outline, a back light, the accent's rim on the lit side, and the body inset away from it.
  void Limb(Color color, std::vector<LimbAttachment::Segment> segments) {
    // The layers lie from back to front. Ink, 1.3 wider than the limb, shows as the outline; the
    // body colour comes last, narrowed and shifted, and leaves the accent uncovered along one
    // side.
    skin_.attachments.emplace_back(LimbAttachment{std::move(segments),
                                                  {{kInk, 1.3f},
                                                   {Mix(color, kBackLight, 0.5f), 0},
                                                   {look_.palette.accent, -0.35f, {0.35f, 0.3f}},
                                                   {color, -1.15f, {-0.55f, -0.45f}}}});
  }

  // For an ape of build 1.5 the girth is 1.5 * 1.2 = 1.8, so the upper arm starts at 6.4 * 1.8 =
  // 11.52.
  void Arm(const std::string& side) {
    const float girth = look_.build * body_.arms;
    const int elbow = Bone(side + "elbow");
    Limb(look_.palette.skin, {{Bone(side + "arm"), elbow, 6.4f * girth, 4.2f * girth, 1.15f},
                              {elbow, Bone(side + "hand"), 4.4f * girth, 3.4f * girth, body_.forearmBulge}});
    Piece(PieceSlot::Sleeve, side + "arm");
  }

  // Both pictures are attached, and the rig's switch for that side decides which one is seen, so a
  // hand can open or close without a new skin.
  void Hand(const std::string& side) {
    const std::uint32_t open = rig_.SwitchBit(side + "open");
    Piece(PieceSlot::Hand, side + "hand", {.hiddenBy = open}, "_fist");
    Piece(PieceSlot::Hand, side + "hand", {.shownBy = open}, "_open");
  }

  void Leg(const std::string& side) {
    const float girth = look_.build * body_.legs;
    const int knee = Bone(side + "knee");
    Limb(look_.palette.legs, {{Bone(side + "thigh"), knee, 7.6f * girth, 4.8f * girth, 1.15f},
                              {knee, Bone(side + "ankle"), 4.9f * girth, 3.4f * girth, 1.25f}});
    // The shin comes after the foot, so it overlaps the foot at the ankle.
    Piece(PieceSlot::Foot, side + "foot");
    Piece(PieceSlot::Shin, side + "ankle");
  }

  void Trunk() {
    const float girth = look_.build * body_.trunk;
    // Build and physique widen only the first segment. The one from chest to head has the same
    // width in every fighter.
    Limb(look_.palette.skin, {{Bone("ribs"), Bone("waist"), 13 * girth, 6.6f * girth, body_.trunkBulge},
                              {Bone("chest"), Bone("head"), 5.5f, 5}});
    Piece(PieceSlot::Torso, "chest");
  }

  const FighterLook& look_;
  const Rig& rig_;
  const Palette palette_;
  const Physique& body_;
  Skin skin_;
};

}  // namespace

// The skin holds bone indices and switch bits of this `rig`, so it must be worn on that rig.
// `FighterFigure::SetLook` therefore sets the rig first.
Skin MakeFighterSkin(const FighterLook& look, const Rig& rig) { return Dresser(look, rig).Dress(); }

}  // namespace brawlora
