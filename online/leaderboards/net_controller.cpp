/*
 * Gathers the player's profile from preferences and game variables for upload, and fetches the
 * ranking lists. Awake composes every address, so it must have run before a request is made. The
 * list methods differ only in address and failure-log style; all hand over to Get, which waits for
 * the answer, sorts success from failure and calls at most one handler. The upload goes another
 * way, through a callback with its own timeout instead of a polling routine. ReadNumber and
 * ReadText turn the loosely typed values of reply rows into plain ones.
 */
#include "online/leaderboards/net_controller.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "engine/time/time.h"
#include "foundation/data/enums.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "online/net/log_safety.h"

namespace brawlora {
namespace {

constexpr const char* kBaseSetting = "leaderboard_url";
constexpr const char* kApi = "/brawlora/api/user/";
/// The upload's own limit, whatever `timeOut` says.
constexpr float kUploadTimeout = 5;
// The count follows the enum, so a league added there lengthens all three per-league texts in the
// upload.
constexpr int kLeagues = kEnumCount<LuagueType>;

/// The seven leagues' figures joined by "-", such as 0-3-12-0-0-0-0.
template <class Figure>
std::string PerLeague(Figure figure) {
  std::string joined;
  for (int league = 0; league < kLeagues; ++league) {
    if (league > 0) joined += '-';
    joined += std::to_string(figure(league));
  }
  return joined;
}

// The key is a prefix followed by the league's index, so league 2 is read from the prefix plus
// "2". Reordering the enum would therefore credit stored counts to other leagues.
int Played(int league) { return Prefs().GetInt(KeyData::keyCountMatchLeague + std::to_string(league)); }
int Won(int league) { return Prefs().GetInt(KeyData::keyCountMatchWinLeague + std::to_string(league)); }

}  // namespace

DataUser DataUser::Current() {
  DataUser user;
  user.Id = Device().identifier;
  user.Name = Prefs().GetString(KeyData::keyNamePlayer);
  user.IdNational = Prefs().GetInt(KeyData::keyIDNational);
  user.IdAvt = Prefs().GetInt(KeyData::keyIdAvtSelected);
  user.Coin = VariableSystem::Coins;
  user.PvpPoint = VariableSystem::PointPvp;
  user.PvpCoin = VariableSystem::CoinPvp;
  user.WinRate = PerLeague([](int league) {
    // A league without matches yields 0 and never reaches the division. Otherwise the percentage
    // is cut, not rounded: 3 won of 7 played is 42.857 and goes out as 42.
    const int played = Played(league);
    // Single precision, as the server has always been sent.
    return played <= 0 ? 0 : static_cast<int>(static_cast<float>(Won(league)) / static_cast<float>(played) * 100.0f);
  });
  user.MatchWon = PerLeague(Won);
  user.MatchPlayed = PerLeague(Played);
  user.MaxLevelUnlocked = VariableSystem::LevelMax;
  user.CharUnlocked = VariableSystem::CountHeroUnlocked;
  // The hero travels as its number written in decimal, not as a name, because the field is text.
  user.CharStrongest = std::to_string(static_cast<int>(VariableSystem::IdHeroStrongestAll));
  user.BPCharStrongest = VariableSystem::StrongestHeroBP;
  user.StagePowerChallenge = VariableSystem::IndexFloorSaved;
  // The raid mode's data is dereferenced unchecked, so its instance must exist before a profile is
  // built.
  user.RaidScore = static_cast<std::int64_t>(DataApePlanetMode::Instance()->HpCollect);
  return user;
}

// The keys are spelled out by hand: renaming a field leaves the wire form as it was until its key
// here is changed too.
Json DataUser::ToJson() const {
  return Json::Object({
      {"Id", Id},
      {"Name", Name},
      {"IdNational", IdNational},
      {"IdAvt", IdAvt},
      {"Coin", Coin},
      {"PvpPoint", PvpPoint},
      {"PvpCoin", PvpCoin},
      {"WinRate", WinRate},
      {"MatchWon", MatchWon},
      {"MatchPlayed", MatchPlayed},
      {"MaxLevelUnlocked", MaxLevelUnlocked},
      {"MaxDPS", MaxDPS},
      {"CharUnlocked", CharUnlocked},
      {"CharStrongest", CharStrongest},
      {"BPCharStrongest", BPCharStrongest},
      {"TotalBP", TotalBP},
      {"StagePowerChallenge", StagePowerChallenge},
      {"RaidScore", RaidScore},
  });
}

// The first controller to wake keeps the registration. A later one destroys its whole owner, not
// just this component, and returns before its addresses are set.
void NetController::Awake() {
  if (instance && instance.Get() != this) {
    Owner().Destroy();
    return;
  }
  instance = this;
  // The setting is read once, so a later change does not reach this controller. The path already
  // starts with a slash, so the base must not end with one.
  const std::string base = Settings::Get(kBaseSetting) + kApi;
  _url = base + "index.php";
  _urlGetLeaderboard = base + "getleaderboard.php";
  _urlGetRandomUser = base + "getrandomuser.php";
  _urlGetYourRank = base + "getmyrank.php";
  _urlGetLeaderboardStage = base + "getleaderboardStage.php";
  _urlGetLeaderboardApe = base + "getleaderboardApeMode.php";
}

void NetController::OnDestroy() {
  // The check matters for a duplicate turned away in Awake: its destruction must not unregister
  // the controller that stays.
  if (instance.Get() == this) instance = nullptr;
}

void NetController::SendDataToServer() {
  // The profile is serialized once, so the logged text is exactly the text that is posted.
  const std::string json = DataUser::Current().ToJson().Dump();
  Log::Warning("<color=#779933>{}</color>", json);
  IESend(_url, json);
}

void NetController::IESend(std::string uri, std::string _data) {
  HttpRequest request{.url = std::move(uri),
                      .body = std::move(_data),
                      .headers = {{"Accept", "text/json"}, {"Content-Type", "application/json"}},
                      .chunked = true,
                      .timeout = kUploadTimeout};
  Http::Send(*this, std::move(request), [](const HttpResponse& response) {
    if (response.IsNetworkError()) {
      Log::Warning("{}: {}", QLNetWork::WithoutQuery(response.url), response.error);
    } else {
      // An HTTP error status is the server's answer all the same.
      Log::Info("Response: {}", response.body);
    }
  });
}

// Like its four siblings, this is a plain function and not a coroutine: the address and `timeOut`
// are read at the call and copied into Get's frame. Changing `timeOut` later does not affect a
// routine already made.
Routine NetController::IEGetLeaderboard(WebCallback callbackSuccess, WebCallback callbackError) {
  return Get(_urlGetLeaderboard, static_cast<float>(timeOut), FailureLog::Board, std::move(callbackSuccess),
             std::move(callbackError));
}

Routine NetController::IEGetLeaderboardStage(WebCallback callbackSuccess, WebCallback callbackError) {
  return Get(_urlGetLeaderboardStage, static_cast<float>(timeOut), FailureLog::Stage, std::move(callbackSuccess),
             std::move(callbackError));
}

// It shares the Stage style, so with an error handler a timeout is both logged and handed over.
Routine NetController::IEGetLeaderboardApeMode(WebCallback callbackSuccess, WebCallback callbackError) {
  return Get(_urlGetLeaderboardApe, static_cast<float>(timeOut), FailureLog::Stage, std::move(callbackSuccess),
             std::move(callbackError));
}

// In the Plain style, a failure that has an error handler is not logged here at all.
Routine NetController::IEGetYourRank(WebCallback callbackSuccess, WebCallback callbackError) {
  return Get(_urlGetYourRank, static_cast<float>(timeOut), FailureLog::Plain, std::move(callbackSuccess),
             std::move(callbackError));
}

Routine NetController::IEGetRandomUser(WebCallback callbackSuccess, WebCallback callbackError) {
  return Get(_urlGetRandomUser, static_cast<float>(timeOut), FailureLog::Plain, std::move(callbackSuccess),
             std::move(callbackError));
}

std::string NetController::OnGetLeaderboard() {
  Run(IEGetYourRank(
      [](const HttpResponse& download) {
        // Kept only when empty and holding "data" at once, which no reply can be: the request is asked for its own
        // sake and its answer goes nowhere.
        const std::string& text = download.body;
        if (text.empty() && text.find("data") != std::string::npos) Log::Info("{}", text);
      },
      {}));
  return "";
}

// Parameters are taken by value because the coroutine frame must own them across every `co_await`;
// references could dangle once the caller has returned.
Routine NetController::Get(std::string url, float timeOut, FailureLog failureLog, WebCallback callbackSuccess,
                           WebCallback callbackError) {
  // The download lives with this routine: once the routine has ended with its object, an answer finds no one.
  struct Download : Object {
    // Empty means that no answer has come yet, which differs from an answer that reports an error.
    std::optional<HttpResponse> response;
  };
  const auto download = std::make_shared<Download>();
  // The callback captures a raw pointer on purpose: a shared one would let the pending request
  // keep the download alive after the routine is gone. The request is given no timeout here, as
  // the loop below keeps the time.
  Http::Send(*download, HttpRequest{.url = std::move(url)},
             [download = download.get()](const HttpResponse& response) { download->response = response; });

  float elapsed = 0;
  // The delta is added before each wait, so with a limit of 5 and ticks of 0.5 the loop waits ten
  // times at most. A limit of 0 skips the loop and counts as a timeout.
  while (!download->response && elapsed < timeOut) {
    elapsed += Time::Delta();
    co_await NextTick();
  }
  // Only the clock decides. If 4.98 grows to 5.01 and the answer lands during that last wait, the
  // request still counts as timed out, and the error handler receives that answer.
  const bool timedOut = elapsed >= timeOut;
  const bool failed = timedOut || !download->response || !download->response->IsOk();
  // Without an answer a substitute is built, so that a handler can read a response in every case.
  const HttpResponse finished = download->response.value_or(HttpResponse{.error = "Timeout"});

  if (!failed) {
    if (callbackSuccess) {
      callbackSuccess(finished);
    } else {
      Log::Info("callback null");
    }
    co_return;
  }
  // A board's list always logs its timeout, and a stage's only when a handler will hear of it. The handler hears of the
  // failure, or else the log does, where every list but a board's names a timeout as such.
  if (timedOut && (failureLog == FailureLog::Board || (failureLog == FailureLog::Stage && callbackError))) {
    Log::Error(" --------Respone Timeout");
  }
  if (callbackError) {
    callbackError(finished);
  } else if (timedOut && failureLog != FailureLog::Board) {
    Log::Error("---ERROR RESPONE---: Timeout");
  } else {
    Log::Error("---ERROR RESPONE---: {}",
               finished.IsNetworkError() ? finished.error : "HTTP " + std::to_string(finished.status));
  }
}

double NetController::ReadNumber(const Json& value) {
  if (value.IsNumber()) return value.AsDouble();
  const std::string text = ReadText(value);
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be a finite number. "12.5" gives 12.5, while "12abc" stops early, "" and
  // "NULL" do not parse, and "inf" parses but is not finite, so these give 0. A value too large
  // for a double gives 0 as well.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return 0;
  return number;
}

std::string NetController::ReadText(const Json& value) {
  // Strings are returned directly because dumping them would add JSON quotes, and null becomes ""
  // instead of the word "null". A number such as 42 falls through to its JSON text.
  if (value.IsString()) return value.AsString();
  if (value.IsNull()) return "";
  return value.Dump();
}

}  // namespace brawlora
