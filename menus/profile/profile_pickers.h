// The two popups in which the player picks an avatar and a nation, and their entries. A tap on an entry goes to the
// screen that opened the popup.
#pragma once

#include <vector>

#include "foundation/ui/form_base.h"

namespace brawlora {

struct FighterLook;
class ProfileChooser;

class ItemAvtSelect : public Component {
 public:
  int ID = 0;
  Ref<GameObject> objSelected;

  void OnSelect() const { objSelected->SetActive(true); }
  void OnDeselected() const { objSelected->SetActive(false); }
  const FighterLook& GetAvt() const;
};

class ItemFlagNational : public Component {
 public:
  int ID = 0;
  Ref<GameObject> objSelected;

  void _OnSelect() const { objSelected->SetActive(true); }
  void Deselected() const { objSelected->SetActive(false); }
};

class PopupSelectAvatar : public FormBase {
 public:
  Ref<ProfileChooser> host;

  void Open() override;
  /// Marks one entry and no other.
  void Mark(int id);

 private:
  void Build() override;
  void _Init();
  /// Only the heroes that the player owns are on offer.
  void CheckAvtAvaiable();
  void _OnClickSelectAvt(int id);

  std::vector<Ref<ItemAvtSelect>> arrItemAvtSelect;
};

class PopupSelectNational : public FormBase {
 public:
  Ref<ProfileChooser> host;

  void Open() override;
  /// Marks one entry and no other.
  void Mark(int id);

 private:
  void Build() override;
  void _Init();
  void _OnClickSelectNational(int id);

  std::vector<Ref<ItemFlagNational>> arrItemFlagNationals;
};

}  // namespace brawlora
