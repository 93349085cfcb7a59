#include "online/leaderboards/form_leaderboard_power_mode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/services/json.h"
#include "engine/ui/label.h"
#include "menus/profile/player_profile.h"
#include "online/leaderboards/net_controller.h"

namespace brawlora {
namespace {

constexpr const char* kUnknown = "-";

/// A stage as a whole number, however large the server's figure.
long long WholeStage(double score) {
  constexpr double kMost = static_cast<double>(std::numeric_limits<int>::max());
  return static_cast<long long>(std::floor(std::min(score, kMost)));
}

}  // namespace

void FormLeaderboardPowerMode::Open() {
  FormBase::Open();
  // The tower's screen has asked for the list by now; a board opened from elsewhere asks itself.
  if (!isLoaded && !IsRequesting()) OnGetLeaderboard();
}

Routine FormLeaderboardPowerMode::Request(NetController& client, Reply onSuccess, Reply onError) {
  return client.IEGetLeaderboardStage(std::move(onSuccess), std::move(onError));
}

void FormLeaderboardPowerMode::OnRequestStarted() {
  isLoaded = true;
  if (txtName) txtName->SetText(kUnknown);
  if (txtStage) txtStage->SetText(kUnknown);
}

void FormLeaderboardPowerMode::ShowLeader(const Json& row, double score) {
  if (txtName) Profile::ShowPlayerName(*txtName, NetController::ReadText(row["Name"]));
  if (txtStage) txtStage->SetText(std::to_string(WholeStage(score)));
  leaderFound.Emit();
  strCharStrongest = NetController::ReadText(row["CharStrongest"]);
  // A hero only by its number: anything else leaves the tower's figure as it is.
  const bool allDigits = !strCharStrongest.empty() && std::ranges::all_of(strCharStrongest, [](char letter) {
    return letter >= '0' && letter <= '9';
  });
  HeroID hero = 0;
  const char* end = strCharStrongest.data() + strCharStrongest.size();
  if (allDigits && std::from_chars(strCharStrongest.data(), end, hero).ec == std::errc()) leaderHeroFound.Emit(hero);
}

}  // namespace brawlora
