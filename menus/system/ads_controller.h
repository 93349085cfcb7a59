// The state of the button that asks the player to like the game's page: "Claimed" once that has been done, and then
// it no longer takes a press. It looks whenever its object is enabled in the menu scene.
#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace brawlora {

class AdsController : public Component {
 public:
  Ref<Label> txt_likePage;

 private:
  void OnEnable() override;
};

}  // namespace brawlora
