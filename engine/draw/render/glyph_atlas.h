// Letters and their outlines as white shapes, packed into a few shared textures. Text is drawn a letter at a time from
// here, so a number that changes every frame costs no more than one that does not.
#pragma once

#include <compare>
#include <map>
#include <vector>

#include "engine/draw/render/device.h"
#include "engine/draw/text.h"

namespace engine {

class GlyphAtlas {
 public:
  struct Glyph {
    /// Null for a letter that covers nothing.
    const Texture* texture = nullptr;
    /// About the pen's place on the baseline, in shares of the size.
    Rect box{};
    Rect uv{};
  };

  explicit GlyphAtlas(RenderDevice& device) : device_(device) {}

  /// Starts afresh when it has grown too large. Glyphs of earlier frames must not be kept.
  void BeginFrame();
  /// Fit to be shown at `pixelSize`, and grown all round by `outline`, a share of the size.
  const Glyph& Find(char32_t code, FontWeight weight, float pixelSize, float outline);

 private:
  struct Key {
    char32_t code;
    FontWeight weight;
    int size;
    int outlineHalfPixels;
    auto operator<=>(const Key&) const = default;
  };
  /// A strip of the newest page, filled from the left.
  struct Shelf {
    int top;
    int height;
    int filled;
  };

  Glyph Make(const Key& key);
  Shelf& ShelfFor(const Bitmap& shape);

  RenderDevice& device_;
  std::map<Key, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
