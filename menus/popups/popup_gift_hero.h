// Presents a hero that was just given. Callers name the hero by a display id (`HeroShownAs` tells which hero each
// stands for), and the first 31 of them have their name written under the picture.
#pragma once

#include <optional>

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FighterFigure;

class PopupGiftHero : public FormBase {
 public:
  /// The hero of display id d beyond those that the givers name is hero `kFirstHero` + d; `kNamedIds` carry a name.
  static constexpr HeroID kFirstHero = 59;
  static constexpr int kNamedIds = 31;

  /// The display id shown.
  int ID = 0;

  /// The hero that a display id stands for; none for an id with no picture.
  static std::optional<HeroID> HeroShownAs(int id);

  void Init(int id);
  void Open() override;
  void Close() override;
  /// Whether a picture shows; an id with none shows an empty stage.
  bool ShowsPicture() const;

 private:
  void Build() override;
  void SetGiftHero();

  Ref<FighterFigure> figure_;
  Ref<GameObject> stage_;
  Ref<kit::RankWidget> rank_;
  Ref<Label> txtName;
};

}  // namespace brawlora
