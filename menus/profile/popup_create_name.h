// Asks for a first name, nation and avatar on the tower's and the ape planet's screens, and uploads the profile.
#pragma once

#include "menus/profile/profile_chooser.h"

namespace brawlora {

class PopupCreateName : public ProfileChooser {
 public:
  /// True when the player has a name. Otherwise the popup opens, and `onNamed` runs if a name is confirmed in it: the
  /// screen below reloads its leaderboard there.
  bool CheckCreateName(Callback onNamed);

  void Open() override;
  void _OnClickSelectNational(const ItemFlagNational& item) override;
  void _OnClickSelectAvt(const ItemAvtSelect& item) override;

 private:
  void Build() override;
  void _OnClickCreateName();
  void RefreshProfile();

  Callback onNamed_;
};

}  // namespace brawlora
