// The more-games list and its rotating icon on the main menu, against a server on loopback.
#include <fmt/core.h>

#include "engine/draw/screenshot.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "engine/ui/image.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "online/promotion/cc_push_more_games.h"
#include "online/services/remote_settings_service.h"
#include "tests/online/loopback_server.h"
#include "tests/support/play_test.h"
#include "tests/support/temp_folder.h"

namespace brawlora {
namespace {

using Lines = std::vector<std::string>;

constexpr char kThisGame[] = "org.example.brawlora";

// The values go in without XML escaping, so they must not hold characters such as "&" or "<".
std::string Entry(std::string_view link, std::string_view icon, std::string_view name) {
  return fmt::format("<app><link>{}</link><icon>{}</icon><name>{}</name></app>", link, icon, name);
}

class MoreGames : public PlayTest {
 protected:
  MoreGames() {
    options.set = {"keyTutorialInGame=int:1"};
    options.beforeStart = [this] {
      Settings::Set("applicationIdentifier", kThisGame);
      Settings::Set("more_games_url", server.Base());
      // Any picture serves as an icon.
      const TempFolder folder;
      // The picture goes through a file to become PNG bytes. The server keeps its own copy of
      // them, so the folder is needed only inside this lambda.
      Screenshot::Take().Save(folder.Path() / "icon.png");
      server.Answer("/icon.png", 200, ReadFile(folder.Path() / "icon.png").value_or(""));
    };
    server.Answer("/gone.png", 404, "Page not found");
  }

  // Call it before `Launch`: until the list has an answer of its own, the server replies to its
  // path with "{}".
  void Serve(const std::string& entries) {
    server.Answer(CC_PushMoreGames::kListPath, 200, "<moregames>" + entries + "</moregames>");
  }
  /// The menu, once the list has had time to arrive.
  CC_PushMoreGames& Launch() {
    Play("until FormMenu\nwait 2");
    return *CC_PushMoreGames::current;
  }
  std::string Icon(std::string_view path) const { return server.Base() + std::string(path); }
  static FormMenu& Menu() { return *MenuManager::Instance()->formMenu; }

  LoopbackServer server;
};

TEST_F(MoreGames, TheListLeavesThisGameOutAndAFailedOneChangesNothing) {
  Serve(Entry("https://store.example/app?id=org.example.brawlora", Icon("/icon.png"), "Us") +
        Entry("https://store.example/app?id=org.example.other", Icon("/icon.png"), "Other"));
  CC_PushMoreGames& promotion = Launch();
  EXPECT_EQ(promotion.lstNamegames, Lines{"Other"});
  EXPECT_EQ(promotion.linkApp, Lines{"https://store.example/app?id=org.example.other"});
  // Four replies that hold no complete list, then a well-formed one whose only entry is this game,
  // so that nothing is left once it is taken out. After each, the list read at launch must still
  // stand.
  for (const std::string& reply :
       Lines{"", "Page not found", "<moregames><app>", "{\"not\":\"xml\"}",
             "<moregames>" + Entry("market://details?id=org.example.brawlora", "", "") + "</moregames>"}) {
    // Handed over directly, without the server, so the result can be checked at once.
    promotion.ReadMoreGames(reply);
    EXPECT_EQ(promotion.lstNamegames, Lines{"Other"}) << reply;
  }
}

TEST_F(MoreGames, TheIconOnShowAndTheLinkOfAPressBelongToOneEntry) {
  Serve(Entry("https://store.example/app?id=org.example.other", Icon("/icon.png"), "Other"));
  CC_PushMoreGames& promotion = Launch();
  EXPECT_TRUE(Menu().objMoregames->IsActiveSelf());
  EXPECT_FALSE(Menu().imgIconMoregames->GetPicture().IsEmpty());
  EXPECT_EQ(promotion.urlIconMoreGames, Icon("/icon.png"));
  Play("tap FormMenu/_OnClickMoregames");
  // The press must open the link of the same entry whose icon is on show, not merely some link
  // from the list.
  EXPECT_EQ(Device().openedUrls, Lines{"https://store.example/app?id=org.example.other"});

  // Entries that may not be shown: a link that is no web or store address, an icon that is not on the web, and one
  // that never arrives. None of them takes the place of the entry on show, neither its link nor its icon.
  for (const auto& [link, icon] : {std::pair<std::string, std::string>{"javascript:alert(1)", Icon("/icon.png")},
                                   {"https://store.example/app?id=b", "file:///etc/passwd"},
                                   {"https://store.example/app?id=c", Icon("/gone.png")}}) {
    // The three lists run in parallel, one index to an entry, so they are replaced together and
    // keep the same length.
    promotion.linkApp = {link};
    promotion.linkIcon = {icon};
    promotion.lstNamegames = {"Bad"};
    // Long enough for the rotation to turn to the new entry and, in the last case, to ask for its
    // icon.
    Play("wait 6");
    EXPECT_EQ(promotion.urlMoregames, "https://store.example/app?id=org.example.other") << link;
    EXPECT_EQ(promotion.urlIconMoreGames, Icon("/icon.png")) << icon;
  }
  // Shows that the rotation did try the last entry. Without this, the checks above would also pass
  // if the icon never rotated at all.
  EXPECT_FALSE(server.Seen("/gone.png").empty());
}

TEST_F(MoreGames, WithNoListThereIsNoButton) {
  // A failed request leaves the list empty, and with no entry to show the button stays hidden.
  server.Answer(CC_PushMoreGames::kListPath, 500, "");
  const CC_PushMoreGames& promotion = Launch();
  EXPECT_TRUE(promotion.linkApp.empty());
  EXPECT_FALSE(Menu().objMoregames->IsActiveSelf());
}

TEST_F(MoreGames, TheRemoteSettingsNameThePromotedGame) {
  Serve(Entry("https://store.example/app?id=org.example.other", "https://cdn.example/other.png", "Other"));
  CC_PushMoreGames& promotion = Launch();
  RemoteSettings().Set("linkPushGame", "https://store.example/store/apps/details?id=org.example.other");
  RemoteSettings().Set("isPush", "true");
  RemoteSettings().Set("nameGamePush_And", "Other Game");
  // Nothing waits between this call and the checks, so the promotion has to take over the new
  // values while they are being published.
  RemoteSettings().Publish();
  // The package is the id in the link: "details?id=org.example.other" gives "org.example.other".
  EXPECT_EQ(promotion.packagePush, "org.example.other");
  EXPECT_TRUE(promotion.isPush);
  EXPECT_EQ(promotion.nameGame, "Other Game");
  EXPECT_FALSE(promotion.CheckDownloadedGame());
  // Marks the promoted game as downloaded. The mark is a 1 in the preferences under a key that
  // ends in the package name, so it belongs to that one game.
  promotion.OnDownloadedGame();
  EXPECT_TRUE(promotion.CheckDownloadedGame());
  EXPECT_EQ(Prefs().GetInt("pushDownloaded_org.example.other"), 1);

  // A later list fills in the promoted game's icon and name from its own entry.
  promotion.ReadMoreGames("<moregames>" +
                          Entry("https://store.example/app?id=org.example.other", "https://cdn.example/o.png", "O") +
                          "</moregames>");
  // Both values expected here are those of the list served at launch, "other.png" and "Other"; the
  // entry just read has "o.png" and "O". The name from the list also replaces "Other Game", which
  // the remote settings gave.
  EXPECT_EQ(promotion.linkIconPush, "https://cdn.example/other.png");
  EXPECT_EQ(promotion.nameGame, "Other");
}

}  // namespace
}  // namespace brawlora
