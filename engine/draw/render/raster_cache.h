// The textures of pictures, each at the few sizes at which it has been shown. A picture that is growing or seen through
// a zooming camera borrows a raster of about its size; one that holds still on a canvas gets one that fits its pixels
// exactly. Rasters outlive scenes, and the least recently shown go when memory runs short.
#pragma once

#include <chrono>
#include <future>
#include <unordered_map>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/draw/render/device.h"

namespace engine {

/// Whether a frame must be perfect, or on time. One that must be on time shows the best raster at hand while a better
/// one is made in the background, and leaves out a picture seen for the first time once its budget is spent.
enum class Pace { Still, Live };

class RasterCache {
 public:
  struct Request {
    /// The whole picture's size on the screen.
    Vec2 pixels{};
    bool crisp = false;
    bool silhouette = false;
  };
  struct Result {
    /// Null when there is nothing to draw.
    const Texture* texture = nullptr;
    /// It was made for just this size, and should be laid on whole pixels.
    bool exact = false;
  };

  RasterCache(RenderDevice& device, Pace pace) : device_(device), pace_(pace) {}

  /// Textures of earlier frames may be freed here, and only here.
  void BeginFrame(Vec2 screenSize);
  Result Find(const Picture& picture, const Request& request);

  std::size_t Bytes() const { return bytes_; }
  int RastersMade() const { return rastersMade_; }

 private:
  struct Raster {
    Vec2 size{};
    /// The size on the screen that it fits exactly, or zero.
    Vec2 madeFor{};
    bool silhouette = false;
    int lastShown = 0;
    /// Null while `pending` is being made.
    std::unique_ptr<Texture> texture{};
    std::future<Bitmap> pending{};
  };
  /// A size at which the picture has been shown in every frame from one to another.
  struct Sighting {
    Vec2 pixels;
    int since;
    int until;
  };
  struct Entry {
    std::shared_ptr<Picture::Source> source;
    std::vector<Raster> rasters;
    std::vector<Sighting> sightings;
  };

  /// The size of raster that does justice to `pixels`, within the limits of memory and of the source.
  Vec2 SizeFor(const Picture::Source& source, Vec2 pixels) const;
  static Raster* Closest(Entry& entry, Vec2 size, bool silhouette);
  bool HoldsStill(Entry& entry, Vec2 pixels) const;
  /// Makes the raster now, if there is time. Otherwise returns null, having seen to it that there is a stand-in.
  Raster* Order(Entry& entry, Raster raster, bool hasStandIn);
  /// Returns null: the raster is shown once a later frame finds it done.
  Raster* OrderInBackground(Entry& entry, Raster raster);
  Raster& MakeNow(Entry& entry, Raster raster);
  void Upload(Raster& raster, Bitmap bitmap);
  Result Show(Raster& raster, bool exact) const;
  void CollectFinished();
  void Evict();

  RenderDevice& device_;
  Pace pace_;
  std::unordered_map<const Picture::Source*, Entry> entries_;
  float screenArea_ = 0;
  int frame_ = 0;
  int jobs_ = 0;
  int rastersMade_ = 0;
  std::size_t bytes_ = 0;
  std::chrono::steady_clock::duration spentThisFrame_{};
};

}  // namespace engine
