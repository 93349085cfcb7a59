/*
 * Runs the like button's controller once with the stored "liked" value at 0 and once at 1, and
 * checks that the label and the button's pressable state follow it.
 */
#include "menus/system/ads_controller.h"

#include "engine/services/store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class LikeButton : public PlayTest {};

TEST_F(LikeButton, TakesAPressUntilThePageHasBeenLiked) {
  for (const auto& [liked, text, pressable] : {std::tuple{0, "LIKE", true}, {1, "Claimed", false}}) {
    Game();
    PlainPrefs().SetInt("liked", liked);
    GameObject& owner = GameObject::Create("like");
    // Built inactive, so that the label is already assigned when the owner is activated below.
    owner.SetActive(false);
    View("holder").Children({View("icon"), View("button").OnClick({"like", [] {}})}).AttachTo(owner);
    AdsController& controller = owner.Add<AdsController>();
    controller.txt_likePage = ui::Text("", {}).AttachTo(owner).Get<Label>();
    owner.SetActive(true);
    EXPECT_EQ(controller.txt_likePage->Text(), text);
    EXPECT_EQ(owner.Find("button")->Get<Button>()->interactable, pressable);
    owner.Destroy();
  }
}

}  // namespace
}  // namespace brawlora
