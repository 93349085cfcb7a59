// What the three leaderboards share: one request at a time, a scrolling list of the rows of the first good reply, and
// a panel from which a failed request is sent again.
//
// The PvP board runs its requests on itself, so that hiding it ends them and the next opening asks again. The ape
// planet's and the tower's boards run theirs on the long-lived localisation object, so that their mode screens can
// load them while they are still hidden; a reply that comes back after its board is gone is dropped.
#pragma once

#include <string>
#include <vector>

#include "foundation/localization/key.h"
#include "foundation/ui/form_base.h"

namespace engine {
class Json;
struct HttpResponse;
}  // namespace engine

namespace brawlora {

class NetController;

struct LeaderboardEntry {
  /// In the server's list, from 1. It decides the row's look; rows without a score are counted here but not shown.
  int position = 0;
  std::string name;
  int idNational = 0;
  double score = 0;
};

class LeaderboardBase : public FormBase {
 public:
  /// The client; the scene's own when unset.
  Ref<NetController> netController;
  /// The list has been asked for or shown, and is not asked for again. When it is set differs between the boards.
  bool isLoaded = false;

  /// Asks for the list, unless it is here or on its way. It may be called while the board is hidden.
  void OnGetLeaderboard();
  /// The rows shown, best first.
  const std::vector<LeaderboardEntry>& Entries() const { return entries_; }
  bool IsRequesting() const { return request_.IsRunning(); }

 protected:
  using Reply = std::function<void(const HttpResponse&)>;

  /// `runsOnItself`: the PvP board's way, above.
  LeaderboardBase(const char* scoreKey, bool runsOnItself) : scoreKey_(scoreKey), runsOnItself_(runsOnItself) {}

  /// The board's request on the client.
  virtual Routine Request(NetController& client, Reply onSuccess, Reply onError) = 0;
  /// The request has been sent.
  virtual void OnRequestStarted() {}
  /// The first row of the list, if it has a score.
  virtual void ShowLeader(const Json& /*row*/, double /*score*/) {}
  /// The headed list with its covers, for `Build`.
  View List(Key scoreTitle, const char* scoreIcon);
  /// A whole popup around the list, and `below` under it.
  void MountList(Key title, Key scoreTitle, const char* scoreIcon, Color ribbon, const Views& below = {});

  /// Where the routines run: the board, or the localisation object.
  Component& Runner();
  Routine IELoadLeaderboard();
  Ref<GameObject> pnLoading;

 private:
  void _OnClickReconnect();
  void GetLeaderboard();
  void OnReply(const HttpResponse& reply);
  void OnErrorLoadData(const HttpResponse& reply);
  /// The reply was no list: the covers go, and the reconnect panel shows where the board can be seen.
  void ShowFailure();
  void ShowRows();
  View EntryRow(int index) const;

  const char* scoreKey_;
  bool runsOnItself_;
  const char* scoreIcon_ = "";
  std::vector<LeaderboardEntry> entries_;
  RoutineHandle request_;
  Ref<GameObject> objFailedConnect;
  Ref<GameObject> objNoRows;
  Ref<LazyList> rectGrid;
};

}  // namespace brawlora
