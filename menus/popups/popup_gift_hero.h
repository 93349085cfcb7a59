// Presents a hero that was just given. Callers name the hero by a display id, of which there are 31.
#pragma once

#include <optional>

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FighterFigure;

class PopupGiftHero : public FormBase {
 public:
  /// The display id shown.
  int ID = 0;

  /// The hero that a display id stands for, if any.
  static std::optional<HeroID> HeroShownAs(int id);

  void Init(int id);
  void Open() override;
  void Close() override;

 private:
  void Build() override;
  void SetGiftHero();

  Ref<FighterFigure> figure_;
  Ref<kit::RankWidget> rank_;
  Ref<Label> txtName;
};

}  // namespace brawlora
