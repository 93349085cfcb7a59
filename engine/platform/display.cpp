/*
 * Opens a window's display on an accelerated SDL renderer, or on the software device when there is
 * no renderer or it refuses the blend mode needed here. The driver's display is its own render
 * device: it makes the textures, clears the frame and passes triangles to SDL with blending turned
 * off where nothing shows through. The software display has its device draw into memory and copies
 * the finished frame to the window's surface on `Present`. Blend modes are remembered so that they
 * are set only on a change.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/draw/render/sdl_surface.h"
#include "engine/draw/render/software_device.h"

namespace engine {
namespace {

// Colours arrive already multiplied by their alpha, so the source counts in full: half-transparent
// red is (0.5, 0, 0, 0.5) and over white gives (1, 0.5, 0.5). The usual alpha blend would multiply
// a second time and darken soft edges.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool HasFullAlpha(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return Channel(pixel, 3) == 255; });
}

class DriverTexture final : public Texture {
 public:
  DriverTexture(SDL_Renderer* renderer, const Bitmap& bitmap)
      : handle_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                  bitmap.height),
                SDL_DestroyTexture) {
    // A failure is only logged. The texture lives on with a null handle, and `DrawTriangles`
    // leaves out whatever uses it.
    if (!handle_) Log::Warning("no texture of {}x{}: {}", bitmap.width, bitmap.height, SDL_GetError());
    SDL_SetTextureBlendMode(Handle(), PremultipliedBlend());
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    Update(0, 0, bitmap);
  }

  SDL_Texture* Handle() const { return handle_.get(); }
  /// Every texel has full alpha.
  bool IsOpaque() const { return opaque_; }

  /// Blending an opaque triangle gives what it covers, at the cost of reading what lies below.
  void Blend(bool blends) const {
    if (blends == blends_) return;
    SDL_SetTextureBlendMode(Handle(), blends ? PremultipliedBlend() : SDL_BLENDMODE_NONE);
    blends_ = blends;
  }

 private:
  void Write(int left, int top, const Bitmap& patch) override {
    const SDL_Rect area{left, top, patch.width, patch.height};
    SDL_UpdateTexture(Handle(), &area, patch.pixels.data(), patch.width * int(sizeof(Pixel)));
    // This only ever goes from true to false. Covering a translucent patch with an opaque one
    // later does not bring it back, which costs some blending but does not change the picture.
    opaque_ = opaque_ && HasFullAlpha(patch);
  }

  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle_;
  bool opaque_ = true;
  // Mutable because drawing gets its textures as const. It starts as true to match the mode set in
  // the constructor.
  mutable bool blends_ = true;
};

class DriverDisplay final : public Display, RenderDevice {
 public:
  explicit DriverDisplay(SDL_Renderer* renderer) : renderer_(renderer, SDL_DestroyRenderer) {}

  RenderDevice& Device() override { return *this; }
  void Present() override { SDL_RenderPresent(renderer_.get()); }

  Vec2 Size() const override {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
  }

 private:
  std::unique_ptr<Texture> MakeTexture(Bitmap bitmap) override {
    return std::make_unique<DriverTexture>(renderer_.get(), bitmap);
  }

  void BeginFrame(Vec2 /*size*/, Color background) override {
    const Pixel color = Premultiplied(background.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer_.get(), Channel(color, 0), Channel(color, 1), Channel(color, 2), 255);
    // Clearing ignores the clip rectangle, so the one left by the last draw of the previous frame
    // does no harm.
    SDL_RenderClear(renderer_.get());
  }

  void DrawTriangles(const Texture* texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                     const Rect& clip) override {
    const auto* driverTexture = static_cast<const DriverTexture*>(texture);
    SDL_Texture* handle = texture ? driverTexture->Handle() : nullptr;
    // SDL takes a null texture to mean plain colour, so a texture that failed would otherwise show
    // as solid triangles.
    if (texture && !handle) return;
    // Backdrops, skies and plain panels hide what is below them: they are laid down without blending.
    const bool opaque =
        (!texture || driverTexture->IsOpaque()) &&
        std::ranges::all_of(vertices, [](const DeviceVertex& vertex) { return Channel(vertex.color, 3) == 255; });
    if (texture) {
      // SDL blends textured triangles by the texture's mode and plain ones by the renderer's draw
      // mode, so the two are tracked apart.
      driverTexture->Blend(!opaque);
    } else if (opaque != !blends_) {
      SDL_SetRenderDrawBlendMode(renderer_.get(), opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
      blends_ = !opaque;
    }
    const SDL_Rect area{int(clip.min.x), int(clip.min.y), int(clip.Size().x), int(clip.Size().y)};
    SDL_RenderSetClipRect(renderer_.get(), &area);
    constexpr int kStride = sizeof(DeviceVertex);
    // Needs at least one vertex. Position, colour and uv lie interleaved, so SDL gets the address
    // of each in the first vertex and the same stride for all three.
    const DeviceVertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer_.get(), handle, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          int(vertices.size()), indices.data(), int(indices.size()), sizeof(int));
  }

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  // True from the start, since `Open` sets the premultiplied mode on the renderer before it hands
  // out the display.
  bool blends_ = true;
};

class SoftwareDisplay final : public Display {
 public:
  explicit SoftwareDisplay(SDL_Window& window) : window_(window) {}

  RenderDevice& Device() override { return device_; }

  Vec2 Size() const override {
    // Asked for anew each time, because SDL replaces the window's surface when the window is
    // resized. Without a surface the size is zero, which the window's loop ignores.
    const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    return surface ? Vec2(surface->w, surface->h) : Vec2();
  }

  void Present() override {
    const SurfacePtr frame = SurfaceOver(device_.Frame());
    // A plain copy; with blending, translucent pixels would mix with what the surface still holds
    // from the last frame.
    SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(frame.get(), nullptr, SDL_GetWindowSurface(&window_), nullptr);
    SDL_UpdateWindowSurface(&window_);
  }

 private:
  SDL_Window& window_;
  SoftwareDevice device_;
};

}  // namespace

std::unique_ptr<Display> Display::Open(SDL_Window& window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    auto display = std::make_unique<DriverDisplay>(renderer);
    // Setting the mode fails when the driver lacks custom blending. The display then goes out of
    // scope and destroys its renderer, which must be gone before the software path uses the
    // window's surface.
    if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0) return display;
  }
  Log::Info("no graphics driver to draw with: drawing in software");
  return std::make_unique<SoftwareDisplay>(window);
}

}  // namespace engine
