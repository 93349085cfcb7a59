// The base of the screens on which a profile is first made: the PvP lobby and the first-name popup. It holds the
// nation and avatar that are chosen, opens their pickers, and has the form that asks for all three.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemAvtSelect;
class ItemFlagNational;
class Portrait;

class ProfileChooser : public FormBase {
 public:
  int IdNational = 0;
  int IdAvt = 0;

  void _OnClickOpenNational();
  void _OnClickOpenAvatar();
  virtual void _OnClickSelectNational(const ItemFlagNational& item);
  virtual void _OnClickSelectAvt(const ItemAvtSelect& item);

 protected:
  /// The framed form. `onClose` leaves it without a name.
  View NameForm(Handler onConfirm, Handler onClose);
  /// Fills the form with the suggested name and the present choices.
  void SuggestName();
  /// Stores the typed name with the choices, or else warns that the name will not do.
  bool StoreTypedProfile();

 private:
  void ShowChoices();

  Ref<TextInput> inputName;
  Ref<Label> txtWarning;
  Ref<Image> imgNational;
  Ref<Label> txtNational;
  Ref<Portrait> imgAvt;
  RoutineHandle warning_;
};

}  // namespace brawlora
