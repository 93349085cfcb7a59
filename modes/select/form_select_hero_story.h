// The choice of a hero before a fight of the story, training, daily challenge, tower or primal isle: the heroes in a
// strip, owned ones first, and the chosen one's figures, tags and animated preview. Play goes on to the versus intro,
// or straight into the fight where the mode has no intro.
#pragma once

#include <array>
#include <vector>

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FighterFigure;
class ItemHeroSelectStory;

class FormSelectHeroStory : public FormBase {
 public:
  /// The most tags that a hero shows.
  static constexpr int kTagSlots = 4;
  /// The training dummy's hero.
  static constexpr HeroID kTrainingOpponent = 24;

  Ref<Label> txtName, txtLevel, txtHp, txtPower, txtAttack, txtSpeed;
  /// The one preview; its look follows the chosen hero.
  Ref<FighterFigure> arrHeroes;
  /// The tiles of the normal and of the review presentation, by hero id, and those in use.
  std::vector<Ref<ItemHeroSelectStory>> arrItems, arrItemsHuman, arrItemsCurrent;
  Ref<TextInput> inputField;
  Ref<Label> txtMapSelected;
  Ref<GameObject> objbtnClose;
  std::array<Ref<Label>, kTagSlots> arrTxtTags;
  Ref<GameObject> objTagList;
  Ref<GameObject> scrollReal, scrollFake;
  Ref<Label> txtTitleKi;
  HeroID idHero = 0;
  int count = 0;
  Ref<GameObject> objHeroCurrent;

  void Open() override;

  /// A locked hero only clicks.
  void _OnClickSelectedHero(HeroID _id);
  void _OnClickPlay();
  void _OnClickClose();
  /// The arena typed in, from 0 to 5, for the next fight.
  void _OnClickSelectMap();

 private:
  void Build() override;
  View HeroTile(HeroID id, bool review, std::vector<Ref<ItemHeroSelectStory>>& tiles);
  void _Init();
  void GetTagListChar(HeroID _char);
  Routine IEWaitClose();

  /// The pills that hold the tag names.
  std::array<Ref<GameObject>, kTagSlots> objTags;
};

}  // namespace brawlora
