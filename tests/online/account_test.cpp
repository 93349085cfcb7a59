// The account screen and the holder of the sync record, in the menu against a server that answers as told: the cover
// goes however a request ends, a download reaches the one holder, and the device's record is made when it has none.
#include <fmt/core.h>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "engine/ui/canvas.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "online/net/event_manager.h"
#include "online/sync/form_account.h"
#include "online/sync/user_save_load.h"
#include "tests/online/loopback_server.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

using namespace QLNetWork;

constexpr const char* kStatus = "/api/get_sync_status.jsp";
constexpr const char* kSave = "/api/save_user_data.jsp";
constexpr const char* kGet = "/api/get_user_data.jsp";

class Account : public PlayTest {
 protected:
  Account() { options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}; }

  /// The screen over the menu, with the sync pointed at `server`.
  FormAccount& Open(const std::string& remoteApi) {
    Play("until FormMenu\nwait 1.5");
    Settings::Set("remote_api_url", remoteApi);
    FormAccount& form = CreateForm<FormAccount>(*MenuManager::Instance()->formMenu->Owner().Parent());
    form.Open();
    Play("wait 0.5");
    return form;
  }
  static bool Covered(const FormAccount& form) { return form.objLoading->IsActiveSelf(); }
  static bool Choosing(const FormAccount& form) { return form.objPopupNotify->IsActiveSelf(); }
};

TEST_F(Account, TheCoverGoesHoweverTheRequestEnds) {
  struct Row {
    const char* choice;
    const char* path;
    int status;
    const char* body;
    bool stillChoosing;
  };
  const Row rows[] = {
      {"_OnClickChooseServer", kGet, 200, "", true},
      {"_OnClickChooseServer", kGet, 200, R"({"code":200,"data":[1]})", true},
      {"_OnClickChooseServer", kGet, 500, R"({"code":500,"data":{}})", true},
      {"_OnClickChooseServer", kGet, 200, R"({"code":200,"data":{"player_id":"p9","attrs":{"coin":77}}})", false},
      {"_OnClickChooseLocal", kStatus, 500, "", true},
      {"_OnClickChooseLocal", kStatus, 200, R"({"code":"two hundred"})", true},
      {"_OnClickChooseLocal", kSave, 403, R"({"code":403,"msg":"bad checksum"})", true},
      {"_OnClickChooseLocal", kSave, 200, R"({"code":200,"data":{"new_sync_hash":"h2"}})", false},
  };
  LoopbackServer server;
  FormAccount& form = Open(server.Base());
  for (const Row& row : rows) {
    const std::string label = fmt::format("{} {} {}", row.choice, row.status, row.body);
    server.Answer(kStatus, 200, R"({"code":404})");
    server.Answer(row.path, row.status, row.body);
    // Held, so that the cover is seen while the request waits: a loopback answer can end it within the tap.
    server.Hold(row.path);
    form.Open();
    Play(std::string("tap FormAccount/") + row.choice);
    EXPECT_TRUE(Covered(form)) << label;
    server.Release(row.path);
    ASSERT_TRUE(Game().WaitUntil([&form] { return !Covered(form); }, 7)) << label;
    EXPECT_EQ(Choosing(form), row.stillChoosing) << label;
  }
  EXPECT_EQ(UserDataManager::user().attrs["coin"], 77);
  EXPECT_EQ(UserSaveLoad::instance->userData.player_id, "p9");
  EXPECT_EQ(PlainPrefs().GetString(EventManager::keySyncHash), "h2");

  // No server at all.
  Settings::Set("remote_api_url", "http://127.0.0.1:1");
  for (const char* choice : {"_OnClickChooseServer", "_OnClickChooseLocal"}) {
    form.Open();
    Play(std::string("tap FormAccount/") + choice);
    ASSERT_TRUE(Game().WaitUntil([&form] { return !Covered(form); }, 7)) << choice;
  }
}

TEST_F(Account, TheExistenceCheckLetsThePlayerChooseOrUploadsTheDevicesRecord) {
  LoopbackServer server;
  server.Answer(kStatus, 200, R"({"code":404})");
  FormAccount& form = Open(server.Base());
  form.objPopupNotify->SetActive(false);
  EventManager::onCheckUserExists().Emit(false, false);
  EXPECT_FALSE(Choosing(form));
  EventManager::onCheckUserExists().Emit(true, true);
  EXPECT_TRUE(Choosing(form));
  EXPECT_TRUE(server.Seen(kSave).empty());

  // None on the server: the device's record goes up, made and stored first since the device has none either.
  PlainPrefs().DeleteKey(UserDataManager::userdataKey);
  EventManager::onCheckUserExists().Emit(true, false);
  Play("wait 1");
  ASSERT_EQ(server.Seen(kSave).size(), 1u);
  EXPECT_TRUE(PlainPrefs().HasKey(UserDataManager::userdataKey));
  EXPECT_NE(server.Seen(kSave)[0].body.find(R"("coin":5000)"), std::string::npos);
}

TEST_F(Account, ASecondHolderGivesWayAndOnlyTheFirstHearsADownload) {
  Play("until FormMenu\nwait 1.5");
  UserSaveLoad* first = UserSaveLoad::instance.Get();
  ASSERT_TRUE(first);
  UserSaveLoad& second = GameObject::Create("UserSaveLoad").Add<UserSaveLoad>();
  UserDataManager::user(User{.player_id = "fresh"});
  EventManager::CallbackGetUser().Emit();
  EXPECT_EQ(first->userData.player_id, "fresh");
  EXPECT_EQ(second.userData.player_id, "");
  Play("wait 0.1");
  EXPECT_EQ(UserSaveLoad::instance.Get(), first);

  // The menu entered again keeps the same holder.
  const Ref<FormMenu> oldMenu = MenuManager::Instance()->formMenu;
  oldMenu->LoadAsync("Menu", 0);
  ASSERT_TRUE(Game().WaitUntil([&oldMenu] { return !oldMenu; }, 5));
  Play("until FormMenu 10\nwait 1.5");
  EXPECT_EQ(Scene::FindAll<UserSaveLoad>().size(), 1u);
  EXPECT_EQ(UserSaveLoad::instance.Get(), first);
}

}  // namespace
}  // namespace brawlora
