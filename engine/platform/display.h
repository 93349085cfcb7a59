// Where a window's frames go: to the graphics driver when there is a fit one, else through the software device.
#pragma once

#include <memory>

#include "engine/draw/render/device.h"

struct SDL_Window;

namespace engine {

class Display {
 public:
  static std::unique_ptr<Display> Open(SDL_Window& window);
  virtual ~Display() = default;

  virtual RenderDevice& Device() = 0;
  /// In pixels, of which a dense display has more than the window has units.
  virtual Vec2 Size() const = 0;
  virtual void Present() = 0;
};

}  // namespace engine
