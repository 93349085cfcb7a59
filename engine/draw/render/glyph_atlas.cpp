/*
 * Keeps letters as white shapes on shared pages and tells where each one lies. `Find` reduces a
 * request to a key; on a miss, `Make` has the font draw the letter, thickens it, and writes it to
 * a shelf of the newest page. The shelves describe that page alone. `BeginFrame` belongs between
 * frames, since it may destroy the textures that earlier glyphs point to.
 */
#include "engine/draw/render/glyph_atlas.h"

#include <array>
#include <utility>

#include "engine/draw/render/font.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
// Tested only between frames, so a single frame may go beyond it.
constexpr std::size_t kMostPages = 3;
constexpr int kShelfStep = 8;
constexpr float kThickestOutline = 0.4f;

/// Small letters are kept at up to twice the size shown: sampled down, they are sharp wherever they fall between
/// pixels. Large ones need only be no smaller than they are shown.
int RasterSizeFor(float pixelSize) {
  struct Step {
    float shownBelow;
    int size;
  };
  constexpr std::array<Step, 6> kSteps{{{14, 22}, {21, 32}, {30, 45}, {56, 64}, {90, 90}, {140, 128}}};
  constexpr int kLargest = 200;
  // The bounds are exclusive: 20 is kept at 32 and 21 at 45, while 140 and above take the largest.
  const auto step = std::ranges::find_if(kSteps, [&](Step candidate) { return pixelSize < candidate.shownBelow; });
  return step == kSteps.end() ? kLargest : step->size;
}

/// The mask grown by a round pen, with `margin` pixels added on every side.
Bitmap Grown(const GlyphMask& mask, float radius, int margin) {
  Bitmap shape(mask.width + 2 * margin, mask.height + 2 * margin);
  const auto coverage = [&](int x, int y) -> int {
    return x >= 0 && y >= 0 && x < mask.width && y < mask.height ? mask.coverage[y * mask.width + x] : 0;
  };

  // A pixel's coverage tells how far within it the letter's edge lies, so it carries the pen that much farther.
  struct Dab {
    int offset;
    int strength;
  };
  std::vector<Dab> pen;
  // The pen reaches `margin - 1` pixels at most, so no dab leaves the bitmap, and its outermost
  // ring stays clear between neighbours on a page.
  for (int y = 1 - margin; y < margin; ++y) {
    for (int x = 1 - margin; x < margin; ++x) {
      // Falls by 255 for each pixel of distance. With a radius of 1.5 the strength is 382 at the
      // centre and -127 two pixels away, where a full pixel leaves 128. At -255 or less nothing
      // could be left.
      const int strength = int((radius - Length(Vec2(x, y))) * 255);
      if (strength > -255) pen.push_back({y * shape.width + x, strength});
    }
  }

  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int here = coverage(x, y);
      if (here == 0) continue;
      Pixel* center = shape.Row(y + margin) + x + margin;
      // Amid full neighbours, the pen is left to the pixels nearer the rim, which saves most of
      // the work in thick letters.
      if (std::min({coverage(x - 1, y), coverage(x + 1, y), coverage(x, y - 1), coverage(x, y + 1)}) == 255) {
        *center = 255;
        continue;
      }
      // Compared as `int`, because a negative sum would wrap to a huge unsigned value and win.
      for (const Dab& dab : pen) center[dab.offset] = std::max(int(center[dab.offset]), here + dab.strength);
    }
  }
  for (Pixel& pixel : shape.pixels) pixel = WhiteWithAlpha(std::min(pixel, 255U));
  return shape;
}

}  // namespace

void GlyphAtlas::BeginFrame() {
  if (pages_.size() <= kMostPages) return;
  // Glyphs point into the pages, so both go together. Without shelves, the next letter opens a new
  // page.
  glyphs_.clear();
  pages_.clear();
  shelves_.clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, FontWeight weight, float pixelSize, float outline) {
  const int size = RasterSizeFor(pixelSize);
  // Outlines are counted in half pixels, so close ones share a glyph: 0.05 at size 64 is 6.4, kept
  // as 6, a radius of 3.
  const Key key{code, weight, size, RoundToInt(std::clamp(outline, 0.0f, kThickestOutline) * float(2 * size))};
  const auto known = glyphs_.find(key);
  // Blank letters are remembered too. Insertion moves nothing in a `std::map`, so the reference
  // holds until `BeginFrame` clears it.
  return (known != glyphs_.end() ? known : glyphs_.emplace(key, Make(key)).first)->second;
}

GlyphAtlas::Glyph GlyphAtlas::Make(const Key& key) {
  const GlyphMask mask = Font::Of(key.weight).Render(key.code, key.size);
  if (mask.coverage.empty()) return {};
  const float radius = float(key.outlineHalfPixels) / 2;
  const int margin = int(std::ceil(radius)) + 1;
  const Bitmap shape = Grown(mask, radius, margin);

  // This may add a page, so it must come before `pages_.back()` is used.
  Shelf& shelf = ShelfFor(shape);
  pages_.back()->Update(shelf.filled, shelf.top, shape);
  const Vec2 place(std::exchange(shelf.filled, shelf.filled + shape.width), shelf.top);
  const Vec2 size(shape.width, shape.height);
  // From the top left corner, y up, to the bottom left of the grown shape: a corner of (2, 30),
  // height 30 and margin 4 give (-2, -4).
  const Vec2 bottomLeft = mask.corner - Vec2(margin, mask.height + margin);
  // The box is divided by the raster size, not the size asked for, so it fits any size. Its y runs
  // up while that of `uv` runs down.
  return {pages_.back().get(),
          {bottomLeft / float(key.size), (bottomLeft + size) / float(key.size)},
          {place / float(kPageSide), (place + size) / float(kPageSide)}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(const Bitmap& shape) {
  // Rounded up to a multiple of 8, so that letters of nearly equal height share a shelf: 41
  // becomes 48.
  const int height = (shape.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.filled + shape.width <= kPageSide) return shelf;
  }
  // With no shelves the page counts as full, which is how the first one comes to be made.
  int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
  if (top + height > kPageSide) {
    pages_.push_back(device_.CreateTexture(Bitmap(kPageSide, kPageSide)));
    // Room left on the older page is given up, though its glyphs stay in use.
    shelves_.clear();
    top = 0;
  }
  return shelves_.emplace_back(Shelf{top, height, 0});
}

}  // namespace engine
