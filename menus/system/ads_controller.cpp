/*
 * Reads the stored "liked" flag and dresses the label and button to match.
 */
#include "menus/system/ads_controller.h"

#include "engine/core/ascii.h"
#include "engine/scene/scene.h"
#include "engine/services/store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace brawlora {
namespace {

constexpr char kLikedKey[] = "liked";

}  // namespace

void AdsController::OnEnable() {
  if (!EqualsIgnoringCase(Scene::Name(), "Menu")) return;
  // Only a stored 1 counts as liked.
  const bool liked = PlainPrefs().GetInt(kLikedKey) == 1;
  if (txt_likePage) txt_likePage->SetText(liked ? "Claimed" : "LIKE");
  // The button is the second child of the object's first child.
  const auto& children = Owner().Children();
  // Each level is checked before it is used, so an object with fewer children still gets its label
  // and just has no button switched.
  if (!children.empty()) {
    const auto& inner = children.front()->Children();
    if (inner.size() > 1) {
      if (Button* button = inner[1]->Get<Button>()) button->interactable = !liked;
    }
  }
}

}  // namespace brawlora
