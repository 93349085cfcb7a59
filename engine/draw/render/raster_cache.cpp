#include "engine/draw/render/raster_cache.h"

#include <glm/common.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/draw/render/picture_source.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// A raster serves from this share of the wanted size up to that one, beyond which bilinear sampling skips texels.
constexpr float kMostBlurred = 0.92f;
constexpr float kMostReduced = 2;
/// Rasters that are not exact come in this many sizes for each doubling.
constexpr float kStepsPerOctave = 3;
constexpr float kSmallestSide = 8;
constexpr float kLargestSide = 4096;
/// Stretched by less than this, a picture is rasterised as stretched; beyond it, its strokes would come out wrong.
constexpr float kSlightStretch = 1.15f;
constexpr int kFramesToHoldStill = 3;

/// Limits, in screens' worth of pixels. A small window counts as one of the design size.
constexpr float kLargestRaster = 2;
constexpr float kCapacity = 9;
constexpr float kLeastScreenArea = 1280 * 720;

/// In a live frame, a picture seen for the first time is made on the spot, whole when it has up to this many pixels,
/// as far as the budget pays for it. Beyond it, it is made in the background and appears a frame or two later: a
/// screen that opens with a hundred new pictures fills in over a few frames of its entrance instead of holding up one
/// for a tenth of a second, and a flung list does not stutter.
constexpr float kQuickArea = 200 * 200;
/// A quarter of what a frame's logic and drawing may take in all. A raster is made on the frame only when what rasters
/// have cost of late says that it fits in what is left.
constexpr auto kBudget = 500us;
/// What a raster costs before any has been timed: a fighter's piece, on a desktop of the day.
constexpr double kFirstNanosecondsPerPixel = 45;
/// The weight of the latest raster in that estimate.
constexpr double kCostLearning = 0.25;
/// Rasters waiting for the background or being made there, at most.
constexpr int kMostJobs = 48;
constexpr unsigned kMostWorkers = 3;
/// The longer side of the rough raster that is shown while the first proper one is made.
constexpr float kPreviewSide = 128;

float Area(Vec2 size) { return size.x * size.y; }
float LongerSide(Vec2 size) { return std::max(size.x, size.y); }
std::size_t BytesOf(Vec2 size) { return std::size_t(Area(size)) * sizeof(Pixel); }
Vec2 WholePixels(Vec2 size) { return glm::max(glm::round(size), Vec2(1)); }
bool IsSameSize(Vec2 a, Vec2 b) { return LongerSide(glm::abs(a - b)) < 0.01f; }

bool Serves(Vec2 raster, Vec2 wanted) {
  const float ratio = LongerSide(raster) / LongerSide(wanted);
  return ratio >= kMostBlurred && (ratio <= kMostReduced || LongerSide(raster) <= kSmallestSide);
}

Vec2 NextStepUp(Vec2 size) {
  const float side = std::max(LongerSide(size), kSmallestSide);
  return size * (std::exp2(std::ceil(std::log2(side) * kStepsPerOctave) / kStepsPerOctave) / LongerSide(size));
}

Bitmap SilhouetteOf(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.pixels) pixel = WhiteWithAlpha(Channel(pixel, 3));
  return bitmap;
}

Bitmap Rasterise(const std::shared_ptr<Picture::Source>& source, Vec2 size, bool silhouette) {
  Bitmap bitmap = source->Rasterise(int(size.x), int(size.y));
  return silhouette ? SilhouetteOf(std::move(bitmap)) : bitmap;
}

}  // namespace

/// Threads that make rasters away from the frame: first those that a frame has wanted to show, then those that are only
/// made ahead, each in the order ordered.
class RasterCache::Workers {
 public:
  ~Workers() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
      jobs_.clear();
    }
    wake_.notify_all();
  }

  std::future<Bitmap> Add(std::packaged_task<Bitmap()> make, std::shared_ptr<std::atomic<bool>> wanted) {
    std::future<Bitmap> result = make.get_future();
    {
      const std::scoped_lock lock(mutex_);
      jobs_.push_back({std::move(make), std::move(wanted)});
      if (threads_.size() < std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers) &&
          threads_.size() < jobs_.size() + busy_) {
        threads_.emplace_back([this] { Run(); });
      }
    }
    wake_.notify_one();
    return result;
  }

 private:
  struct Job {
    std::packaged_task<Bitmap()> make;
    std::shared_ptr<std::atomic<bool>> wanted;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      auto next = std::ranges::find_if(jobs_, [](const Job& job) { return job.wanted->load(); });
      if (next == jobs_.end()) next = jobs_.begin();
      std::packaged_task<Bitmap()> make = std::move(next->make);
      jobs_.erase(next);
      ++busy_;
      lock.unlock();
      make();
      lock.lock();
      --busy_;
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::size_t busy_ = 0;
  bool stopping_ = false;
  /// Last, so that they are joined before the queue goes.
  std::vector<std::jthread> threads_;
};

RasterCache::RasterCache(RenderDevice& device, Pace pace)
    : device_(device), pace_(pace), nanosecondsPerPixel_(kFirstNanosecondsPerPixel) {}

RasterCache::~RasterCache() = default;

void RasterCache::BeginFrame(Vec2 screenSize) {
  screenArea_ = std::max(Area(screenSize), kLeastScreenArea);
  spentThisFrame_ = {};
  if (jobs_ > 0) CollectFinished();
  Evict();
  ++frame_;
}

RasterCache::Result RasterCache::Find(const Picture& picture, const Request& request) {
  return Look(picture, request, false);
}

bool RasterCache::Prepare(const Picture& picture, const Request& request) {
  return Look(picture, request, true).texture;
}

void RasterCache::WaitForBackground() const {
  for (const auto& [key, entry] : entries_) {
    for (const Raster& raster : entry.rasters) {
      if (raster.pending.valid()) raster.pending.wait();
    }
  }
}

RasterCache::Result RasterCache::Look(const Picture& picture, const Request& request, bool ahead) {
  if (picture.IsEmpty() || !(Area(request.pixels) > 0) || std::isinf(Area(request.pixels))) return {};
  Entry& entry = entries_[picture.source_.get()];
  if (!entry.source) entry.source = picture.source_;
  if (picture.IsMissing()) return {};

  const Vec2 size = SizeFor(*entry.source, request.pixels);
  Raster* closest = Closest(entry, size, request.silhouette);
  bool exact = request.crisp && IsSameSize(size, request.pixels);
  if (exact) {
    for (Raster& raster : entry.rasters) {
      const bool fits = IsSameSize(raster.madeFor, size) && raster.silhouette == request.silhouette;
      if (fits && raster.texture) return Show(raster, true);
    }
    exact = pace_ == Pace::Still || !closest || HoldsStill(entry, size);
  }
  if (!exact && closest && Serves(closest->size, size)) return Show(*closest, false);

  const Vec2 newSize = WholePixels(exact ? size : SizeFor(*entry.source, NextStepUp(size)));
  if (!exact && closest && closest->size == newSize) return Show(*closest, false);
  Raster wanted{.size = newSize, .madeFor = exact ? size : Vec2(), .silhouette = request.silhouette};
  if (Raster* made = Order(entry, std::move(wanted), closest != nullptr, ahead)) return Show(*made, exact);
  // Nothing yet when a first sight is being made in the background.
  if (Raster* standIn = Closest(entry, size, request.silhouette)) return Show(*standIn, false);
  if (!ahead) ++leftOut_;
  return {};
}

Vec2 RasterCache::SizeFor(const Picture::Source& source, Vec2 pixels) const {
  const Vec2 natural = source.bounds.Size();
  const Vec2 scale = pixels / natural;
  const auto [lesser, greater] = std::minmax(scale.x, scale.y);
  const Vec2 size = greater <= lesser * kSlightStretch ? pixels : natural * std::min(greater, lesser * kMostReduced);
  float limit = std::min(kLargestSide / LongerSide(size), std::sqrt(kLargestRaster * screenArea_ / Area(size)));
  if (source.svg.empty()) limit = std::min(limit, LongerSide(natural) / LongerSide(size));
  return size * std::min(limit, 1.0f);
}

RasterCache::Raster* RasterCache::Closest(Entry& entry, Vec2 size, bool silhouette) {
  Raster* closest = nullptr;
  float leastMisfit = 0;
  for (Raster& raster : entry.rasters) {
    if (!raster.texture || raster.silhouette != silhouette) continue;
    const float ratio = LongerSide(raster.size) / LongerSide(size);
    const float misfit = ratio >= kMostBlurred ? ratio : kMostReduced / ratio;
    if (closest && misfit >= leastMisfit) continue;
    closest = &raster;
    leastMisfit = misfit;
  }
  return closest;
}

bool RasterCache::HoldsStill(Entry& entry, Vec2 pixels) const {
  std::erase_if(entry.sightings, [&](const Sighting& sighting) { return sighting.until < frame_ - 1; });
  for (Sighting& sighting : entry.sightings) {
    if (!IsSameSize(sighting.pixels, pixels)) continue;
    sighting.until = frame_;
    return frame_ - sighting.since >= kFramesToHoldStill;
  }
  entry.sightings.push_back({pixels, frame_, frame_});
  return false;
}

std::vector<RasterCache::Raster>::iterator RasterCache::UnderWay(Entry& entry, bool silhouette) {
  return std::ranges::find_if(entry.rasters,
                              [&](const Raster& other) { return !other.texture && other.silhouette == silhouette; });
}

RasterCache::Raster* RasterCache::Order(Entry& entry, Raster raster, bool hasStandIn, bool ahead) {
  if (pace_ == Pace::Still) return &MakeNow(entry, std::move(raster));
  // Whatever has a stand-in on the screen, or is not on it yet, can wait for the background, where it costs the frame
  // nothing; and what the background is making already is not made twice.
  const bool underWay = UnderWay(entry, raster.silhouette) != entry.rasters.end();
  if (hasStandIn || ahead || underWay) return OrderInBackground(entry, std::move(raster), !ahead);
  const float previewScale = kPreviewSide / LongerSide(raster.size);
  if ((Area(raster.size) <= kQuickArea || previewScale >= 1) && HasTimeFor(raster.size)) {
    return &MakeNow(entry, std::move(raster));
  }
  const Vec2 preview = WholePixels(raster.size * previewScale);
  if (previewScale < 1 && HasTimeFor(preview)) MakeNow(entry, {.size = preview, .silhouette = raster.silhouette});
  return OrderInBackground(entry, std::move(raster), true);
}

bool RasterCache::HasTimeFor(Vec2 size) const {
  const auto cost = std::chrono::nanoseconds(std::int64_t(double(Area(size)) * nanosecondsPerPixel_));
  return spentThisFrame_ + cost <= kBudget;
}

RasterCache::Raster* RasterCache::OrderInBackground(Entry& entry, Raster raster, bool wanted) {
  const auto underWay = UnderWay(entry, raster.silhouette);
  if (underWay != entry.rasters.end()) {
    if (wanted) underWay->wanted->store(true);
    return nullptr;
  }
  if (jobs_ >= kMostJobs) return nullptr;
  if (!workers_) workers_ = std::make_unique<Workers>();
  raster.wanted = std::make_shared<std::atomic<bool>>(wanted);
  raster.pending = workers_->Add(
      std::packaged_task<Bitmap()>([source = entry.source, size = raster.size, silhouette = raster.silhouette] {
        return Rasterise(source, size, silhouette);
      }),
      raster.wanted);
  entry.rasters.push_back(std::move(raster));
  ++jobs_;
  return nullptr;
}

RasterCache::Raster& RasterCache::MakeNow(Entry& entry, Raster raster) {
  const auto start = std::chrono::steady_clock::now();
  Bitmap bitmap = entry.source->Rasterise(int(raster.size.x), int(raster.size.y));
  if (raster.silhouette) {
    // An outlined picture is drawn in colour right after its silhouette, at the same size: one reading of the source
    // serves for both.
    const bool hasColour = std::ranges::any_of(entry.rasters, [&](const Raster& other) {
      return !other.silhouette && other.size == raster.size && other.madeFor == raster.madeFor;
    });
    if (!hasColour) {
      Raster colour{.size = raster.size, .madeFor = raster.madeFor};
      Upload(colour, bitmap);
      entry.rasters.push_back(std::move(colour));
    }
    bitmap = SilhouetteOf(std::move(bitmap));
  }
  Upload(raster, std::move(bitmap));
  const auto spent = std::chrono::steady_clock::now() - start;
  spentThisFrame_ += spent;
  ++madeOnTheFrame_;
  const double perPixel = double(std::chrono::nanoseconds(spent).count()) / double(Area(raster.size));
  nanosecondsPerPixel_ += (perPixel - nanosecondsPerPixel_) * kCostLearning;
  return entry.rasters.emplace_back(std::move(raster));
}

void RasterCache::Upload(Raster& raster, Bitmap bitmap) {
  raster.texture = device_.CreateTexture(std::move(bitmap));
  raster.lastShown = frame_;
  bytes_ += BytesOf(raster.size);
  ++rastersMade_;
}

RasterCache::Result RasterCache::Show(Raster& raster, bool exact) const {
  raster.lastShown = frame_;
  return {raster.texture.get(), exact};
}

void RasterCache::CollectFinished() {
  for (auto& [key, entry] : entries_) {
    for (Raster& raster : entry.rasters) {
      if (raster.texture || raster.pending.wait_for(0s) != std::future_status::ready) continue;
      Upload(raster, raster.pending.get());
      --jobs_;
    }
  }
}

void RasterCache::Evict() {
  const auto capacity = std::size_t(kCapacity * screenArea_) * sizeof(Pixel);
  if (bytes_ <= capacity) return;
  std::vector<Raster*> idle;
  for (auto& [key, entry] : entries_) {
    for (Raster& raster : entry.rasters) {
      if (raster.texture && raster.lastShown < frame_) idle.push_back(&raster);
    }
  }
  std::ranges::sort(idle, {}, &Raster::lastShown);
  for (Raster* raster : idle) {
    if (bytes_ <= capacity) break;
    bytes_ -= BytesOf(raster->size);
    raster->texture.reset();
  }
  for (auto& [key, entry] : entries_) {
    std::erase_if(entry.rasters, [](const Raster& raster) { return !raster.texture && !raster.pending.valid(); });
  }
  std::erase_if(entries_, [](const auto& entry) { return entry.second.rasters.empty(); });
}

}  // namespace engine
