#include "tools/local_server/sample_players.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/services/json.h"

namespace brawlora::local_server {
namespace {

/// Syllables that names are put together from: two or three of them and, for some, a number.
constexpr std::array<const char*, 24> kSyllables = {"ka",  "ro", "mi",  "zen", "tal", "vo",  "ri",  "sha",
                                                    "dun", "el", "qua", "bo",  "ny",  "lux", "tor", "fi",
                                                    "ga",  "mo", "ser", "ix",  "pa",  "ul",  "ve",  "ko"};
/// Rows of the nations' table, the 0 of those who stand for no nation included.
constexpr int kNations = 38;
constexpr int kAvatars = 30;

/// A small generator of its own, so that the same count always gives the same players.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  int Below(int bound) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(bound));
  }

 private:
  std::uint32_t state_;
};

std::string MakeName(Dice& dice) {
  std::string name;
  const int parts = 2 + dice.Below(2);
  for (int i = 0; i < parts; ++i) name += kSyllables[static_cast<std::size_t>(dice.Below(int(kSyllables.size())))];
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  if (dice.Below(3) == 0) name += std::to_string(dice.Below(100));
  return name;
}

}  // namespace

void AddSamplePlayers(ServerStore& store, int count) {
  Dice dice(20270104);
  for (int i = 0; i < count; ++i) {
    const std::string id = "sample-" + std::to_string(i + 1);
    const double pvpPoint = 400 + dice.Below(4200);
    // A third have never raided the ape planet, and some never climbed the tower.
    const double raid = dice.Below(3) == 0 ? 0 : 1000.0 * (5 + dice.Below(9000));
    const double stage = dice.Below(5) == 0 ? 0 : 1 + dice.Below(120);
    const engine::Json profile = engine::Json::Object({
        {"Id", id},
        {"Name", MakeName(dice)},
        {"IdNational", dice.Below(kNations)},
        {"IdAvt", dice.Below(kAvatars)},
        {"PvpPoint", pvpPoint},
        {"StagePowerChallenge", static_cast<int>(stage)},
        {"CharStrongest", std::to_string(dice.Below(kAvatars))},
        {"RaidScore", static_cast<std::int64_t>(raid)},
    });
    store.SaveProfile(id, profile.Dump(), pvpPoint, stage, raid);
  }
}

}  // namespace brawlora::local_server
