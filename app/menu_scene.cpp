#include "app/scenes.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/platform/cc_interface.h"

namespace brawlora {

void BuildMenuScene() {
  GameObject& services = GameObject::Create("Services");
  services.Add<CC_KeepObjects>();
  services.Add<CC_Interface>();

  GameObject::Create("Camera").Add<Camera>();
  Canvas::Create();
}

}  // namespace brawlora
