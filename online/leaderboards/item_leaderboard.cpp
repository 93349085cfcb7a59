/*
 * Writes one player's figures into a row whose widgets are already bound.
 */
#include "online/leaderboards/item_leaderboard.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"

namespace brawlora {

void ItemLeaderboard::_Init(int rank, const std::string& name, int idNational, double score) {
  Rank = rank;
  if (txtRank) txtRank->SetText(std::to_string(rank));
  // The name, flag and score are used without a check, so the row must come from `Make` first.
  Profile::ShowPlayerName(*txtName, name);
  imgFlagNational->SetPicture(Nations::Flag(idNational));
  txtScore->SetText(Core::Util::Utils::GetCompactNumber(score));
}

}  // namespace brawlora
