/*
 * Measures and draws letters through SDL_ttf, with one shared font for each weight, made when
 * first asked for. Advances and kernings are taken once, at 1000 pixels, and cached as shares of
 * the size. Masks are drawn anew on each call, by a second face that is opened at the first
 * `Render`. So a missing file can throw both when a font is made and when it first draws.
 */
#include "engine/draw/render/font.h"

#include <SDL_ttf.h>

#include <array>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/draw/render/sdl_surface.h"
#include "engine/services/resources.h"

namespace engine {
namespace {

/// Large enough that measures in whole pixels lose nothing.
constexpr int kMeasuringSize = 1000;

struct Family {
  std::array<std::unique_ptr<Font>, 2> byWeight;
};

}  // namespace

class Font::Face {
 public:
  explicit Face(FontWeight weight) {
    const std::string name = weight == FontWeight::Black ? "fonts/Mplus1-Black.otf" : "fonts/Mplus1-ExtraBold.otf";
    const auto file = Resources::Locate(name);
    TTF_Init();
    font_ = file ? TTF_OpenFont(file->c_str(), size_) : nullptr;
    // A constructor that throws gets no destructor call, so the library's count of `TTF_Init`
    // calls is evened out here.
    if (!font_) {
      TTF_Quit();
      throw InputError(name + ": cannot read the font");
    }
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    // The font must be closed while the library is still up, hence before `TTF_Quit`.
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  TTF_Font* At(int size) {
    // `std::exchange` stores the new size and returns the old one, so only a real change reaches
    // the library.
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    return font_;
  }

 private:
  TTF_Font* font_ = nullptr;
  int size_ = kMeasuringSize;
};

Font& Font::Of(FontWeight weight) {
  std::unique_ptr<Font>& font = Service<Family>().byWeight[static_cast<std::size_t>(weight)];
  if (!font) font = std::make_unique<Font>(weight);
  return *font;
}

Font::Font(FontWeight weight) : measuring_(std::make_unique<Face>(weight)), weight_(weight) {}

Font::~Font() = default;

const Font::Measure& Font::MeasureOf(char32_t code) {
  // Elements of an `unordered_map` stay put when it grows, so the reference returned outlives
  // later calls.
  const auto [entry, isNew] = measures_.try_emplace(code);
  if (isNew) {
    TTF_Font* font = measuring_->At(kMeasuringSize);
    int advance = 0;
    TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = {float(advance) / kMeasuringSize, TTF_GlyphIsProvided32(font, code) != 0};
  }
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // Only capitals leave gaps that show. Digits stay evenly spaced, so that counters do not wobble.
  if (left < 'A' || left > 'Z' || right > 'z') return 0;
  // Both codes fit in eight bits after the test above, so the key is unique: 'A' and 'V' give
  // 0x4156.
  const auto [entry, isNew] = kernings_.try_emplace(left << 8 | right);
  if (isNew) {
    // The library applies this font's kerning to whole texts only. The bars keep overhangs out of the measure.
    const auto width = [&](const std::string& text) {
      int pixels = 0;
      TTF_SizeUTF8(measuring_->At(kMeasuringSize), ("|" + text + "|").c_str(), &pixels, nullptr);
      return float(pixels) / kMeasuringSize;
    };
    // The second text has one bar more, which the last term makes up for. With bars of 200,
    // letters of 700 and a kerning of -50: 1750 - 2000 + 200 = -50, thus -0.05.
    entry->second = width({char(left), char(right)}) - width({char(left), '|', char(right)}) + MeasureOf('|').advance;
  }
  return entry->second;
}

GlyphMask Font::Render(char32_t code, int pixelSize) {
  if (!rendering_) rendering_ = std::make_unique<Face>(weight_);
  TTF_Font* font = rendering_->At(pixelSize);
  const SurfacePtr line(TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!line) return {};
  const auto row = [&](int y) {
    return static_cast<const std::uint8_t*>(line->pixels) + std::ptrdiff_t{y} * line->pitch;
  };

  // The bounds start inside out; `right` is still 0 afterwards only if no pixel is covered, as
  // with a blank.
  int left = line->w;
  int top = line->h;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < line->h; ++y) {
    for (int x = 0; x < line->w; ++x) {
      if (!row(y)[x]) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};

  // The library moves a letter that reaches left of the pen, or above the ascent, into the surface.
  int leftmost = 0;
  int highest = 0;
  TTF_GlyphMetrics32(font, code, &leftmost, nullptr, nullptr, &highest, nullptr);
  const int baseline = std::max(TTF_FontAscent(font), highest);
  // Undoes those shifts. A `leftmost` of -3 with `left` 0 gives x = -3, while a positive one
  // already shows in `left`. With an ascent of 80 and `top` 10, y is 70.
  GlyphMask mask{right - left, bottom - top, Vec2(left + std::min(leftmost, 0), baseline - top)};
  for (int y = top; y < bottom; ++y) mask.coverage.insert(mask.coverage.end(), row(y) + left, row(y) + right);
  return mask;
}

}  // namespace engine
