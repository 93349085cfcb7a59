// The three small popups of the hero screen: the skills that a level-up raised, what the special skill does, and the
// star that a breakthrough earns, which on the first step also unlocks the special skill.
#pragma once

#include <array>

#include "engine/draw/picture.h"
#include "engine/time/tween.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class PopupSkillUpgrade : public FormBase {
 public:
  /// The blast, the beam, the ultimate and the teleport.
  static constexpr int kRows = 4;

  void Open() override;
  void Close() override;
  /// The icons of the blast, the beam and the ultimate; the teleport keeps its own.
  void SetImageSkill(const Picture& skill1, const Picture& power1, const Picture& power2);
  /// The row now reads the level before and after.
  void SetTxtSkill(int row, int level);
  void SetSttObjItem(int row);

 private:
  void Build() override;

  std::array<Ref<GameObject>, kRows> objItems;
  std::array<Ref<Image>, kRows> arrImgFirst, arrImgAfter;
  std::array<Ref<Label>, kRows> arrTxtFisrt, arrTxtAfter;
};

class PopupInforSkill : public FormBase {
 public:
  void _Init(const Picture& icon, const std::string& text);
  void Close() override;

 private:
  void Build() override;

  Ref<Image> imgSkill;
  Ref<Label> txtInfor;
};

class PopupEffectStar : public FormBase {
 public:
  /// The star shows, then the popup closes after this; with a skill unlock it waits for the player.
  static constexpr float kBeforeStar = 1.5f, kStarShown = 1, kBeforeOk = 1;

  bool isUnlockSkill = false;

  void _Init(bool isChangeStar, bool unlocksSkill, const Picture& skillIcon);
  void Open() override;

 private:
  void Build() override;
  Routine IEShow();
  void _OnClickOk();

  Ref<Image> imgStar, imgSkill;
  Ref<GameObject> objBreakthrough, objUnlock, objBtnOk, starHolder_;
  Tween starTween_;
  RoutineHandle sequence_;
};

}  // namespace brawlora
