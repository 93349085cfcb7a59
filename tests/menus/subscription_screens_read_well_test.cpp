// The weekly subscription's screens in every language, at the narrowest, the design and the widest screens, in both
// presentations: the offer with its trial and with its plain price, the reward screen with the trial bonus, the pack
// list's entry and the isle popup's note of what a subscriber gets there. The battle's own offer and reward screen are
// looked at on the narrowest screen.
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/subscription/data_subcription.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class SubscriptionScreensReadWell : public ScreenCheck<> {
 protected:
  SubscriptionScreensReadWell() {
    Set({"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyIsRemoveAds=int:1", "keyNamePlayer=text:Mira"});
  }
};

TEST_P(SubscriptionScreensReadWell, TheOfferTheRewardAndThePackListsEntry) {
  // Past the store's daily look, so that the reward screen opens only for the purchase.
  Play("until FormMenu\nwait 5");
  Present();
  Play(R"(tap FormMenu/_OnClickPack
          until FormSelectPack
          wait 0.8
          clean
          tap FormSelectPack/_OnClickSub
          until UISubcription/_SubClick
          wait 0.6
          clean
          tap UISubcription/_SubClick
          until Store/confirm 2
          tap Store/confirm
          until FormGetRewardSub
          wait 1.2
          clean
          tap FormGetRewardSub/Close
          wait 0.8
          tap FormSelectPack/Close
          wait 0.8)");
  // Once the trial has been had, the offer asks its plain price.
  DataSubcription::instance->OnShowSubPack();
  Play("until UISubcription/_CloseClick\nwait 0.6\nclean\ntap UISubcription/_CloseClick\nwait 0.8");
  // The isle's popup tells a subscriber what the subscription gives there.
  FormApePlanet& isle = *MenuManager::Instance()->formApePlanet;
  isle.Open();
  Play("wait 0.6");
  isle._OnClickJoin();
  Play(
      "until PopupPlayApePlanet\nwait 0.6\nclean\ntap PopupPlayApePlanet/Close\nwait 0.8\ntap "
      "FormApePlanet/Close\nwait 0.8");

  if (GetParam().size != kNarrowest) return;
  Play("battle story level=1\nuntil melee 10");
  Present();
  DataSubcription::instance->OnShowSubPack();
  Play("until UISubcription/_CloseClick\nwait 0.6\nclean\ntap UISubcription/_CloseClick\nwait 0.8");
  DataSubcription::instance->OnGetGiftEveryday();
  Play("until FormGetRewardSub\nwait 0.6\nclean\ntap FormGetRewardSub/Close\nwait 0.8");
  CC_Interface::current->isForReview = false;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageSizeAndPresentation, SubscriptionScreensReadWell,
                         testing::ValuesIn(ScreenLooks(kEverySize, kBothPresentations)), ScreenLookName);

}  // namespace
}  // namespace brawlora
