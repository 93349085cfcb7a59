// The textures of pictures, each at the few sizes at which it has been shown. A picture that is growing or seen through
// a zooming camera borrows a raster of about its size; one that holds still on a canvas gets one that fits its pixels
// exactly. Rasters outlive scenes, and the least recently shown go when memory runs short.
#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/draw/render/device.h"

namespace engine {

/// Whether a frame must be perfect, or on time. One that must be on time shows the best raster at hand while a better
/// one is made in the background, and leaves out a picture seen for the first time that its budget cannot pay for.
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

  RasterCache(RenderDevice& device, Pace pace);
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  Pace GetPace() const { return pace_; }
  /// Textures of earlier frames may be freed here, and only here.
  void BeginFrame(Vec2 screenSize);
  Result Find(const Picture& picture, const Request& request);
  /// For a picture that a later frame is to show: a frame that must be on time has it made in the background unless a
  /// raster at hand serves, and one that must be perfect makes it now. Returns whether one is at hand.
  bool Prepare(const Picture& picture, const Request& request);
  /// Waits until the background has made what was ordered, for a later frame to show: for tests and tools.
  void WaitForBackground() const;

  std::size_t Bytes() const { return bytes_; }
  /// Since the start: rasters made, those that held up a frame while it was drawn, and pictures that a frame had to
  /// leave out as none was at hand.
  int RastersMade() const { return rastersMade_; }
  int RastersMadeOnTheFrame() const { return madeOnTheFrame_; }
  int PicturesLeftOut() const { return leftOut_; }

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
    /// Set once a frame wants to show it, which puts it before the rasters that are only made ahead.
    std::shared_ptr<std::atomic<bool>> wanted{};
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

  class Workers;

  Result Look(const Picture& picture, const Request& request, bool ahead);
  /// The size of raster that does justice to `pixels`, within the limits of memory and of the source.
  Vec2 SizeFor(const Picture::Source& source, Vec2 pixels) const;
  static Raster* Closest(Entry& entry, Vec2 size, bool silhouette);
  bool HoldsStill(Entry& entry, Vec2 pixels) const;
  /// The raster of the picture, in colour or as a silhouette, that the background is making: one at a time, so that a
  /// picture that grows does not have one made for every frame.
  static std::vector<Raster>::iterator UnderWay(Entry& entry, bool silhouette);
  /// Makes the raster now, if there is time. Otherwise returns null, having seen to it that there is a stand-in.
  Raster* Order(Entry& entry, Raster raster, bool hasStandIn, bool ahead);
  /// Whether the frame's budget pays for making a raster of that size now.
  bool HasTimeFor(Vec2 size) const;
  /// Returns null: the raster is shown once a later frame finds it done.
  Raster* OrderInBackground(Entry& entry, Raster raster, bool wanted);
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
  int madeOnTheFrame_ = 0;
  int leftOut_ = 0;
  std::size_t bytes_ = 0;
  std::chrono::steady_clock::duration spentThisFrame_{};
  /// What making a raster has cost of late, for each of its pixels.
  double nanosecondsPerPixel_;
  /// Last, so that it stops before the rasters that it fills go.
  std::unique_ptr<Workers> workers_;
};

}  // namespace engine
