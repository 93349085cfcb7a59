// The gift-code and account screens in every language at the narrowest and the widest screens, in each of their
// states, with nothing cut off, outside its box, missing or overlapping.
#include <fmt/core.h>

#include "engine/scene/game_object.h"
#include "engine/services/device.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "online/gift_codes/form_gift_code.h"
#include "online/sync/form_account.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

struct Look {
  int language;
  Vec2 size;
};

class SyncScreensReadWell : public PlayTest, public testing::WithParamInterface<Look> {
 protected:
  SyncScreensReadWell() {
    options.engine.screenSize = GetParam().size;
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1",
                   fmt::format("keyLanguage=int:{}", GetParam().language)};
  }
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

std::string Name(const testing::TestParamInfo<Look>& info) {
  constexpr const char* kNames[] = {"English", "Vietnamese", "Japanese", "Portuguese", "Spanish"};
  return fmt::format("{}_{}x{}", kNames[info.param.language], int(info.param.size.x), int(info.param.size.y));
}

std::vector<Look> Looks() {
  constexpr int kLanguages = 5;
  std::vector<Look> looks;
  for (int language = 0; language < kLanguages; ++language) {
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{2340, 1080}}) looks.push_back({language, size});
  }
  return looks;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, SyncScreensReadWell, testing::ValuesIn(Looks()), Name);

}  // namespace
}  // namespace brawlora
