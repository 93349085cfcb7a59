// The three leaderboards against a server on loopback: what they show of a good list, how they bear a hostile reply,
// that a board asks once at a time and drops what comes back after it is gone, and the tower's top, which the stage
// board fills.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/localization/localize.h"
#include "menus/menu_manager.h"
#include "modes/tower/form_tower_mode.h"
#include "online/leaderboards/form_leaderboard.h"
#include "online/leaderboards/form_leaderboard_ape.h"
#include "online/leaderboards/form_leaderboard_power_mode.h"
#include "online/leaderboards/net_controller.h"
#include "tests/online/loopback_server.h"
#include "tests/support/play_test.h"
#include "tests/support/temp_folder.h"

namespace brawlora {
namespace {

constexpr const char* kPvpPath = "/brawlora/api/user/getleaderboard.php";
constexpr const char* kApePath = "/brawlora/api/user/getleaderboardApeMode.php";
constexpr const char* kStagePath = "/brawlora/api/user/getleaderboardStage.php";

/// Two players with a score on every board.
constexpr const char* kGoodList =
    R"({"data":[{"Id":"a","Name":"Orla","IdNational":3,"PvpPoint":900,"RaidScore":5000,"StagePowerChallenge":12},)"
    R"({"Id":"b","Name":"Tamsin","IdNational":7,"PvpPoint":800,"RaidScore":4000,"StagePowerChallenge":9}]})";

struct Board {
  const char* screen;
  const char* path;
  LeaderboardBase* (*get)();
};

const Board kBoards[] = {
    {"FormLeaderboard", kPvpPath,
     [] { return static_cast<LeaderboardBase*>(MenuManager::Instance()->formLeaderboard.Get()); }},
    {"FormLeaderboardApe", kApePath,
     [] { return static_cast<LeaderboardBase*>(MenuManager::Instance()->formLeaderboardApe.Get()); }},
    {"FormLeaderboardPowerMode", kStagePath,
     [] { return static_cast<LeaderboardBase*>(MenuManager::Instance()->formLeaderboardPowerMode.Get()); }},
};

class Leaderboards : public PlayTest {
 protected:
  Leaderboards() {
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"};
    options.engine.settingsFile =
        folder.Write("settings.json", fmt::format(R"({{"leaderboard_url":"{}"}})", server.Base()));
  }
  void SetUp() override { Play("until FormMenu\nwait 1.5"); }

  static MenuManager& Menu() { return *MenuManager::Instance(); }

  /// Opens the board as its mode screen would: the tower's screen loads its board before it is shown.
  void OpenBoard(const Board& board) {
    Play(fmt::format("open {}\nwait 0.4", board.screen));
    if (board.get() == Menu().formLeaderboardPowerMode.Get()) board.get()->OnGetLeaderboard();
  }
  void AwaitReply(LeaderboardBase& board) {
    ASSERT_TRUE(Game().WaitUntil([&] { return !board.IsRequesting(); }, 10)) << "no answer was handled";
    Play("wait 0.1");
  }

  Json Screen() { return Play("screen"); }
  bool Shows(const std::string& text) {
    const Json screen = Screen();
    return std::ranges::any_of(screen["texts"].Items(), [&](const Json& shown) { return shown.AsString() == text; });
  }
  bool CanReconnect(const Board& board) {
    const Json screen = Screen();
    const std::string button = std::string(board.screen) + "/_OnClickReconnect";
    return std::ranges::any_of(screen["buttons"].Items(), [&](const Json& name) { return name.AsString() == button; });
  }

  LoopbackServer server;
  TempFolder folder;
};

// The replies of a server that is broken, slow or hostile. Those that are no list leave a board with its reconnect
// panel; the others with the rows that could be read.
struct Hostile {
  const char* name;
  int status;
  std::string body;
  /// -1: the reply fails.
  int rows;
  bool silent = false;
};

std::string DeepNesting() { return R"({"data":)" + std::string(200000, '['); }
std::string TenMegabytes() {
  std::string body = R"({"data":[)";
  const std::string row = R"({"Name":"Filler","IdNational":1,"PvpPoint":1,"RaidScore":1,"StagePowerChallenge":1},)";
  while (body.size() < (10u << 20)) body += row;
  body.back() = ']';
  return body + "}";
}

const std::vector<Hostile>& HostileReplies() {
  static const std::vector<Hostile> replies = {
      {"Empty", 200, "", -1},
      {"CutOff", 200, R"({"data":[{"Name":"Cut","PvpPoint":5)", -1},
      {"NotJson", 200, "<html><body>no data here</body></html>", -1},
      {"NoList", 200, R"({"code":404,"msg":"gone"})", -1},
      {"ListOfNothing", 200, R"({"data":"rows"})", 0},
      {"WrongTypes", 200,
       R"({"data":[7,null,"x",[],{"Name":{"a":1},"IdNational":"abc","PvpPoint":"12","RaidScore":"12",)"
       R"("StagePowerChallenge":"12","CharStrongest":[1]},{"Name":"Nul","PvpPoint":"NULL","RaidScore":"NULL",)"
       R"("StagePowerChallenge":"NULL"}]})",
       1},
      {"HugeNumbers", 200,
       R"({"data":[{"Name":"Big","IdNational":1e300,"PvpPoint":1e308,"RaidScore":1e308,"StagePowerChallenge":1e308,)"
       R"("CharStrongest":"99999999999999999999"},{"Name":"Neg","IdNational":-1e300,"PvpPoint":-1e308,)"
       R"("RaidScore":-1e308,"StagePowerChallenge":-1e308}]})",
       1},
      {"DeepNesting", 200, DeepNesting(), -1},
      {"TenMegabytes", 200, TenMegabytes(), -1},
      {"Status500", 500, kGoodList, -1},
      {"NoAnswer", 200, kGoodList, -1, true},
  };
  return replies;
}

class HostileReply : public Leaderboards, public testing::WithParamInterface<Hostile> {};

TEST_P(HostileReply, LeavesNoBoardStuckAndTheReconnectPanelAsksAgain) {
  const Hostile& reply = GetParam();
  // Five seconds of silence would make the test slow; one shows the same.
  if (reply.silent) NetController::instance->timeOut = 1;
  for (const Board& board : kBoards) {
    SCOPED_TRACE(board.screen);
    server.Answer(board.path, reply.status, reply.body);
    if (reply.silent) server.Hold(board.path);
    OpenBoard(board);
    AwaitReply(*board.get());
    EXPECT_FALSE(Shows(Localize(Key::Loading)));
    server.Release(board.path);
    if (reply.rows >= 0) {
      EXPECT_EQ(std::ssize(board.get()->Entries()), reply.rows);
      EXPECT_FALSE(CanReconnect(board));
    } else {
      ASSERT_TRUE(CanReconnect(board));
      server.Answer(board.path, 200, kGoodList);
      Play(fmt::format("tap {}/_OnClickReconnect", board.screen));
      AwaitReply(*board.get());
      EXPECT_EQ(board.get()->Entries().size(), 2u);
      EXPECT_FALSE(CanReconnect(board));
      EXPECT_TRUE(Shows("Tamsin"));
    }
    Play(fmt::format("tap {}/Close\nwait 0.8", board.screen));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, HostileReply, testing::ValuesIn(HostileReplies()),
                         [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

TEST_F(Leaderboards, RowsWithoutAScoreAreSkippedAndOthersAreRankedAsShown) {
  server.Answer(kApePath, 200,
                R"({"data":[{"Name":"Zero","RaidScore":0},{"Name":"Orla","IdNational":3,"RaidScore":"5000"},)"
                R"({"Name":"Far","IdNational":99,"RaidScore":400},{"Name":"Below","IdNational":-3,"RaidScore":300},)"
                R"({"Name":"<b>Ev\"il</b>","IdNational":5,"RaidScore":20}]})");
  FormLeaderboardApe& board = *Menu().formLeaderboardApe;
  Play("open FormLeaderboardApe");
  AwaitReply(board);

  const std::vector<LeaderboardEntry>& rows = board.Entries();
  ASSERT_EQ(rows.size(), 4u);
  // The second row of the list is ranked first, and wears the second place's look, which goes by the list.
  std::vector<int> positions, nations;
  for (const LeaderboardEntry& row : rows) {
    positions.push_back(row.position);
    nations.push_back(row.idNational);
  }
  EXPECT_EQ(positions, (std::vector<int>{2, 3, 4, 5}));
  // A nation outside the table is nation 0.
  EXPECT_EQ(nations, (std::vector<int>{3, 0, 0, 5}));
  // Another player's name is text, not markup, and loses its quotes.
  EXPECT_TRUE(Shows("<b>Evil</b>"));
  EXPECT_TRUE(Shows("5.0K"));
  Play("clean");
}

TEST_F(Leaderboards, ABoardAsksOnceAtATimeAndThePvpBoardAsksAgainAfterBeingHidden) {
  server.Hold(kApePath);
  FormLeaderboardApe& ape = *Menu().formLeaderboardApe;
  ape.OnGetLeaderboard();
  ape.isLoaded = false;  // even a board that would ask again waits for the answer on its way
  ape.OnGetLeaderboard();
  Play("open FormLeaderboardApe\nwait 0.5");
  EXPECT_EQ(server.Seen(kApePath).size(), 1u);
  server.Release(kApePath);
  AwaitReply(ape);
  Play("tap FormLeaderboardApe/Close\nwait 0.8");

  server.Answer(kPvpPath, 200, kGoodList);
  server.Hold(kPvpPath);
  FormLeaderboard& pvp = *Menu().formLeaderboard;
  Play("open FormLeaderboard\nwait 0.3");
  pvp.Open();
  Play("wait 0.3");
  EXPECT_EQ(server.Seen(kPvpPath).size(), 1u);
  // Hidden before the answer: the answer is not taken, and the next opening asks again.
  Play("tap FormLeaderboard/Close\nwait 0.8");
  server.Release(kPvpPath);
  Play("wait 0.5");
  EXPECT_FALSE(pvp.isLoaded);
  EXPECT_TRUE(pvp.Entries().empty());
  Play("open FormLeaderboard");
  AwaitReply(pvp);
  EXPECT_EQ(server.Seen(kPvpPath).size(), 2u);
  EXPECT_EQ(pvp.Entries().size(), 2u);
}

TEST_F(Leaderboards, AnAnswerForABoardThatIsGoneIsDropped) {
  server.Answer(kApePath, 200, kGoodList);
  server.Hold(kApePath);
  Menu().formLeaderboardApe->OnGetLeaderboard();
  Play("wait 0.2");
  // The request runs on the long-lived localisation object, which outlives the board.
  Menu().formLeaderboardApe->Owner().Destroy();
  Play("wait 0.2");
  server.Release(kApePath);
  Play("wait 1");
  EXPECT_EQ(server.Seen(kApePath).size(), 1u);
  EXPECT_EQ(Menu().formLeaderboardApe.Get(), nullptr);
}

TEST_F(Leaderboards, ThePvpHeaderShowsTheLobbysRankOrBeyondAndADashAfterAReconnect) {
  FormLeaderboard& board = *Menu().formLeaderboard;
  server.Answer(kPvpPath, 500, "");
  Play("open FormLeaderboard");
  AwaitReply(board);
  EXPECT_TRUE(Shows(">1000"));
  Play("tap FormLeaderboard/_OnClickReconnect");
  AwaitReply(board);
  EXPECT_TRUE(Shows("-"));
  Play("tap FormLeaderboard/Close\nwait 0.8");
  board.yourRank = 7;
  Play("open FormLeaderboard");
  AwaitReply(board);
  EXPECT_TRUE(Shows("7"));
}

TEST_F(Leaderboards, TheStageBoardNamesTheLeadersHeroOnlyByItsNumber) {
  struct Case {
    const char* charStrongest;
    std::vector<HeroID> heard;
  };
  const Case cases[] = {{R"("12")", {12}}, {R"("")", {}}, {R"("1a")", {}}, {"12", {12}}, {R"("99999999999")", {}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.charStrongest);
    // A fresh board each time, with the tower's labels lent to it.
    GameObject& canvas = *Menu().formLeaderboardPowerMode->Owner().Parent();
    FormLeaderboardPowerMode& board = CreateForm<FormLeaderboardPowerMode>(canvas);
    Label& name = GameObject::Create("Name").Add<Label>("", TextStyle{});
    Label& stage = GameObject::Create("Stage").Add<Label>("", TextStyle{});
    board.txtName = name;
    board.txtStage = stage;
    std::vector<HeroID> heard;
    board.leaderHeroFound.Connect(board, [&](HeroID hero) { heard.push_back(hero); });
    server.Answer(kStagePath, 200,
                  fmt::format(R"({{"data":[{{"Name":"Tor","StagePowerChallenge":"41.7","CharStrongest":{}}}]}})",
                              test.charStrongest));
    server.Hold(kStagePath);
    board.OnGetLeaderboard();
    Play("wait 0.2");
    EXPECT_EQ(name.Text(), "-");
    server.Release(kStagePath);
    AwaitReply(board);
    EXPECT_EQ(name.Text(), "Tor");
    EXPECT_EQ(stage.Text(), "41");
    EXPECT_EQ(heard, test.heard);
    board.Owner().Destroy();
  }
}

class TowerTop : public Leaderboards {
 protected:
  // A named player, for whom the tower's screen asks the board as it opens.
  TowerTop() { options.set.push_back("keyNamePlayer=text:Mira"); }
  bool ShowsTheLeadersHero() {
    const FighterFigure* figure = Menu().formTowerMode->Owner().GetInChildren<FighterFigure>();
    return figure && figure->Owner().IsActiveInScene();
  }
};

TEST_F(TowerTop, SaysWhyItIsEmptyUntilTheBoardNamesALeaderThenShowsTheLeaderAndTheirHero) {
  const std::string whyEmpty = Localize(Caption{"tower.noLeader"});
  server.Answer(kStagePath, 500, "");
  FormLeaderboardPowerMode& board = *Menu().formLeaderboardPowerMode;
  Play("open FormTowerMode\nwait 0.6");
  AwaitReply(board);
  EXPECT_TRUE(Shows(whyEmpty));
  EXPECT_FALSE(Shows("-"));
  EXPECT_FALSE(ShowsTheLeadersHero());

  server.Answer(kStagePath, 200, R"({"data":[{"Name":"Orla","StagePowerChallenge":57,"CharStrongest":"3"}]})");
  board.OnGetLeaderboard();
  AwaitReply(board);
  EXPECT_TRUE(Shows("Orla"));
  EXPECT_TRUE(Shows("57"));
  EXPECT_FALSE(Shows(whyEmpty));
  EXPECT_TRUE(ShowsTheLeadersHero());
  Play("clean");
}

}  // namespace
}  // namespace brawlora
