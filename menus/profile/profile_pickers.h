// The two popups in which the player picks an avatar and a nation, and their entries. A tap on an entry goes to the
// screen that opened the popup.
#pragma once

#include <vector>

#include "foundation/ui/form_base.h"

namespace brawlora {

struct FighterLook;
class ProfileChooser;

/// An entry of a picker: the index of what it offers, and the mark that shows it is the one chosen.
class PickerEntry : public Component {
 public:
  int ID = 0;
  Ref<GameObject> objSelected;

  void ShowMark(bool shown) const { objSelected->SetActive(shown); }
};

class ItemAvtSelect : public PickerEntry {
 public:
  void OnSelect() const { ShowMark(true); }
  void OnDeselected() const { ShowMark(false); }
  const FighterLook& GetAvt() const;
};

class ItemFlagNational : public PickerEntry {
 public:
  void _OnSelect() const { ShowMark(true); }
  void Deselected() const { ShowMark(false); }
};

/// A picker opens on the stored choice, marked; a tap on an entry tells the screen that opened it.
class ProfilePicker : public FormBase {
 public:
  Ref<ProfileChooser> host;

  void Open() override;

 protected:
  /// Readies the entries and marks the stored choice.
  virtual void _Init() = 0;
};

class PopupSelectAvatar : public ProfilePicker {
 public:
  /// Marks one entry and no other.
  void Mark(int id);

 private:
  void Build() override;
  void _Init() override;
  /// Only the heroes that the player owns are on offer.
  void CheckAvtAvaiable();
  void _OnClickSelectAvt(int id);

  std::vector<Ref<ItemAvtSelect>> arrItemAvtSelect;
};

class PopupSelectNational : public ProfilePicker {
 public:
  /// Marks one entry and no other.
  void Mark(int id);

 private:
  void Build() override;
  void _Init() override;
  void _OnClickSelectNational(int id);

  std::vector<Ref<ItemFlagNational>> arrItemFlagNationals;
};

}  // namespace brawlora
