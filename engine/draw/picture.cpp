/*
 * Turns art files, SVG text and encoded images into pictures backed by sources, and rasterises
 * those at a requested pixel size. Making a picture from a path only interns a source; the file is
 * read by Load at the first question about its bounds or absence. Load fills the text or bitmap
 * and then the bounds, which Rasterise relies on, so RasterisePicture asks for the bounds first.
 * SVG and bitmap coordinates run down while bounds run up, hence the flipped signs.
 */
#include "engine/draw/picture.h"

#include <fmt/core.h>

#include <charconv>
#include <unordered_map>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/draw/render/image_codec.h"
#include "engine/draw/render/picture_source.h"
#include "engine/services/resources.h"

namespace engine {
namespace {

using SourcePtr = std::shared_ptr<Picture::Source>;

/// The one source of that key, so that equal pictures compare equal and share their rasters.
SourcePtr Intern(const std::string& key, const std::function<Picture::Source()>& make) {
  constexpr std::size_t kSweepStep = 512;
  static std::unordered_map<std::string, std::weak_ptr<Picture::Source>> known;
  static std::size_t sweepAt = kSweepStep;
  // Weak entries outlive their sources until this sweep. If 100 of 512 survive, the next comes at
  // 612, so its cost is spread over many new keys.
  if (known.size() >= sweepAt) {
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    sweepAt = known.size() + kSweepStep;
  }
  std::weak_ptr<Picture::Source>& slot = known[key];
  SourcePtr source = slot.lock();
  // Also refills an expired slot; `make` runs only when no live source has the key.
  if (!source) slot = source = std::make_shared<Picture::Source>(make());
  return source;
}

std::string WithPalette(std::string_view svg, const Picture::Source& source) {
  constexpr std::string_view kOpening = "var(--";
  std::string result;
  for (std::size_t at = 0; (at = svg.find(kOpening)) != svg.npos;) {
    result += svg.substr(0, at);
    svg.remove_prefix(at + kOpening.size());
    // Without a closing bracket the name runs to the end, and the `std::min` below keeps the cut
    // within the text.
    const std::string_view name = svg.substr(0, svg.find(')'));
    const auto entry = std::ranges::find(source.palette, name, &Palette::value_type::first);
    if (entry == source.palette.end()) {
      throw InputError(fmt::format("art/{}.svg: no colour was given for \"{:.40}\"", source.path, name));
    }
    result += entry->second.ToHex();
    svg.remove_prefix(std::min(name.size() + 1, svg.size()));
  }
  return result += svg;
}

/// The root element's opening tag, without its closing bracket.
std::string_view RootTag(std::string_view svg) {
  const std::size_t begin = svg.find("<svg");
  const std::size_t end = svg.find('>', begin);
  return end == svg.npos ? std::string_view() : svg.substr(begin, end - begin - (svg[end - 1] == '/' ? 1 : 0));
}

std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
  std::size_t at = 0;
  do {
    // Searches on until blank space precedes the match, so that `stroke-width=` is not taken for
    // `width=`.
    at = tag.find(attribute, at + 1);
    if (at == tag.npos) return {};
  } while (tag[at - 1] > ' ');

  std::vector<float> numbers;
  const char* const end = tag.data() + tag.size();
  for (const char* next = tag.data() + at + attribute.size(); next < end;) {
    do ++next;  // Past the quote or the separator.
    while (next < end && *next == ' ');
    float value = 0;
    const auto [stop, error] = std::from_chars(next, end, value);
    if (error != std::errc()) break;
    numbers.push_back(value);
    // A unit or the closing quote ends the list: `64px` gives 64.
    if (stop == end || (*stop != ' ' && *stop != ',')) break;
    next = stop;
  }
  return numbers;
}

Rect BoundsOfSvg(std::string_view svg) {
  const std::string_view tag = RootTag(svg);
  if (const auto box = NumbersOf(tag, "viewBox="); box.size() == 4) {
    // A box of 0 8 64 32 becomes 0 to 64 across and -40 to -8 up.
    return {{box[0], -box[1] - box[3]}, {box[0] + box[2], -box[1]}};
  }
  const auto width = NumbersOf(tag, "width=");
  const auto height = NumbersOf(tag, "height=");
  return width.empty() || height.empty() ? Rect() : Rect{{0, -height[0]}, {width[0], 0}};
}

Rect BoundsOfBitmap(const Bitmap& bitmap) { return {Vec2(0, -bitmap.height), Vec2(bitmap.width, 0)}; }

/// A white disc whose opacity falls from the centre to the rim through these values.
Picture FadingDisc(std::initializer_list<float> opacities) {
  std::string stops;
  // Offsets run evenly from 0 to 1, so at least two values are needed: seven lie a sixth apart.
  for (float index = 0; const float opacity : opacities) {
    stops += fmt::format(R"(<stop offset="{}" stop-color="#FFFFFF" stop-opacity="{}"/>)",
                         index++ / float(opacities.size() - 1), opacity);
  }
  return Picture::FromSvg(
      R"(<svg viewBox="0 0 64 64"><radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="31">)" +
      stops + R"svg(</radialGradient><rect width="64" height="64" fill="url(#fade)"/></svg>)svg");
}

}  // namespace

Picture::Source& Picture::Source::Load() {
  // A missing file counts as loaded, so it is warned about once; a failure that throws leaves the
  // flag unset, and the next call tries again.
  if (loaded) return *this;
  if (!path.empty()) {
    if (const auto text = Resources::TryRead("art/" + path + ".svg")) {
      svg = WithPalette(*text, *this);
    } else if (const auto bytes = Resources::TryRead("art/" + path + ".png")) {
      bitmap = DecodeImage(*bytes).value_or(Bitmap());
    } else {
      Log::Warning("art/{}: no such picture", path);
      loaded = true;
      return *this;
    }
  }
  bounds = svg.empty() ? BoundsOfBitmap(bitmap) : BoundsOfSvg(svg);
  if (bounds.IsEmpty()) throw InputError(fmt::format("art/{}: not a picture", path));
  loaded = true;
  return *this;
}

Bitmap Picture::Source::Rasterise(int width, int height) const {
  if (svg.empty()) return Resampled(bitmap, width, height);
  // Of an attribute that is given twice, the reader keeps the later.
  const std::string_view tag = RootTag(svg);
  std::string sized = svg;
  // The tag views `svg` itself, so the pointers give the place to insert. Negating the top of the
  // bounds restores the box's own coordinates: -8 becomes 8 again.
  sized.insert(std::size_t(tag.data() - svg.data()) + tag.size(),
               fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", width, height,
                           bounds.min.x, -bounds.max.y, bounds.Size().x, bounds.Size().y));
  std::optional<Bitmap> result = DecodeSvg(sized);
  return result ? std::move(*result) : Bitmap(width, height);
}

Bitmap RasterisePicture(const Picture& picture, int width, int height) {
  return picture.Bounds().IsEmpty() ? Bitmap(width, height) : picture.source_->Rasterise(width, height);
}

Picture::Picture(std::string_view path, const Palette& palette) {
  // Leaves no source at all: bounds and path are then empty, and the picture does not count as
  // missing.
  if (path.empty()) return;
  std::string key(path);
  for (const auto& [name, color] : palette) {
    // Alpha is left out of the key, so palettes that differ only in it share one source while that
    // lives.
    const Pixel pixel = Premultiplied(color.WithAlpha(1));
    key.append(1, '\n').append(name).append(reinterpret_cast<const char*>(&pixel), sizeof pixel);
  }
  source_ = Intern(key, [&] { return Source{.path = std::string(path), .palette = palette}; });
}

Picture Picture::FromSvg(std::string svg) {
  Picture picture;
  picture.source_ = Intern(svg, [&] { return Source{.svg = svg}; });
  return picture;
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  std::optional<Bitmap> bitmap = DecodeImage(bytes);
  if (!bitmap) return std::nullopt;
  Picture picture;
  // Not interned: decoding the same bytes twice gives two sources.
  picture.source_ = std::make_shared<Source>(Source{.bitmap = std::move(*bitmap)});
  return picture;
}

const Picture& Picture::SoftDot() {
  // Made at the first call and kept, which also keeps its source from expiring.
  static const Picture dot = FadingDisc({1, 1, 1, 0.8f, 0.42f, 0.14f, 0});
  return dot;
}

const Picture& Picture::Haze() {
  static const Picture haze = FadingDisc({1, 0.93f, 0.76f, 0.55f, 0.36f, 0.21f, 0.11f, 0.05f, 0.015f, 0});
  return haze;
}

// Reads the file if that has not happened yet, as Bounds does; Path never does.
bool Picture::IsMissing() const { return source_ && source_->Load().IsMissing(); }

const std::string& Picture::Path() const {
  static const std::string none;
  return source_ ? source_->path : none;
}

Rect Picture::Bounds() const { return source_ ? source_->Load().bounds : Rect(); }

}  // namespace engine
