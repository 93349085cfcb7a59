// The choice of an arena after the versus set-up: the arenas as tiles over the chosen one's view, and a random tile
// that keeps changing the arena until another tile is tapped. Fight goes on to the versus intro.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemMap;

class FormSelectMap : public FormBase {
 public:
  /// While random, the arena changes this often.
  static constexpr float kRandomStep = 0.7f;

  /// Kept between openings within a visit to the menu.
  int IdSelect = 3;
  /// By arena.
  std::vector<Ref<GameObject>> arrObjBg;
  std::vector<Ref<ItemMap>> arrItemMap;
  /// The random tile, and its frame.
  Ref<GameObject> itemRd, objRdSelected;
  std::vector<std::string> arrStrNameMap;
  Ref<Label> txtNameMap;
  bool isRandom = false;
  float timerChange = 0;
  int indexRand = 0;

  void Open() override;
  void SelectMap(int _id);
  void _OnClicKRdMap();
  void _OnClickFight();
  void _OnClickClose();

 private:
  void Build() override;
  void Update() override;
  void ShowFrame(int id, bool shown);
};

}  // namespace brawlora
