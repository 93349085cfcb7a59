// The gift-code screen against the local server and against a server that answers as told, by touches where a player
// would tap.
#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "foundation/core/utils.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "online/gift_codes/form_gift_code.h"
#include "online/gift_codes/load_gift_code.h"
#include "tests/online/loopback_server.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

constexpr const char* kRedeem = "/api/giftcode/redeem.jsp";

// Options are set before the first Game() or Play(). A test then either turns on `options.server`
// or passes its own LoopbackServer to OpenAgainst.
class GiftCodeScreen : public PlayTest {
 protected:
  GiftCodeScreen() {
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "levelStoryMax_=int:20",
                   "keyIsPlayedChallenge=int:1", "keyResetDay=int:4"};
  }

  static MenuManager& Menu() { return *MenuManager::Instance(); }
  static FormGiftCode& Form() { return *Menu().formGiftCode; }
  // Matches a label's whole text, not a part of it, on a screen read afresh at each call.
  bool Shows(const std::string& text) {
    const Json screen = Play("screen");
    return std::ranges::count(screen["texts"].Items(), Json(text)) > 0;
  }
  // Empty while the label is hidden, even if it still holds an old text, so a test can wait for a
  // warning to appear and later see that it has gone.
  std::string Warning() { return Form().txtWarning->Owner().IsActiveInScene() ? Form().txtWarning->Text() : ""; }

  /// From the main menu through the settings to the gift-code screen.
  void OpenByTouches() {
    Play(R"(until FormMenu
            wait 1.5
            tap FormMenu/_OnClickSetting
            until FormSetting/_OnClickGiftCode 10
            tap FormSetting/_OnClickGiftCode
            until FormGiftCode/_OnClickSendGiftCode)");
  }
  // The code becomes part of a script line, so it must not contain a line break; a blank inside it
  // is passed on.
  void TypeAndSend(const std::string& code) {
    Play("tap FormGiftCode/inputField\ntype " + code + "\ntap FormGiftCode/_OnClickSendGiftCode");
  }
  /// A game whose gift codes go to `server`, with the gift-code screen open.
  void OpenAgainst(const LoopbackServer& server) {
    Game();
    // Both the address and the switch are set before the touches, so they are in place when the
    // settings screen opens and when a code is sent.
    Settings::Set("gift_code_url", server.Base());
    CC_Interface::current->turnOnGiftcode = true;
    OpenByTouches();
  }
  // Doubled braces are fmt's way to write one. Redeemed(700, 0, 0, 0) gives a reply with
  // REWARD_COIN 700 and the other amounts 0, except REWARD_SKILL, which is fixed at 9.
  static std::string Redeemed(int coin, int gem, int soulType, int soulValue) {
    return fmt::format(
        R"({{"code":200,"desc":"ok","data":{{"code":"X","note":"","attrs":{{"REWARD_COIN":{},"REWARD_GEM":{},"REWARD_SKILL":9,"REWARD_SOULTYPE":{},"REWARD_SOULVALUE":{}}}}}}})",
        coin, gem, soulType, soulValue);
  }
};

TEST_F(GiftCodeScreen, ACodeIsRedeemedOnceByTouchesAndTheCoinsShowOnTheMenu) {
  // Has to come before Game() on the next line.
  options.server = true;
  const int before = Game().Do("get Coins")["value"].AsInt(50);
  OpenByTouches();
  // The blank is a slip: the code is sent without it.
  TypeAndSend("WEL COME");
  Play("until PopupGetCoin 10");
  EXPECT_EQ(VariableSystem::Coins.Get(), before + 5000);
  Play("wait 0.4");
  EXPECT_TRUE(Shows("+5.000"));

  // Opened again, with an empty entry, and refused: the server has granted it to this player already.
  Object listener;
  // The player sees the same warning for a used code as for an unknown one, so only the logged 409
  // tells them apart. The flag is or-ed, so later log lines cannot clear it.
  bool refusedAsRedeemed = false;
  Log::Written().Connect(listener,
                         [&](Log::Level, std::string_view line) { refusedAsRedeemed |= line == "code: 409"; });
  Play(R"(wait 3
          tap FormGiftCode/Close
          tap FormSetting/_OnClickGiftCode
          until FormGiftCode/_OnClickSendGiftCode)");
  TypeAndSend("WELCOME");
  ASSERT_TRUE(Game().WaitUntil([this] { return !Warning().empty(); }, 10));
  EXPECT_EQ(Warning(), Localize(Key::CodeInvailNotFound));
  EXPECT_TRUE(refusedAsRedeemed);
  EXPECT_EQ(VariableSystem::Coins.Get(), before + 5000);

  Play("tap FormGiftCode/Close\ntap FormSetting/Close\nwait 1");
  EXPECT_EQ(Menu().formMenu->txtCoin->Text(), Utils::formatStringWithDot(before + 5000));
}

TEST_F(GiftCodeScreen, TheRewardIsGrantedWhenTheScreenHasClosedOrGoneBeforeTheAnswer) {
  LoopbackServer server;
  server.Answer(kRedeem, 200, Redeemed(700, 0, 0, 0));
  OpenAgainst(server);
  const int before = VariableSystem::Coins;
  Play("tap FormGiftCode/inputField\ntype GONE");
  // Called directly instead of by touches, so no tick runs between sending and closing and the
  // answer can only arrive afterwards.
  Form()._OnClickSendGiftCode();
  Form().Close();
  Play("wait 1");
  EXPECT_EQ(VariableSystem::Coins.Get(), before + 700);

  Form().Open();
  Form().inputField->SetText("GONE2");
  Form()._OnClickSendGiftCode();
  // Goes further than Close: the screen's object itself is destroyed with the request under way.
  // Form() must not be used after this, so only the stored coins are read.
  Form().Owner().Destroy();
  Play("wait 1");
  // Two grants of 700, as the server gives the same reply to both codes.
  EXPECT_EQ(VariableSystem::Coins.Get(), before + 1400);
}

TEST_F(GiftCodeScreen, OnlyWhatIsGivenIsGrantedAndShown) {
  // The first four numbers are what the server sends, the last four what must come of them.
  // `soulTier` counts from 0, with -1 for no souls: in {0, 50, 3, 20, 0, 50, 2, 20} the 50 gems go
  // to CoinPvp, and kind 3 adds 20 souls to tier 2.
  struct Row {
    int coin, gem, soulType, soulValue;
    int coinsAdded, pvpAdded, soulTier, soulsAdded;
  };
  // Soul kinds on the wire count from 1, and only kinds 1 to 10 with a count above 0 exist.
  const Row rows[] = {
      {0, 50, 3, 20, 0, 50, 2, 20}, {1200, 0, 1, 7, 1200, 0, 0, 7}, {0, 0, 10, 1, 0, 0, 9, 1},
      {-5, -9, 0, 0, 0, 0, -1, 0},  {10, 0, 11, 5, 10, 0, -1, 0},   {0, 0, 3, 0, 0, 0, -1, 0},
      {0, 0, 3, -4, 0, 0, -1, 0},   {0, 0, -2, 6, 0, 0, -1, 0},
  };
  Play("until FormMenu\nwait 1.5");
  for (const Row& row : rows) {
    const std::string label = fmt::format("{} {} {} {}", row.coin, row.gem, row.soulType, row.soulValue);
    // Read anew for each row, because the grants of earlier rows stay in the player's totals.
    const int coins = VariableSystem::Coins, pvp = VariableSystem::CoinPvp;
    std::array<int, kSoulTierCount> souls{};
    for (int tier = 0; tier < kSoulTierCount; ++tier) souls[tier] = VariableSystem::GetCountSouls(SoulsID(tier));

    FormGiftCode::OnAddGift(row.coin, row.gem, row.soulType, row.soulValue);
    EXPECT_EQ(VariableSystem::Coins - coins, row.coinsAdded) << label;
    EXPECT_EQ(VariableSystem::CoinPvp - pvp, row.pvpAdded) << label;
    // Goes through all the tiers, so souls added to a wrong one fail as well as souls left out.
    for (int tier = 0; tier < kSoulTierCount; ++tier) {
      EXPECT_EQ(VariableSystem::GetCountSouls(SoulsID(tier)) - souls[tier], tier == row.soulTier ? row.soulsAdded : 0)
          << label << " tier " << tier;
    }
    // The popup shows a row for each grant and none for the rest.
    Play("wait 0.4");
    EXPECT_TRUE(Menu().formPopupGetMoreGift->isOpened) << label;
    // Shows() knows only the text, not which reward it belongs to. In a new row, an amount that is
    // granted must therefore differ from one that is not, or the check for absence would find the
    // other's label.
    EXPECT_EQ(Shows("+" + Utils::formatStringWithDot(row.coin)), row.coinsAdded > 0) << label;
    EXPECT_EQ(Shows("+" + Utils::formatStringWithDot(row.gem)), row.pvpAdded > 0) << label;
    EXPECT_EQ(Shows("+" + std::to_string(row.soulValue)), row.soulTier >= 0) << label;
    if (row.soulTier >= 0) {
      EXPECT_FALSE(Menu().formPopupGetMoreGift->SoulShown().IsEmpty()) << label;
    }
    // Gives the popup time to go, so its texts are not taken for the next row's.
    Play("wait 3");
  }
  // Amounts at the edge of a whole number neither wrap nor stop the reading.
  VariableSystem::Coins = 2'000'000'000;
  // The sum, 4,000,000,000, is above the largest int, 2,147,483,647; wrapped to 32 bits it would
  // be -294,967,296. Only the sign is checked, not the exact total.
  FormGiftCode::OnAddGift(2'000'000'000, 0, 0, 0);
  EXPECT_GT(VariableSystem::Coins, 0);
}

TEST_F(GiftCodeScreen, ARefusalWarnsAndTheButtonComesBackWhenTheLockEnds) {
  LoopbackServer server;
  server.Answer(kRedeem, 404, R"({"code":404,"desc":"no such code"})");
  OpenAgainst(server);
  // Two taps in a row send one request: the button is off after the first.
  TypeAndSend("NOPE");
  EXPECT_FALSE(Form().btnBtnGet->interactable);
  // A tap on a button that is off makes the script fail, so an error is the expected outcome here.
  EXPECT_NE(ErrorOf("tap FormGiftCode/_OnClickSendGiftCode"), "");
  ASSERT_TRUE(Game().WaitUntil([this] { return !Warning().empty(); }, 5));
  EXPECT_EQ(Warning(), Localize(Key::CodeInvailNotFound));
  EXPECT_EQ(server.Seen(kRedeem).size(), 1u);
  // The warning and the lock end separately: 2.2 seconds after the warning was seen it has gone
  // but the button is still off, and 3 seconds later the button is back.
  Play("wait 2.2");
  EXPECT_EQ(Warning(), "");
  EXPECT_FALSE(Form().btnBtnGet->interactable);
  Play("wait 3");
  EXPECT_TRUE(Form().btnBtnGet->interactable);

  // With no network nothing is sent, and the player is told.
  Device().networkReachable = false;
  TypeAndSend("OFFLINE");
  EXPECT_EQ(Warning(), Localize(Key::CannotConnectServer));
  EXPECT_EQ(server.Seen(kRedeem).size(), 1u);
  // A send that fails for want of a network starts no lock, so the player can try again at once.
  EXPECT_TRUE(Form().btnBtnGet->interactable);
  Device().networkReachable = true;

  // Reopening ends the lock at once.
  TypeAndSend("AGAIN");
  EXPECT_FALSE(Form().btnBtnGet->interactable);
  Form().Close();
  // Shorter than the lock, which was seen above to last beyond 2.2 seconds, so the button can only
  // be on again because of Open().
  Play("wait 1");
  Form().Open();
  EXPECT_TRUE(Form().btnBtnGet->interactable);
  EXPECT_EQ(Form().inputField->Text(), "");
}

TEST_F(GiftCodeScreen, HostileAnswersGrantNothingUnsoundAndLeaveTheScreenUsable) {
  struct Row {
    std::string body;
    int status;
    int coinsAdded;
  };
  // 100,000 arrays inside one another, which would exhaust the stack of a parser that recursed
  // without a limit.
  const std::string deep = "{\"code\":200,\"data\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const Row rows[] = {
      {"", 200, 0},
      {R"({"code":200,"data":{"attrs":{"REWARD_COIN":)", 200, 0},
      {"<code>200</code>", 200, 0},
      {R"({"code":"200","data":{"attrs":{"REWARD_COIN":9}}})", 200, 0},
      {R"({"code":200,"data":{"attrs":{"REWARD_COIN":"lots","REWARD_SOULTYPE":[3]}}})", 200, 0},
      {R"({"code":200,"data":"none"})", 200, 0},
      // A number beyond a whole one counts as the most there can be.
      {R"({"code":200,"data":{"attrs":{"REWARD_COIN":1e40}}})", 200, std::numeric_limits<int>::max()},
      {deep, 200, 0},
      // Too large to be believed: no answer at all.
      // NOLINTNEXTLINE(bugprone-string-constructor): large on purpose.
      {R"({"code":200,"pad":")" + std::string(10'000'000, 'x') + R"(","data":{"attrs":{"REWARD_COIN":3}}})", 200, 0},
      {R"({"code":500,"desc":"down"})", 500, 0},
  };
  LoopbackServer server;
  OpenAgainst(server);
  for (const Row& row : rows) {
    // Cut short, because some bodies are far too long to print in a failure.
    const std::string label = row.body.substr(0, 60);
    // Starts from 0 so that the row expecting the largest int can be compared exactly, and its
    // total does not carry over into the next row.
    VariableSystem::Coins = 0;
    server.Answer(kRedeem, row.status, row.body);
    Form().Open();
    Form().inputField->SetText("ANY");
    Form()._OnClickSendGiftCode();
    // Sending turns the button off, so its return shows that the screen is usable again, whatever
    // the answer was.
    ASSERT_TRUE(Game().WaitUntil([] { return Form().btnBtnGet->interactable; }, 10)) << label;
    EXPECT_EQ(VariableSystem::Coins.Get(), row.coinsAdded) << label;
    Play("wait 3");
  }
  // One request for each row: neither a retry after a bad answer nor a send that was skipped would
  // go unnoticed.
  EXPECT_EQ(server.Seen(kRedeem).size(), std::size(rows));
}

TEST_F(GiftCodeScreen, TheTypedCodeNeverReachesTheLog) {
  LoopbackServer server;
  server.Answer(kRedeem, 200, Redeemed(5, 0, 0, 0));
  OpenAgainst(server);
  Object listener;
  std::vector<std::string> lines;
  // Connected before the code is typed, and at every level, so lines about typing, sending and the
  // answer are all caught. Each line is copied, since a view need not outlive the call.
  Log::Written().Connect(listener, [&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
  TypeAndSend("SECRET77");
  Play("until PopupGetCoin 10");
  // Without this, the loop below would pass by having nothing to look at.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_EQ(line.find("SECRET77"), std::string::npos) << line;
  EXPECT_EQ(server.Seen(kRedeem).size(), 1u);
  // Proves that the code was really typed and sent, so its absence from the log means something.
  EXPECT_NE(server.Seen(kRedeem).at(0).body.find(R"("code":"SECRET77")"), std::string::npos);
}

TEST_F(GiftCodeScreen, ThePlainEntrySendsWhatWasTypedAndReadsOnlyPromotions) {
  LoopbackServer server;
  server.Answer(kRedeem, 200,
                R"({"code":200,"desc":"ok","data":{"name":"Spring","note":true,"attrs":{"REWARD_COIN":40}}})");
  Play("until FormMenu\nwait 1.5");
  Settings::Set("gift_code_url", server.Base());
  LoadGiftCode& entry = GameObject::Create("entry").Add<LoadGiftCode>();
  // The form is never opened in this test, so it is built here before its input field is lent to
  // the entry.
  Form().EnsureBuilt();
  entry.inputField = Form().inputField;
  const int coins = VariableSystem::Coins;

  // The field is still empty, so this click must send nothing; the count of one request below
  // covers it.
  entry._OnClickSendGiftCode();
  entry.inputField->SetText("PROMO 1");
  entry._OnClickSendGiftCode();
  Play("wait 1");
  ASSERT_EQ(server.Seen(kRedeem).size(), 1u);
  // The blank is kept here, whereas the gift-code screen removes it.
  EXPECT_NE(server.Seen(kRedeem)[0].body.find(R"("code":"PROMO 1")"), std::string::npos);
  EXPECT_FALSE(entry.LastPromotion());

  // The server's reply stays the same; only the type changes, and with it whether the reply is
  // kept as a promotion.
  entry.type = QLNetWork::TypeGiftCode::Promotion;
  entry._OnClickSendGiftCode();
  Play("wait 1");
  ASSERT_TRUE(entry.LastPromotion());
  EXPECT_EQ(entry.LastPromotion()->data.name, "Spring");
  EXPECT_TRUE(entry.LastPromotion()->data.note);
  EXPECT_EQ(entry.LastPromotion()->data.attrs.REWARD_COIN, 40);
  // The reply carried 40 coins, but this entry only reads it and grants nothing.
  EXPECT_EQ(VariableSystem::Coins.Get(), coins);
}

}  // namespace
}  // namespace brawlora
