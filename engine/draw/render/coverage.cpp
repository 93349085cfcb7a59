#include "engine/draw/render/coverage.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/draw/render/device.h"

namespace engine {
namespace {

/// The side of the smallest cell, in texels, is about a sixteenth of the texture's longer side, within these. Where
/// that gives too many parts, cells twice and four times as large are tried, up to the largest.
constexpr int kSmallestSide = 8;
constexpr int kFirstSideAtMost = 32;
constexpr int kLargestSide = 128;
constexpr int kCellsAlong = 16;
/// Each part is two more triangles for the processor to lay down and the renderer to set up.
constexpr std::size_t kMostParts = 64;
/// Leaving out less than this share of a texture is not worth the parts.
constexpr double kLeastShareSaved = 1.0 / 16;

int FirstSide(const Bitmap& bitmap) {
  int side = kSmallestSide;
  while (side < kFirstSideAtMost && side * kCellsAlong < std::max(bitmap.width, bitmap.height)) side *= 2;
  return side;
}

/// Rows of cells from the top; a cell is held if a texel in it, or next to it across its border, is not clear.
struct Cells {
  int side = 0;
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> held;

  bool Held(int column, int row) const { return held[static_cast<std::size_t>(row) * columns + column] != 0; }
};

Cells HeldCells(const Bitmap& bitmap) {
  const int side = FirstSide(bitmap);
  Cells cells{side, (bitmap.width + side - 1) / side, (bitmap.height + side - 1) / side};
  cells.held.resize(static_cast<std::size_t>(cells.columns) * cells.rows);
  std::vector<std::uint8_t> columnsHeld(cells.columns);
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* row = bitmap.Row(y);
    bool any = false;
    for (int column = 0; column < cells.columns; ++column) {
      // A cell's texels and the neighbours on either side, which filtering blends in.
      const int from = std::max(column * side - 1, 0);
      const int to = std::min((column + 1) * side + 1, bitmap.width);
      Pixel seen = 0;
      for (int x = from; x < to; ++x) seen |= row[x];
      columnsHeld[column] = seen != 0;
      any |= seen != 0;
    }
    if (!any) continue;
    // The texel row's own row of cells, and the one across a border that it lies on.
    const int first = y / side - (y % side == 0 && y > 0 ? 1 : 0);
    const int last = std::min((y + 1) % side == 0 ? (y + 1) / side : y / side, cells.rows - 1);
    for (int cellRow = first; cellRow <= last; ++cellRow) {
      std::uint8_t* held = cells.held.data() + static_cast<std::size_t>(cellRow) * cells.columns;
      for (int column = 0; column < cells.columns; ++column) held[column] |= columnsHeld[column];
    }
  }
  return cells;
}

/// Cells twice as large, each held if any of the four that it joins is. The texels next to it lie in those four.
Cells Coarser(const Cells& fine) {
  Cells coarse{fine.side * 2, (fine.columns + 1) / 2, (fine.rows + 1) / 2};
  coarse.held.resize(static_cast<std::size_t>(coarse.columns) * coarse.rows);
  for (int row = 0; row < fine.rows; ++row) {
    for (int column = 0; column < fine.columns; ++column) {
      coarse.held[static_cast<std::size_t>(row / 2) * coarse.columns + column / 2] |= fine.Held(column, row) ? 1 : 0;
    }
  }
  return coarse;
}

/// Runs of held cells in each row, with a run joined to the one below it when both span the same columns. Null when
/// there would be more than `kMostParts` of them.
std::optional<std::vector<Rect>> PartsOf(const Cells& cells, const Bitmap& bitmap, double& texelsHeld) {
  struct Run {
    int first;
    int end;
    int top;
  };
  const auto u = [&](int column) { return float(std::min(column * cells.side, bitmap.width)) / float(bitmap.width); };
  const auto v = [&](int row) { return float(std::min(row * cells.side, bitmap.height)) / float(bitmap.height); };
  std::vector<Rect> parts;
  std::vector<Run> open, next;
  texelsHeld = 0;
  const auto close = [&](const Run& run, int bottom) {
    parts.push_back({{u(run.first), v(run.top)}, {u(run.end), v(bottom)}});
    texelsHeld += double(std::min(run.end * cells.side, bitmap.width) - run.first * cells.side) *
                  double(std::min(bottom * cells.side, bitmap.height) - run.top * cells.side);
  };
  // One row past the last, which holds nothing, closes what is still open.
  for (int row = 0; row <= cells.rows; ++row) {
    next.clear();
    for (int column = 0; row < cells.rows && column < cells.columns;) {
      if (!cells.Held(column, row)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < cells.columns && cells.Held(column, row)) ++column;
      const auto above =
          std::ranges::find_if(open, [&](const Run& run) { return run.first == first && run.end == column; });
      next.push_back({first, column, above == open.end() ? row : above->top});
    }
    for (const Run& run : open) {
      if (std::ranges::none_of(next,
                               [&](const Run& below) { return below.first == run.first && below.end == run.end; })) {
        close(run, row);
      }
    }
    if (parts.size() > kMostParts) return std::nullopt;
    std::swap(open, next);
  }
  return parts;
}

}  // namespace

Coverage Coverage::Of(const Bitmap& bitmap) {
  Coverage coverage;
  if (bitmap.width <= 0 || bitmap.height <= 0) return coverage;
  const double texels = double(bitmap.width) * bitmap.height;
  for (Cells cells = HeldCells(bitmap);; cells = Coarser(cells)) {
    double held = 0;
    if (std::optional<std::vector<Rect>> parts = PartsOf(cells, bitmap, held)) {
      if (texels - held >= kLeastShareSaved * texels) {
        coverage.parts_ = std::move(*parts);
        coverage.leftOut_ = float((texels - held) / texels);
      }
      return coverage;
    }
    if (cells.side >= kLargestSide) return coverage;
  }
}

}  // namespace engine
