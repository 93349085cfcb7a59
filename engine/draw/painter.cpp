// The painter's state, and all that it draws from textures. Plain shapes are in painter_shapes.cpp.
#include "engine/draw/painter.h"

#include <array>
#include <glm/common.hpp>

#include "engine/draw/render/font.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/text.h"

namespace engine {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
/// The tangent of 10 degrees.
constexpr float kSlant = 0.1763f;
/// Haze has no detail, so one raster serves every glow.
constexpr Vec2 kGlowPixels{128, 128};

/// Halves go the same way on both sides of zero, so that equal lengths stay equal wherever they lie.
Vec2 NearestCorner(Vec2 pixel) { return glm::floor(pixel + 0.501f); }

}  // namespace

// The flip puts y 0 at the bottom: on a screen 720 high, y 0 lands on pixel row 720 and y 700 on
// row 20.
Painter::Painter(Renderer& renderer, Vec2 screenSize)
    : renderer_(renderer), state_{.toScreen = {{1, 0}, {0, -1}, {0, screenSize.y}}, .clip = {{}, screenSize}} {}

Painter::Scope::Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
// Crisp and rehearsal go back too, as the whole state is copied. `missing_` is not part of it, so
// a count made inside a scope outlives it.
Painter::Scope::~Scope() { painter_.state_ = saved_; }

void Painter::Transform(const Affine& local) { state_.toScreen = state_.toScreen * local; }
void Painter::Shift(Vec2 pixels) { state_.toScreen.origin += Vec2(pixels.x, -pixels.y); }
void Painter::SetCrisp(bool crisp) { state_.crisp = crisp; }
void Painter::Tint(Color color) { state_.tint = state_.tint * color; }
void Painter::SetBlend(Blend blend) { state_.blend = blend; }

void Painter::Silhouette(Color color) {
  // The outer one holds: a fighter's own flash must not recolour the outline that is drawn round it.
  if (!state_.silhouette) state_.silhouette = color;
}

void Painter::Clip(const Rect& rect) {
  // Rounding puts the clip on whole pixels, so neighbours that share an edge are cut along the
  // same one.
  const Rect bounds = state_.toScreen.Bounds(rect);
  state_.clip = state_.clip.Intersection({NearestCorner(bounds.min), NearestCorner(bounds.max)});
}

bool Painter::IsVisible(const Rect& rect) const {
  // A mirrored target has a negative size; its absolute size gives bounds that can be tested. The
  // extra pixel lets a shape that just touches the clip count.
  const Rect upright = Rect::Around(rect.Center(), glm::abs(rect.Size()));
  return state_.toScreen.Bounds(upright).Grown(1).Overlaps(state_.clip);
}

float Painter::PixelsPerUnit() const {
  const Vec2 scales = AxisScales();
  return std::max(scales.x, scales.y);
}

Vec2 Painter::AxisScales() const { return {Length(state_.toScreen.xAxis), Length(state_.toScreen.yAxis)}; }

bool Painter::IsUpright() const { return state_.toScreen.xAxis.y == 0 && state_.toScreen.yAxis.x == 0; }

Vec2 Painter::Snapped(Vec2 point) const { return state_.toScreen.Inverse() * NearestCorner(state_.toScreen * point); }

Pixel Painter::Paint(Color color) const {
  color = color * state_.tint;
  // The silhouette replaces the hue and multiplies the alpha: 0.5 over a colour at 0.5 gives 0.25.
  if (state_.silhouette) color = state_.silhouette->WithAlpha(state_.silhouette->a * color.a);
  // Additive paint keeps its premultiplied colour but loses its alpha, so nothing below is dimmed
  // and `Covers` is false for it.
  return Premultiplied(color) & (state_.blend == Blend::Additive ? PackPixel(255, 255, 255, 0) : ~Pixel{0});
}

std::pair<const Texture*, bool> Painter::Raster(const Picture& picture, Vec2 pixels, bool crisp) {
  RasterCache& rasters = renderer_.Rasters();
  const RasterCache::Request request{pixels, crisp, state_.silhouette.has_value()};
  switch (state_.rehearsal) {
    case Rehearsal::None: {
      const auto [texture, exact] = rasters.Find(picture, request);
      return {texture, exact};
    }
    case Rehearsal::AtHand:
      // Only this mode counts misses, which `HasAtHand` compares before and after.
      if (!rasters.Prepare(picture, request)) ++missing_;
      break;
    case Rehearsal::Ahead:
      rasters.Prepare(picture, request);
      break;
  }
  return {};
}

bool Painter::HasAtHand(const std::function<void(Painter&)>& draw) {
  const Scope scope(*this);
  const int missingBefore = missing_;
  // An outer rehearsal keeps its mode. Within `LookAhead` nothing is counted, so the answer there
  // is true.
  if (!Rehearses()) state_.rehearsal = Rehearsal::AtHand;
  draw(*this);
  return missing_ == missingBefore;
}

void Painter::LookAhead(float pixels, const std::function<void(Painter&)>& draw) {
  if (Rehearses() || renderer_.Rasters().GetPace() != Pace::Live) return;
  const Scope scope(*this);
  state_.rehearsal = Rehearsal::Ahead;
  // Shapes beyond the real clip now pass `IsVisible` and so reach `Raster`.
  state_.clip = state_.clip.Grown(pixels);
  draw(*this);
}

void Painter::Quad(const Texture* texture, const Rect& target, const Rect& uv, Pixel top, Pixel bottom) {
  if (Rehearses()) return;
  const Affine& toScreen = state_.toScreen;
  renderer_.BeginShape(texture, state_.clip);
  renderer_.AddVertex(toScreen * Vec2(target.min.x, target.max.y), top, uv.min);
  renderer_.AddVertex(toScreen * target.max, top, {uv.max.x, uv.min.y});
  renderer_.AddVertex(toScreen * Vec2(target.max.x, target.min.y), bottom, uv.max);
  renderer_.AddVertex(toScreen * target.min, bottom, {uv.min.x, uv.max.y});
  renderer_.AddQuad(0, 1, 2, 3);
}

void Painter::DrawPicture(const Picture& picture, const Rect& target, Color color, float resolution) {
  const Pixel paint = Paint(color);
  if (paint == 0 || !IsVisible(target)) return;
  const Vec2 pixels = glm::abs(target.Size()) * AxisScales() * resolution;
  // A raster coarser than the screen or a turned one cannot match pixel for pixel, so neither asks
  // for a crisp fit.
  const auto [texture, exact] = Raster(picture, pixels, state_.crisp && resolution == 1 && IsUpright());
  if (!texture) return;

  Rect placed = target;
  if (exact) {
    placed.min = Snapped(target.min);
    // At 30.4 pixels the target is scaled by 30 / 30.4 to span 30 whole pixels. The minimum of 1
    // keeps a sliver from vanishing.
    placed.max = placed.min + target.Size() * glm::max(glm::round(pixels), Vec2(1)) / pixels;
  }
  Lay(texture, placed, paint);
}

// Laying parts does not check for a rehearsal, so a texture must come from `Raster`, which gives
// none during one.
void Painter::Lay(const Texture* texture, const Rect& target, Pixel paint) {
  // Each part costs the processor about as much to lay down as this many pixels cost the renderer to fill.
  constexpr float kPixelsForAPart = 1024;
  const Coverage* shown = texture ? &texture->Shown() : nullptr;
  const std::span<const Rect> parts = shown ? shown->Parts() : std::span<const Rect>();
  const Vec2 scales = AxisScales();
  const float pixels = std::abs(target.Size().x * target.Size().y) * scales.x * scales.y;
  // At 256 by 256 pixels with a quarter left out, 16384 pixels are saved: worth 10 parts (10240)
  // but not 20 (20480). Testing for no parts first also guards the null `shown`.
  if (parts.empty() || pixels * shown->ShareLeftOut() < kPixelsForAPart * float(parts.size())) {
    Quad(texture, target, kWholeTexture, paint, paint);
    return;
  }
  // Exact at both ends, so that parts that meet share their corners and leave neither a gap nor a seam.
  const auto at = [](float from, float to, float share) { return from * (1 - share) + to * share; };
  const Affine& toScreen = state_.toScreen;
  renderer_.BeginShape(texture, state_.clip);
  int corner = 0;
  for (const Rect& part : parts) {
    const float left = at(target.min.x, target.max.x, part.min.x);
    const float right = at(target.min.x, target.max.x, part.max.x);
    const float top = at(target.max.y, target.min.y, part.min.y);
    const float bottom = at(target.max.y, target.min.y, part.max.y);
    renderer_.AddVertex(toScreen * Vec2(left, top), paint, part.min);
    renderer_.AddVertex(toScreen * Vec2(right, top), paint, {part.max.x, part.min.y});
    renderer_.AddVertex(toScreen * Vec2(right, bottom), paint, part.max);
    renderer_.AddVertex(toScreen * Vec2(left, bottom), paint, {part.min.x, part.max.y});
    renderer_.AddQuad(corner, corner + 1, corner + 2, corner + 3);
    corner += 4;
  }
}

void Painter::DrawNineSlice(const Picture& picture, const Rect& target, float border, Color color) {
  const Pixel paint = Paint(color);
  if (paint == 0 || target.IsEmpty() || !IsVisible(target)) return;
  // Rasterised at the picture's own size, not the target's, so resizing a panel needs no new
  // raster.
  const Vec2 pixels = picture.Size() * PixelsPerUnit();
  const auto [texture, exact] = Raster(picture, pixels, state_.crisp && IsUpright());
  if (!texture) return;

  const Rect outer = exact ? Rect{Snapped(target.min), Snapped(target.max)} : target;
  // A border of 10 on a picture 40 wide cuts at 0.25, and more than half is never cut, so the
  // slices do not cross.
  const Vec2 cut = glm::min(border / picture.Size(), Vec2(0.5f));
  const Vec2 drawnSize = exact ? glm::round(pixels) / PixelsPerUnit() : picture.Size();
  // On a target 12 wide, corners of 10 shrink to 6 each and the middle closes up.
  const Vec2 corner = glm::min(cut * drawnSize, outer.Size() / 2.0f);
  const std::array<Vec2, 4> lines{outer.min, outer.min + corner, outer.max - corner, outer.max};
  const std::array<Vec2, 4> cuts{Vec2(0), cut, 1.0f - cut, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Rows climb from the bottom while texture rows run down, hence `1 - cuts` with the two ends
      // swapped.
      Quad(texture, {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
           {{cuts[column].x, 1 - cuts[row + 1].y}, {cuts[column + 1].x, 1 - cuts[row].y}}, paint, paint);
    }
  }
}

void Painter::DrawMesh(const Picture& picture, Vec2 size, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
  // A rehearsal readies the picture here and gets no texture, so the mesh is skipped.
  if (const Texture* texture = Raster(picture, glm::abs(size) * AxisScales(), false).first) {
    Mesh(texture, vertices, indices);
  }
}

void Painter::FillMesh(std::span<const Vertex> vertices, std::span<const int> indices) {
  Mesh(nullptr, vertices, indices);
}

void Painter::Mesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (Rehearses()) return;
  renderer_.BeginShape(texture, state_.clip);
  for (const Vertex& vertex : vertices) {
    // Coordinates outside the picture stick to its edge, and the flip turns bottom-up into the
    // texture's top-down.
    const Vec2 uv(Clamp01(vertex.uv.x), 1 - Clamp01(vertex.uv.y));
    renderer_.AddVertex(state_.toScreen * vertex.position, Paint(vertex.color), uv);
  }
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    renderer_.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
  }
}

void Painter::Glow(Vec2 center, Vec2 radii, Color color) {
  const Rect target{center - radii, center + radii};
  if (state_.silhouette || !IsVisible(target)) return;
  const Scope scope(*this);
  SetBlend(Blend::Additive);
  const Pixel paint = Paint(color);
  if (const Texture* haze = Raster(Picture::Haze(), kGlowPixels, false).first) Lay(haze, target, paint);
}

void Painter::DrawCopies(std::span<const Vec2> shifts, const std::function<void(Painter&)>& draw) {
  if (shifts.empty()) return;
  // If the renderer declines to record, each copy is drawn afresh below.
  const bool records = renderer_.StartRecording();
  {
    const Scope scope(*this);
    Shift(shifts[0]);
    draw(*this);
  }
  if (records) renderer_.StopRecording();
  for (const Vec2 shift : shifts.subspan(1)) {
    // The recording already holds the first shift, so replays move by the difference: from (2, 0)
    // to (1, 1.7) is -1 across and 1.7 up.
    if (records) {
      // As `Shift` moves the painter: y runs down the screen.
      renderer_.Replay(Vec2(shift.x - shifts[0].x, shifts[0].y - shift.y));
    } else {
      const Scope scope(*this);
      Shift(shift);
      draw(*this);
    }
  }
}

void Painter::DrawText(const TextLayout& text, Vec2 topLeft, Color color) {
  const TextStyle& style = text.Style();
  const Rect box{topLeft - Vec2(0, text.Size().y), topLeft + Vec2(text.Size().x, 0)};
  const float pixelsPerUnit = PixelsPerUnit();
  // Text below one pixel is not drawn, and letters are not readied in a rehearsal. Growing the box
  // by a letter's size leaves room for what hangs outside it, such as the outline.
  if (color.a * state_.tint.a <= 0 || style.size * pixelsPerUnit < 1 || Rehearses() ||
      !IsVisible(box.Grown(style.size))) {
    return;
  }
  // Kept apart because each letter overwrites the painter's transform and must start from the same
  // one.
  const Affine toScreen = state_.toScreen;
  const bool snaps = state_.crisp && IsUpright();
  const Scope scope(*this);
  Tint(color);

  // `shade` gives a letter's colour at a height, 0 being the baseline and 1 the top of a capital.
  const auto drawLetters = [&](float outline, float drop, const auto& shade) {
    for (const TextLayout::Letter& letter : text.Letters()) {
      const float slant = letter.slanted ? kSlant * letter.size : 0;
      // A slanted capital leans right, so its pen moves back by half the lean to stay centred.
      const Vec2 pen = topLeft + letter.position - Vec2(slant * Font::kCapHeight / 2, drop);
      // From here a unit is the letter's size, with the origin on its baseline.
      state_.toScreen = toScreen * Affine{{letter.size, 0}, {slant, letter.size}, pen};
      // Only the baseline is rounded; x keeps its fraction, so spacing stays even.
      if (snaps) state_.toScreen.origin.y = std::round(state_.toScreen.origin.y);
      if (!IsVisible({{-1, -1}, {2, 2}})) continue;
      const GlyphAtlas::Glyph& glyph =
          renderer_.Glyphs().Find(letter.code, letter.weight, letter.size * pixelsPerUnit, outline / letter.size);
      if (!glyph.texture) continue;
      Quad(glyph.texture, glyph.box, glyph.uv, Paint(shade(letter, glyph.box.max.y / Font::kCapHeight)),
           Paint(shade(letter, glyph.box.min.y / Font::kCapHeight)));
    }
  };

  const auto ink = [&](const TextLayout::Letter&, float) { return style.outlineColor; };
  // Each pass covers all letters before the next begins, so no letter's outline or shadow lies
  // over a neighbour's face.
  if (style.drop != 0) drawLetters(style.outline, style.drop, ink);
  if (style.outline > 0) drawLetters(style.outline, 0, ink);
  drawLetters(0, 0, [&](const TextLayout::Letter& letter, float height) {
    // A letter's own colour wins over the style's gradient; without a bottom colour both ends are
    // equal and the face is flat.
    return letter.color.value_or(Lerp(style.bottomColor.value_or(style.color), style.color, height));
  });
}

}  // namespace engine
