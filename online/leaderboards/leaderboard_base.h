// What the three leaderboards share: one request at a time, a scrolling list of the rows of the first good reply, and
// a panel from which a failed request is sent again.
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
  /// A list has been shown, and no more are asked for.
  bool isLoaded = false;

  /// Asks for the list, unless it is here or on its way. It may be called while the board is hidden.
  void OnGetLeaderboard();
  const std::vector<LeaderboardEntry>& Entries() const { return entries_; }

 protected:
  using Reply = std::function<void(const HttpResponse&)>;

  explicit LeaderboardBase(const char* scoreKey) : scoreKey_(scoreKey) {}

  /// Starts the board's request on the component whose life it shares.
  virtual RoutineHandle Request(NetController& client, Reply onSuccess, Reply onError) = 0;
  /// The first row of the list, if it has a score.
  virtual void ShowLeader(const Json& /*row*/) {}
  /// The headed list with its two covers, for `Build`.
  View List(Key scoreTitle, const char* scoreIcon);
  /// A whole popup around the list.
  void MountList(Key scoreTitle, const char* scoreIcon, Color ribbon);

 private:
  void _OnClickReconnect();
  void GetLeaderboard();
  void OnReply(const HttpResponse& reply);
  void OnErrorLoadData(const HttpResponse& reply);
  void ShowFailure();

  const char* scoreKey_;
  const char* scoreIcon_ = "";
  std::vector<LeaderboardEntry> entries_;
  RoutineHandle request_;
  Ref<GameObject> pnLoading;
  Ref<GameObject> objFailedConnect;
  Ref<GameObject> objNoRows;
  Ref<LazyList> rectGrid;
};

}  // namespace brawlora
