#include "engine/draw/render/coverage.h"

#include <gtest/gtest.h>

#include "engine/draw/render/device.h"
#include "engine/draw/render/software_device.h"

namespace engine {
namespace {

constexpr Pixel kInk = PackPixel(200, 10, 10, 255);

Bitmap Clear(int width, int height) { return Bitmap(width, height); }

/// Every texel outside the parts is clear, and so are its neighbours, which filtering would blend into it; and no two
/// parts overlap.
void ExpectSound(const Bitmap& bitmap, std::span<const Rect> parts) {
  const auto inside = [&](int x, int y) {
    const Vec2 center((float(x) + 0.5f) / float(bitmap.width), (float(y) + 0.5f) / float(bitmap.height));
    return std::ranges::count_if(parts, [&](const Rect& part) { return part.Contains(center); });
  };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const auto count = inside(x, y);
      ASSERT_LE(count, 1) << "parts overlap at " << x << "," << y;
      if (count == 1) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = std::clamp(x + dx, 0, bitmap.width - 1);
          const int ny = std::clamp(y + dy, 0, bitmap.height - 1);
          ASSERT_EQ(bitmap.Row(ny)[nx], 0u) << "left out " << x << "," << y << " next to ink at " << nx << "," << ny;
        }
      }
    }
  }
}

double Share(std::span<const Rect> parts) {
  double area = 0;
  for (const Rect& part : parts) area += double(part.Size().x) * part.Size().y;
  return area;
}

TEST(CoverageTest, PartsHoldAllInkAndItsNeighboursEvenAcrossCellBorders) {
  // Ink on both sides of cell borders and at the edges, the cases where a neighbour lies in the next cell.
  Bitmap sparse = Clear(300, 200);
  for (const auto& [x, y] : {std::pair{31, 10}, {32, 100}, {63, 63}, {64, 64}, {299, 0}, {0, 199}, {150, 127}}) {
    sparse.Row(y)[x] = kInk;
  }
  // Light that is added has no alpha, but is not clear.
  sparse.Row(150)[250] = PackPixel(40, 40, 40, 0);
  const Coverage coverage = Coverage::Of(sparse);
  ASSERT_FALSE(coverage.Parts().empty());
  ExpectSound(sparse, coverage.Parts());
  EXPECT_LT(Share(coverage.Parts()), 0.5);

  // A small texture, as a glow's, is cut finer.
  Bitmap glow = Clear(128, 128);
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      if ((x - 63.5f) * (x - 63.5f) + (y - 63.5f) * (y - 63.5f) < 64 * 64) glow.Row(y)[x] = PackPixel(9, 9, 9, 0);
    }
  }
  ASSERT_FALSE(Coverage::Of(glow).Parts().empty());
  ExpectSound(glow, Coverage::Of(glow).Parts());

  // Specks in every other cell of the left half: cells of the smallest size would give too many parts.
  Bitmap specks = Clear(1024, 1024);
  for (int y = 16; y < 1024; y += 64) {
    for (int x = 16; x < 512; x += 64) specks.Row(y)[x] = kInk;
  }
  const Coverage coarse = Coverage::Of(specks);
  ASSERT_FALSE(coarse.Parts().empty());
  EXPECT_LE(coarse.Parts().size(), 64u);
  ExpectSound(specks, coarse.Parts());
  EXPECT_LE(Share(coarse.Parts()), 0.5);
}

TEST(CoverageTest, APictureWithLittleToLeaveOutIsDrawnWhole) {
  Bitmap full(256, 256);
  std::ranges::fill(full.pixels, kInk);
  // Too small a share of the picture to leave out.
  Bitmap cornered(512, 512);
  std::ranges::fill(cornered.pixels, kInk);
  for (int y = 0; y < 100; ++y) std::fill_n(cornered.Row(y), 100, 0);
  for (const Bitmap& bitmap : {full, cornered, Bitmap()}) EXPECT_TRUE(Coverage::Of(bitmap).Parts().empty());
}

TEST(CoverageTest, ATextureWrittenAfterItWasMadeIsDrawnWhole) {
  SoftwareDevice device;
  Bitmap bitmap = Clear(256, 256);
  bitmap.Row(0)[0] = kInk;
  const std::unique_ptr<Texture> texture = device.CreateTexture(bitmap);
  ASSERT_FALSE(texture->Shown().Parts().empty());
  Bitmap patch(4, 4);
  std::ranges::fill(patch.pixels, kInk);
  texture->Update(200, 200, patch);
  EXPECT_TRUE(texture->Shown().Parts().empty());
}

}  // namespace
}  // namespace engine
