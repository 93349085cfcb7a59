// The popup of a run that resumes at floor 10 or above. It hands out the support items that the floors below would
// have earned, offers a fresh draw of them for a video, and leads to the hero picker, either on from the resumed
// floor or back at floor 1.
#pragma once

#include <vector>

#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemSupportPCMode;

class PopupReadyFightPCMode : public FormBase {
 public:
  Ref<Label> txtCurrentStage, txtYourRecord;
  /// The tiles' row.
  Ref<GameObject> rectGrid;

  /// Fills the popup and opens it.
  void _Init();
  /// The items of the floors below the resumed one, on the item schedule.
  void RandomizeItems();
  /// One weighted draw for the run. A one-off item leaves the pool.
  static void RandomItem();
  void CreateListItem();

  void _OnClickWatchAds();
  /// The fresh draw: the earlier items go, and the pool is full again.
  void CallbackWatchAds();
  void _OnClickFightNow();
  void _OnRestart();

 private:
  void Build() override;

  std::vector<Ref<ItemSupportPCMode>> tiles_;
};

}  // namespace brawlora
