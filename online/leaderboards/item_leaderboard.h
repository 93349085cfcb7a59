// One row of a leaderboard: the shown rank, the player's flag and name, and the score. The first three places have
// rows of their own look, with a medal in place of the number.
#pragma once

#include <string>

#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemLeaderboard : public Component {
 public:
  int Rank = 0;
  Ref<Label> txtName;
  Ref<Image> imgFlagNational;
  Ref<Label> txtScore;
  /// Absent on the rows with a medal.
  Ref<Label> txtRank;

  /// A nation outside the table shows the flag of none. The name is shown as it stands, never as markup.
  void _Init(int rank, const std::string& name, int idNational, double score);

  /// The row for a place in the server's list, from 1, with the score's icon.
  static View Make(int position, const char* scoreIcon, float width);
};

}  // namespace brawlora
