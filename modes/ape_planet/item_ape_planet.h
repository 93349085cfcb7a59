// One weekday's card on the ape planet's screen: the day, its giant, and a panel that tells of it. Today's card is open
// and its giant roars once and then breathes; the other days' giants stand still behind a lock.
#pragma once

#include <string>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FighterFigure;

class ItemApePlanet : public Component {
 public:
  /// The weekday, Monday 0.
  int ID = 0;
  bool isOpenedInfor = false, isOpenedInforLock = false;
  const char* animVictory = "victory";
  const char* animIdle = "idle";
  Ref<Label> txtName, txtDay;
  Ref<GameObject> objLock, objInfor, objInforLock;
  Ref<FighterFigure> skeletonAnim;
  /// The giant's skin number, as text: what the figure was first dressed in.
  std::string skin;

  void Init(bool isOpen);
  void OnLock(bool isLocked) const;
  void OnShowAnimation(bool isShow);
  void OnEndWinAnim(std::string_view clip);
  void _OnClickOpenInfor();
  void _OnClickShowInforLock();

  std::string OnGetIdSkin() const { return skin; }
  std::string OnGetNameBoss() const;
  std::string OnGetTitleDay() const;

 private:
  Routine IEStartShow(float time);

  RoutineHandle show_;
  bool listening_ = false;
};

}  // namespace brawlora
