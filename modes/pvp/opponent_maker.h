// How the computer is dressed and sized as a PvP opponent, apart from any screen: the identity that it wears (borrowed
// from a random player of the leaderboard or made up), and its strength, which follows from the battle power of the
// hero that the player takes into the league. The lobby's search and its hero pick show what these decide.
//
// The ranks by which a battle power is sized are in resources/tables/pvp_ranks.json, weakest first: for each the
// lowest and highest power that a hero of that rank can have, and the multiplier by which its level is found again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/league.h"

namespace engine {
class TableRow;
}

namespace brawlora {

struct CharacterData;

struct PvpRankRow {
  RankID rank{};
  int bpMin = 0;
  int bpMax = 0;
  float ratio = 1;
};

/// A player as the opponent's card shows one.
struct PvpIdentity {
  std::string name;
  int nation = 0;
  int avatar = 0;
};

namespace OpponentMaker {

/// The ranks as read from their rows, in the order of `VariableSystem::lstRatioBP`; a bad row throws an error that
/// names its file, row and field.
std::vector<PvpRankRow> ReadRanks(const TableRow& ranks);
/// Loaded on first use.
const std::vector<PvpRankRow>& Ranks();

// The identity.

/// "Stick" and six digits; a given name and a surname for the two nations whose players go by such names.
std::string MadeUpName(int nation);
/// How many nations and avatars there are to choose from.
struct ProfileTables {
  int nations = 1;
  int avatars = 1;
};

/// Any nation and any avatar, with a name to suit.
PvpIdentity MadeUpIdentity(const ProfileTables& tables);
/// The first row of a random-user reply. Nothing when the reply holds no such row. A nation or an avatar outside the
/// tables counts as 0, and a name that is the player's own is replaced by a made-up one.
std::optional<PvpIdentity> ReadRandomUser(std::string_view reply, std::string_view ownName,
                                          const ProfileTables& tables);

// The strength. Positions are in `Ranks()`.

/// A hero's battle power at a level, with the multiplier of a place in `VariableSystem::lstRatioBP`, here read no
/// further than the place below the top: the pick measures the player's hero by it, and the opponent is capped by it.
float PowerAt(const CharacterData& hero, float level, int ratioPlace);

/// By the player's win rate over all leagues once the rule counts matches, else an even draw of weak and strong.
TypeOppnent getTypeOppnent(int matchPlayed, float winRate);
/// A multiplier of the player's battle power, from the league's range for the type; 0 when it has none.
float getValueRdBPOppnent(const League& league, TypeOppnent type);
/// The strongest rank that the league admits; 0 when it admits none of them.
int getRankClampRank(const League& league);
/// The weakest rank that can reach the power, which counts at most as the strongest rank's highest.
int getBpMax(int bp);
/// The strongest rank whose weakest hero is still below the power; 0 when none is.
int getBpMin(int bp);
/// A hero of that rank at random; 0 when no hero has it.
HeroID getIDEnemyBot(RankID rank);

/// What `Size` decides.
struct Strength {
  TypeOppnent type{};
  HeroID hero = 0;
  /// At least 0. The battle keeps it within the hero's own levels.
  float level = 0;
  /// As shown: with the player's breakthrough factor, and never above what the hero can have at its highest level.
  int battlePower = 0;
  /// Before the cap.
  int uncappedPower = 0;
  int cap = 0;
};

struct StrengthInputs {
  const League* league = nullptr;
  /// Of the chosen hero, without its breakthroughs.
  int battlePowerSelected = 0;
  /// Of the chosen hero's breakthroughs; 0 when it has none.
  float factorMoreBreakThourgh = 0;
  /// 0 makes the type an even draw of weak and strong.
  int matchPlayed = 0;
  /// In whole percent.
  float winRate = 0;
};

Strength Size(const StrengthInputs& inputs);

}  // namespace OpponentMaker
}  // namespace brawlora
