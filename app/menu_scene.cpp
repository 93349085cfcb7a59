#include "app/scenes.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"

namespace brawlora {

void BuildMenuScene() {
  GameObject::Create("Camera").Add<Camera>();
  Canvas::Create();
}

}  // namespace brawlora
