// The popup before a story level: its number, its three star missions, and the opponent who waits there. Next goes
// on to the choice of a hero.
#pragma once

#include <array>
#include <string>

#include "foundation/data/story_data.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FighterFigure;

class FormPopupPlay : public FormBase {
 public:
  /// The opponent's preview.
  Ref<FighterFigure> arrAnimHeroes;
  /// Lit all together, for a level won with every star, or not at all.
  std::array<Ref<GameObject>, 3> arrStarsOn;
  std::array<Ref<Label>, 3> arrTxtMission;
  Ref<Label> txtLevel, txtNameEnemy, txtDesEnemy;
  /// The level shown.
  DataLevelStar dataLevel;

  void Open() override;
  void _OnClickNext();
  /// The two enemies that keep the look they were made with.
  static bool CheckDataEnemySpecial(EnemyID _enemy);

 private:
  void Build() override;
  void _Init();
  void CheckMissionStar();
  void SetAnimHeroTop(const LevelData& _level);
};

}  // namespace brawlora
