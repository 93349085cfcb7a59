// The gift-code and account screens in every language at the narrowest and the widest screens, in each of their
// states, with nothing cut off, outside its box, missing or overlapping.
#include "engine/scene/game_object.h"
#include "engine/services/device.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "online/gift_codes/form_gift_code.h"
#include "online/sync/form_account.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class SyncScreensReadWell : public ScreenCheck<> {
 protected:
  SyncScreensReadWell() { Set({"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}); }
};

TEST_P(SyncScreensReadWell, InEveryState) {
  Play("until FormMenu\nwait 1.5");
  FormGiftCode& gift = *MenuManager::Instance()->formGiftCode;
  gift.Open();
  Play("wait 0.6\nclean\ntap FormGiftCode/inputField\ntype SPRING2027\nclean");
  // The longer of the two warnings.
  Device().networkReachable = false;
  Play("tap FormGiftCode/_OnClickSendGiftCode\nclean\ntap FormGiftCode/Close\nwait 0.6");
  Device().networkReachable = true;

  FormAccount& account = CreateForm<FormAccount>(*MenuManager::Instance()->formMenu->Owner().Parent());
  account.Open();
  Play("wait 0.6\nclean");
  account.objLoading->SetActive(true);
  Play("wait 0.1\nclean");
  account.OnSaveUserData();
  Play("wait 0.1\nclean");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, SyncScreensReadWell,
                         testing::ValuesIn(ScreenLooks({kNarrowest, kWidest})), ScreenLookName);

}  // namespace
}  // namespace brawlora
