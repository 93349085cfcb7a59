// The client of the leaderboard server. It uploads the player's public profile, and runs the five plain GETs whose
// replies are lists of profile rows: the PvP-points board, the power-challenge stage board, the ape-planet raid board,
// the list that gives the player's own rank, and one random player whose identity the PvP opponent maker borrows.
//
// Each scene holds one client, reached through `NetController::instance`. A GET is a routine that the caller starts on
// an object of its own (`Run(client.IEGetLeaderboard(...))`), so it ends with that object; it polls its download each
// tick and gives up after `timeOut` seconds of game time, so a time scale of 0 holds its clock.
//
// Setting: "leaderboard_url", the server's base address without a path. Without it every request fails at once.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/services/http.h"
#include "engine/services/json.h"
#include "engine/time/routine.h"
#include "foundation/prelude.h"

namespace brawlora {

/// The public profile that the server ranks. Its JSON keys are the field names, in this order.
struct DataUser {
  std::string Id;
  std::string Name;
  int IdNational = 0;
  int IdAvt = 0;
  int Coin = 0;
  double PvpPoint = 0;
  int PvpCoin = 0;
  std::string WinRate;
  std::string MatchWon;
  std::string MatchPlayed;
  int MaxLevelUnlocked = 0;
  int MaxDPS = 0;
  int CharUnlocked = 0;
  std::string CharStrongest;
  int BPCharStrongest = 0;
  int TotalBP = 0;
  int StagePowerChallenge = 0;
  std::int64_t RaidScore = 0;

  /// The player's own, from the stores.
  static DataUser Current();
  Json ToJson() const;
};

class NetController : public Component {
 public:
  using WebCallback = std::function<void(const HttpResponse&)>;

  /// The client of the loaded scene; null between scenes.
  static inline Ref<NetController> instance;

  /// Seconds of game time that a GET may take.
  int timeOut = 5;

  /// Posts the player's profile. The reply is only logged.
  void SendDataToServer();
  /// The upload: a POST of JSON text, whose answer, or failure, is only logged.
  void IESend(std::string uri, std::string _data);

  // The five lists. Either handler may be empty; a handler hears the finished download.
  Routine IEGetLeaderboard(WebCallback callbackSuccess, WebCallback callbackError);
  Routine IEGetLeaderboardStage(WebCallback callbackSuccess, WebCallback callbackError);
  Routine IEGetLeaderboardApeMode(WebCallback callbackSuccess, WebCallback callbackError);
  Routine IEGetYourRank(WebCallback callbackSuccess, WebCallback callbackError);
  Routine IEGetRandomUser(WebCallback callbackSuccess, WebCallback callbackError = {});

  /// Asks for the ranks and returns "" at once. The handler it gives keeps nothing; nothing calls this.
  std::string OnGetLeaderboard();
  /// Nothing to do when the scene starts beyond registering.
  void OnInsertData() {}

  /// A row's value read through its text form: 0 when it is no number, as the server may send "NULL".
  static double ReadNumber(const Json& value);
  /// A row's value as text, whatever its JSON kind.
  static std::string ReadText(const Json& value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// How a failed GET is logged, which differs between the requests.
  enum class FailureLog { Board, Stage, Plain };

  static Routine Get(std::string url, float timeOut, FailureLog failureLog, WebCallback callbackSuccess,
                     WebCallback callbackError);

  std::string _url;
  std::string _urlGetLeaderboard;
  std::string _urlGetRandomUser;
  std::string _urlGetYourRank;
  std::string _urlGetLeaderboardStage;
  std::string _urlGetLeaderboardApe;
};

}  // namespace brawlora
