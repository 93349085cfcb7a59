// The notice that slides down from the top of the menu while the flash sale runs, to tell of players who have just
// bought one of its heroes. It never comes over the sale's own screen, and a slide under way is not restarted.
#pragma once

#include <string>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormFlashSale;

class PopupNotifyFlashSale : public FormBase {
 public:
  /// How long the notice stays down before it slides away.
  static constexpr float kShowSeconds = 3.5f;

  bool isShowing = false;
  Ref<Label> txtTitle;
  Ref<FormFlashSale> formFlashsale;

  /// Writes the text, and slides the notice in if it may.
  void OnShowNotify(int count, const std::string& nameHero);
  void OnMove();
  /// The slide has ended.
  void OnEndShowing();

 private:
  void Build() override;
  Routine IESlide();

  Ref<GameObject> banner_;
  RoutineHandle slide_;
};

}  // namespace brawlora
