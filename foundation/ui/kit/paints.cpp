/*
 * Draws each surface by writing SVG text through a `Sheet`, then turns it into a `Picture`. A
 * painter asks the sheet for a body box, derives further boxes from it, and adds shapes from back
 * to front, since later shapes cover earlier ones. Gradients are gathered apart from the shapes
 * and are referred to by id, so a shade is good just for the sheet that made it. `Finish` comes
 * last and joins both, adding the bleed and the lean.
 */
#include "foundation/ui/kit/paints.h"

#include <fmt/core.h>

namespace brawlora::kit::paints {
namespace {

using theme::Darker;
using theme::kInk;
using theme::Lighter;

/// Coordinates are the SVG's: from the widget's centre, with y pointing down.
class Sheet {
 public:
  struct Box {
    float left, top, width, height, radius;

    // A negative `by` grows the box, and the radius grows along, so that the outline stays
    // parallel to the corners: -2.5 turns a radius of 15 into 17.5 and adds 5 to the width.
    Box Inset(float by) const {
      return {left + by, top + by, width - 2 * by, height - 2 * by, std::max(0.0f, radius - by)};
    }
    Box Lowered(float by) const { return {left, top + by, width, height, radius}; }
    // The top edge stays where it is. The radius is cut to half the new height, so a low strip
    // still gets round ends.
    Box WithHeight(float newHeight) const { return {left, top, width, newHeight, std::min(radius, newHeight / 2)}; }
  };

  /// `sideRoom` is for what reaches further out to the left and right.
  explicit Sheet(Vec2 size, float lean = 0, float sideRoom = 0) : size_(size), lean_(lean) {
    // Leaning shifts the top and bottom edges sideways by tan(lean) * height / 2. For 180 by 50 at
    // 10 degrees that is 4.4, rounded up to 5, so the picture becomes 180 + 2 * 15 = 210 by 50 + 2
    // * 10 = 70.
    const float sides = std::ceil(sideRoom + std::abs(std::tan(Radians(lean))) * size.y / 2);
    whole_ = size + 2.0f * Vec2(kBleed + sides, kBleed);
  }

  Box Body(float radius) const { return {-size_.x / 2, -size_.y / 2, size_.x, size_.y, radius}; }

  /// Evenly spaced colours from the top of the box to its bottom, less `flat` at both ends.
  std::string Shade(const Box& box, std::initializer_list<Color> colors, float flat = 0) {
    const std::string id = fmt::format("g{}", gradients_++);
    // The coordinates are the sheet's and not the shape's, so a shade made for one box stays
    // aligned when it paints another. Beyond its ends the end colours continue: with a box 96 high
    // and `flat` 20 the blend runs from -28 to 28, which keeps the corners of a sliced surface
    // plain.
    definitions_ +=
        fmt::format(R"(<linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" y2="{}">)", id,
                    box.top + flat, box.top + box.height - flat);
    float index = 0;
    for (const Color color : colors) {
      // Three colours land at 0, 0.5 and 1. At least two are needed, as the divisor is their
      // number less one.
      definitions_ += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)",
                                  index++ / static_cast<float>(colors.size() - 1), color.ToHex(), color.a);
    }
    definitions_ += "</linearGradient>";
    return fmt::format("url(#{})", id);
  }

  void Fill(const Box& box, const std::string& paint) { Rectangle(box, fmt::format(R"(fill="{}")", paint)); }
  void Fill(const Box& box, Color color) {
    Rectangle(box, fmt::format(R"(fill="{}" fill-opacity="{}")", color.ToHex(), color.a));
  }
  // SVG centres a stroke on the edge, so half of `width` falls outside the box; callers inset the
  // box to keep a rim within the body.
  void Stroke(const Box& box, const std::string& paint, float width) {
    Rectangle(box, fmt::format(R"(fill="none" stroke="{}" stroke-width="{}")", paint, width));
  }
  void Path(const std::string& data, const std::string& attributes) {
    shapes_ += fmt::format(R"(<path d="{}" {}/>)", data, attributes);
  }
  /// The ink outline around a box, and its shadow.
  void Ink(const Box& box, float width, float shadow = 0) {
    // Both are solid boxes and not strokes, so this has to come before the body is filled. `width`
    // and `shadow` together must stay within `kBleed`, or the picture's edge cuts them off: a
    // panel needs 2.5 + 5 = 7.5 of the 10.
    if (shadow > 0) Fill(box.Inset(-width).Lowered(shadow), kInk.WithAlpha(0.35f));
    Fill(box.Inset(-width), kInk);
  }

  Picture Finish() const {
    // The origin is moved to the middle before the skew, so a shape leans about its centre. As y
    // points down, the negative angle moves the top to the right.
    return Picture::FromSvg(fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}"><defs>{2}</defs>)svg"
        R"svg(<g stroke-linejoin="round" transform="translate({3} {4}) skewX({5})">{6}</g></svg>)svg",
        whole_.x, whole_.y, definitions_, whole_.x / 2, whole_.y / 2, -lean_, shapes_));
  }

 private:
  void Rectangle(const Box& box, const std::string& attributes) {
    // Insets can use up a small box altogether, and then nothing is drawn: a bar's fill 2 wide,
    // inset by 1.5, would come out at -1.
    if (box.width <= 0 || box.height <= 0) return;
    shapes_ += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", box.left, box.top, box.width,
                           box.height, std::min({box.radius, box.width / 2, box.height / 2}), attributes);
  }

  Vec2 size_;
  Vec2 whole_;
  float lean_;
  int gradients_ = 0;
  std::string definitions_;
  std::string shapes_;
};

using Box = Sheet::Box;

// `side` colours the lip below the face. `gloss` scales the shine on a raised button, and entries
// that leave it out get 1.
struct ToneColors {
  Color top, middle, bottom, side;
  float gloss = 1;
};

/// By `Tone`.
constexpr ToneColors kTones[] = {
    {Color::Hex(0xFFE767), theme::kGold, Color::Hex(0xFF9A1A), Color::Hex(0xB8560C)},
    {Color::Hex(0x5AA6FF), theme::kBlue, Color::Hex(0x2454E0), Color::Hex(0x1B379C)},
    {Color::Hex(0x9BF57A), theme::kGreen, Color::Hex(0x22B14E), Color::Hex(0x12703C)},
    {Color::Hex(0xDC8FFF), theme::kViolet, Color::Hex(0x8F32EE), Color::Hex(0x561A9E)},
    {Color::Hex(0xFF8A9A), theme::kRed, Color::Hex(0xE02450), Color::Hex(0x8E1238)},
    {Color::Hex(0x83809F), theme::kGrey, Color::Hex(0x5E5B7C), Color::Hex(0x3C3A58), 0.4f},
    {theme::kEdge, Color::Hex(0x3D3590), Color::Hex(0x302878), Color::Hex(0x1C1650), 0.4f},
};

// Must stay below `kSliceCorner`, so that the round corners lie in the part of a sliced surface
// that keeps its look.
constexpr float kSurfaceRadius = 12;

Color White(float alpha) { return kWhite.WithAlpha(alpha); }

}  // namespace

// A tenth of the height, but at least 4: 6.6 for a button 66 high, 4 for one of 30.
float ButtonLip(float height) { return std::max(4.0f, height * 0.1f); }

Picture Button(Vec2 size, Tone tone, bool down, float lean) {
  const ToneColors& colors = kTones[static_cast<int>(tone)];
  const float lip = ButtonLip(size.y);
  // A pressed button sinks by three quarters of its lip while its bottom edge stays put. At a
  // height of 66 the lip is 6.6 and the top drops by 4.95; the face keeps its height of 59.4, so
  // 1.65 of the side remains visible.
  const float sunk = down ? lip * 0.75f : 0;
  Sheet sheet(size, lean);
  const Box body = sheet.Body(std::min(14.0f, size.y * 0.22f)).Lowered(sunk).WithHeight(size.y - sunk);
  const Box face = body.WithHeight(size.y - lip);
  sheet.Ink(body, 2.5f, 4);
  sheet.Fill(body, colors.side);
  if (down) {
    const Color pressed = Mix(colors.middle, colors.side, 0.3f);
    // Repeating the last colour ends the blend halfway down, which leaves the lower half of the
    // pressed face plain.
    sheet.Fill(face, sheet.Shade(face, {Mix(colors.bottom, colors.side, 0.3f), pressed, pressed}));
  } else {
    sheet.Fill(face, sheet.Shade(face, {colors.top, colors.middle, colors.bottom}));
    const Box gloss = face.Inset(3.5f).WithHeight(face.height * 0.45f);
    sheet.Fill(gloss, sheet.Shade(gloss, {White(0.4f * colors.gloss), White(0.08f * colors.gloss)}));
    // A thin highlight along the top edge, kept between the round corners by starting and ending
    // one radius in.
    sheet.Fill({face.left + face.radius, face.top + 1.3f, face.width - 2 * face.radius, 1.4f, 0.7f}, White(0.55f));
  }
  return sheet.Finish();
}

Picture Panel(Vec2 size, Color accent) {
  Sheet sheet(size);
  const Box body = sheet.Body(15);
  sheet.Ink(body, 2.5f, 5);
  sheet.Fill(body, sheet.Shade(body, {Mix(accent, theme::kEdge, 0.25f), accent, Mix(accent, theme::kNight, 0.55f)},
                               kSliceCorner));
  // The rim is shaded over `body` and not over its own inset box, so its blend starts and ends
  // level with the fill's.
  sheet.Stroke(body.Inset(1),
               sheet.Shade(body, {Color::Hex(0x8F84F0, 0.9f), theme::kEdge.WithAlpha(0.4f)}, kSliceCorner), 1.8f);
  return sheet.Finish();
}

// Dark above and light below makes the rim look sunken; `Card` shades its rim the other way round
// and looks raised.
Picture Well(Vec2 size, Color accent) {
  Sheet sheet(size);
  const Box body = sheet.Body(kSurfaceRadius);
  sheet.Fill(body, accent);
  sheet.Stroke(body, sheet.Shade(body, {kInk.WithAlpha(0.8f), theme::kEdge.WithAlpha(0.45f)}, kSliceCorner), 1.5f);
  return sheet.Finish();
}

Picture Card(Vec2 size, Color accent) {
  Sheet sheet(size);
  const Box body = sheet.Body(kSurfaceRadius).Inset(1);
  sheet.Ink(body, 2.5f, 3);
  sheet.Fill(body, sheet.Shade(body, {Darker(accent, 0.25f), Darker(accent, 0.62f)}, kSliceCorner));
  sheet.Stroke(body.Inset(1), sheet.Shade(body, {Lighter(accent, 0.35f), Darker(accent, 0.1f)}, kSliceCorner), 2);
  return sheet.Finish();
}

// A single fill with nothing beneath it, so a translucent accent, such as that of `Veil`, lets
// what is behind show through.
Picture Plate(Vec2 size, Color accent) {
  Sheet sheet(size);
  sheet.Fill(sheet.Body(kSurfaceRadius), accent);
  return sheet.Finish();
}

Picture Outline(Vec2 size, Color accent) {
  Sheet sheet(size);
  const Box body = sheet.Body(kSurfaceRadius).Inset(-1);
  sheet.Stroke(body, kInk.ToHex(), 8);
  sheet.Stroke(body, accent.ToHex(), 4.5f);
  return sheet.Finish();
}

// The rim comes from two fills, not from `Ink`: ink from 1.5 outside the body to 1.5 inside it,
// then the accent over the rest.
Picture LeaningWell(Vec2 size, Color accent) {
  Sheet sheet(size, theme::kLean);
  const Box body = sheet.Body(9);
  sheet.Fill(body.Inset(-1.5f), kInk);
  sheet.Fill(body.Inset(1.5f), accent);
  sheet.Stroke(body.Inset(2), theme::kEdge.ToHex(), 1.3f);
  return sheet.Finish();
}

Picture LeaningPlate(Vec2 size, Color accent) {
  Sheet sheet(size, theme::kLean);
  sheet.Fill(sheet.Body(9), accent);
  return sheet.Finish();
}

Picture Ribbon(Vec2 size, Color accent) {
  const float tail = size.y * 0.7f;
  // The tails reach beyond the widget by 0.7 of its height, 42 for a height of 60, and need that
  // as extra side room.
  Sheet sheet(size, 0, tail);
  const Box body = sheet.Body(6);
  const std::string tailPaint = sheet.Shade(body, {Darker(accent, 0.2f), Darker(accent, 0.5f)});
  // At a height of 60 the tails run from -14 to -14 + 2 * 26 = 38, which is 8 below the body. With
  // half their stroke that makes 9.5, just within the bleed.
  const float top = body.top + 16, half = (size.y - 8) / 2;
  for (const float side : {-1.0f, 1.0f}) {
    // Each tail begins 20 inside the body, whose later fill hides that end. `side` mirrors the
    // path, and `notch` pulls the middle of the outer edge inward to make the fork.
    const float inner = side * (size.x / 2 - 20), notch = side * tail * 0.4f;
    sheet.Path(fmt::format("M{} {}H{}l{} {}l{} {}H{}Z", inner, top, side * (size.x / 2 + tail), -notch, half, notch,
                           half, inner),
               fmt::format(R"(fill="{}" stroke="{}" stroke-width="3")", tailPaint, kInk.ToHex()));
  }
  sheet.Ink(body, 3);
  sheet.Fill(body, sheet.Shade(body, {Lighter(accent, 0.3f), accent, Darker(accent, 0.18f)}));
  sheet.Fill({body.left + 8, body.top + 3, body.width - 16, 2, 1}, White(0.5f));
  return sheet.Finish();
}

Picture Tile(Vec2 size, Color accent) {
  constexpr int kRays = 10;
  Sheet sheet(size);
  const Box body = sheet.Body(std::min(14.0f, size.y * 0.14f)).Inset(1);
  sheet.Ink(body, 2.5f);
  sheet.Fill(body, sheet.Shade(body, {Darker(accent, 0.55f), Darker(accent, 0.05f)}));
  // Rays of several lengths over each other fade outward.
  for (const float reach : {0.34f, 0.4f, 0.46f}) {
    std::string rays;
    for (int ray = 0; ray < kRays; ++ray) {
      const float radius = std::min(size.x, size.y) * reach, angle = 7 + 360.0f * static_cast<float>(ray) / kRays;
      const Vec2 from = Direction(angle) * radius, to = Direction(angle + 16) * radius;
      rays += fmt::format("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z", from.x, from.y, to.x, to.y);
    }
    sheet.Path(rays, R"(fill="#FFFFFF" fill-opacity="0.06")");
  }
  sheet.Stroke(body.Inset(1), Lighter(accent).ToHex(), 2);
  return sheet.Finish();
}

Picture Pill(Vec2 size, Color accent) {
  Sheet sheet(size);
  // A radius of half the height gives round ends, and a full circle when the widget is square, as
  // for the knob of a toggle.
  const Box body = sheet.Body(size.y / 2).Inset(1);
  sheet.Ink(body, 2.5f);
  sheet.Fill(body, sheet.Shade(body, {Lighter(accent, 0.3f), accent, Darker(accent, 0.2f)}));
  return sheet.Finish();
}

Picture Medallion(Vec2 size, Color accent) {
  Sheet sheet(size);
  const Box rim = sheet.Body(size.y / 2).Inset(1);
  const Box face = rim.Inset(size.y * 0.065f);
  sheet.Ink(rim, 2.5f, 3);
  sheet.Fill(rim, sheet.Shade(rim, {Lighter(accent, 0.7f), accent, Darker(accent, 0.35f)}));
  sheet.Ink(face, 1);
  sheet.Fill(face, sheet.Shade(face, {Darker(accent, 0.12f), Darker(accent, 0.45f), Darker(accent, 0.55f)}));
  // The shine is an arc over the top of the face, closed by a curve bent toward the centre. For a
  // size of 100 it runs from (-38.6, -10.4) to (38.6, -10.4) with a radius of 40, inside the
  // face's 42.5.
  const float radius = size.y * 0.4f;
  const Vec2 end = Direction(-15) * radius;
  sheet.Path(fmt::format("M{0} {1}A{2} {2} 0 0 1 {3} {1}Q0 0 {0} {1}Z", -end.x, end.y, radius, end.x),
             R"(fill="#FFFFFF" fill-opacity="0.13")");
  return sheet.Finish();
}

Picture BarTrack(Vec2 size) {
  Sheet sheet(size);
  const Box body = sheet.Body(3);
  sheet.Ink(body, 2.5f);
  sheet.Fill(body, sheet.Shade(body, {Color::Hex(0x1C1648), Color::Hex(0x3A3080)}));
  return sheet.Finish();
}

Picture BarFill(Vec2 size, Color color) {
  Sheet sheet(size);
  const Box body = sheet.Body(3);
  sheet.Fill(body, sheet.Shade(body, {Lighter(color, 0.45f), color, Darker(color, 0.25f)}));
  // The shine drops out by itself when the fill is 3 wide or less, while the fill below it is
  // still drawn.
  sheet.Fill(body.Inset(1.5f).WithHeight(size.y * 0.3f), White(0.35f));
  return sheet.Finish();
}

}  // namespace brawlora::kit::paints
