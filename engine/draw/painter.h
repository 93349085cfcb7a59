// Immediate drawing with smooth edges. A `Drawable` receives a painter that is already set to its object's local
// space and opacity, and draws in that space's units.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/draw/picture.h"

namespace engine {

class Renderer;
class TextLayout;
class Texture;

enum class Blend { Normal, Additive };

struct Vertex {
  Vec2 position{};
  Color color = kWhite;
  /// (0, 0) is the picture's bottom left corner, (1, 1) its top right.
  Vec2 uv{};
};

struct StrokePoint {
  Vec2 position{};
  float width = 1;
  Color color = kWhite;
};

class Painter {
  enum class Rehearsal : std::uint8_t { None, AtHand, Ahead };
  struct State {
    /// To pixels from the top left corner.
    Affine toScreen;
    Color tint = kWhite;
    Blend blend = Blend::Normal;
    std::optional<Color> silhouette{};
    Rect clip;
    bool crisp = false;
    /// What is drawn meanwhile only readies its pictures.
    Rehearsal rehearsal = Rehearsal::None;
  };

 public:
  /// Its units start as pixels from the bottom left corner.
  Painter(Renderer& renderer, Vec2 screenSize);

  /// Puts back the transform, tint, blend, silhouette and clip when it goes out of scope.
  class Scope {
   public:
    explicit Scope(Painter& painter);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    Painter& painter_;
    State saved_;
  };

  void Transform(const Affine& local);
  /// Moves what follows by pixels, whatever the transform.
  void Shift(Vec2 pixels);
  /// Upright pictures, rectangles and text that keep their size are fitted to whole pixels. Overlays start this way.
  void SetCrisp(bool crisp);
  /// Multiplies every colour from here on.
  void Tint(Color color);
  void SetBlend(Blend blend);
  /// From here on everything is drawn as a flat shape of this colour: for flashes, ghosts and outlines.
  void Silhouette(Color color);
  /// Narrows the clip to the rectangle's bounding box on the screen.
  void Clip(const Rect& rect);
  /// Whether any of the rectangle could reach the screen.
  bool IsVisible(const Rect& rect) const;
  /// Whether a shape of this colour would hide what lies below it, once tinted and blended.
  bool Covers(Color color) const { return Paint(color) >> 24 == 255; }
  float PixelsPerUnit() const;

  /// Stretched over `target`. `resolution` below 1 rasterises soft art coarser than it is shown, to save memory.
  void DrawPicture(const Picture& picture, const Rect& target, Color color = kWhite, float resolution = 1);
  /// With corners of `border` picture units kept at one unit each.
  void DrawNineSlice(const Picture& picture, const Rect& target, float border, Color color = kWhite);
  /// Triangles cut from a picture that would be `size` units large if drawn whole: for radial fills and bent cloth.
  void DrawMesh(const Picture& picture, Vec2 size, std::span<const Vertex> vertices, std::span<const int> indices);
  /// Plain shaded triangles. Their edges are not smoothed.
  void FillMesh(std::span<const Vertex> vertices, std::span<const int> indices);

  void FillRect(const Rect& rect, Color color);
  void FillGradient(const Rect& rect, Color top, Color bottom);
  /// The outline must be convex, or at least star-shaped about its centroid.
  void FillPolygon(std::span<const Vec2> outline, Color color);
  void FillCircle(Vec2 center, float radius, Color color);
  /// A tapered capsule. `bulge` above 1 swells it a third of the way along, like a muscle.
  void FillLimb(Vec2 from, Vec2 to, float fromRadius, float toRadius, Color color, float bulge = 1);
  /// A line whose width and colour may change along it. `softness` from 0 to 1 is the share of it that fades out.
  /// Its ends are round.
  void Stroke(std::span<const StrokePoint> points, float softness = 0);
  void StrokeArc(Vec2 center, float radius, float width, Color color, float fromDegrees = 0, float toDegrees = 360);
  /// A soft ellipse of added light. It has no silhouette.
  void Glow(Vec2 center, Vec2 radii, Color color);

  void DrawText(const TextLayout& text, Vec2 topLeft, Color color = kWhite);

  /// Draws nothing, but tells whether the pictures that `draw` would show are all at hand. Those that are not are made
  /// in the background, or now in a frame that must be perfect: for a change of look that waits until it can be shown
  /// whole.
  bool HasAtHand(const std::function<void(Painter&)>& draw);
  /// Draws nothing: in a frame that must be on time, has the pictures that `draw` would show within `pixels` beyond
  /// the clip made in the background, for the frames to come. For what is about to scroll into view.
  void LookAhead(float pixels, const std::function<void(Painter&)>& draw);

  /// Draws what `draw` draws once for each shift, in pixels as `Shift` takes them, working its shapes out only once:
  /// for an outline made of shifted copies. The copies keep the first one's culling and fitting to pixels.
  void DrawCopies(std::span<const Vec2> shifts, const std::function<void(Painter&)>& draw);

 private:
  bool Rehearses() const { return state_.rehearsal != Rehearsal::None; }
  /// The texture for the picture at that size on the screen, and whether it fits it exactly. None while rehearsing.
  std::pair<const Texture*, bool> Raster(const Picture& picture, Vec2 pixels, bool crisp);
  /// The colour as the device takes it, with the tint, the silhouette and the blend applied.
  std::uint32_t Paint(Color color) const;
  bool IsUpright() const;
  Vec2 AxisScales() const;
  /// The nearest point that falls on a pixel's corner. The painter must be upright.
  Vec2 Snapped(Vec2 point) const;
  /// `uv` is measured from the texture's top left corner, so its `min` goes to the top left of `target`.
  void Quad(const Texture* texture, const Rect& target, const Rect& uv, std::uint32_t top, std::uint32_t bottom);
  /// The whole texture over `target`, or where it is large enough, only those parts of it that hold anything.
  void Lay(const Texture* texture, const Rect& target, std::uint32_t paint);
  void Mesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  /// Fills `path_`, shading from the colour of the first half of its points to that of the second.
  void FillPath(Color firstHalf, Color secondHalf);
  void AddArcToPath(Vec2 center, float radius, float fromRadians, float sweepRadians);
  void Ribbon(std::span<const StrokePoint> points, float softness, bool roundEnds);

  Renderer& renderer_;
  State state_;
  /// The outline being built, in pixels. Kept to spare allocations.
  std::vector<Vec2> path_;
  /// Pictures that a rehearsal found not at hand.
  int missing_ = 0;
};

}  // namespace engine
