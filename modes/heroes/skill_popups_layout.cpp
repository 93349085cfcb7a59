/*
 * Builds the widget trees of the three skill popups and binds the members that their other methods
 * later fill, show or hide. Upgrade rows, the unlock block and the OK button start hidden and wait
 * to be switched on. The labels for levels and for the skill's description start empty and get
 * their words from the caller.
 */
#include "foundation/ui/kit.h"
#include "modes/heroes/skill_popups.h"

namespace brawlora {
namespace {

constexpr float kSkillIcon = 64;
constexpr float kLevelWidth = 150;
constexpr float kStar = 200;

// One half of an upgrade row. `icon` and `text` are references to the form's members, so that Bind
// ties the new widgets to them. The fixed label width keeps the rows aligned whatever the length
// of the level text.
View LevelSide(Ref<Image>& icon, Ref<Label>& text, const kit::Art& art, bool after) {
  return Row(theme::kGapSmall, {kit::Medallion(art, after ? theme::kGreen : theme::kEdge, kSkillIcon).Bind(icon),
                                kit::Text("", (after ? theme::kValue.Colored(theme::kHealth) : theme::kValue).Left())
                                    .Width(kLevelWidth)
                                    .Bind(text)});
}

}  // namespace

void PopupSkillUpgrade::Build() {
  Views rows;
  for (std::size_t row = 0; row < kRows; ++row) {
    // SetImageSkill covers rows 0 to 2, so the last row, index 3, must get its lasting icon here.
    const kit::Art icon = row + 1 == kRows ? kit::Art("teleport_1") : kit::Art("skill1_0");
    rows.push_back(kit::Inset({Row(theme::kGap,
                                   {
                                       LevelSide(arrImgFirst[row], arrTxtFisrt[row], icon, false),
                                       kit::Icon("next", 34),
                                       LevelSide(arrImgAfter[row], arrTxtAfter[row], icon, true),
                                   })})
                       .Bind(objItems[row])
                       .Hidden());
  }
  MountPopup(kit::PopupFrame({.title = Key::SkillUpgrade, .onClose = HANDLER(Close), .width = 640}, rows),
             HANDLER(Close));
}

void PopupInforSkill::Build() {
  MountPopup(kit::PopupFrame({.title = Key::SpecialSkilLDes, .onClose = HANDLER(Close), .width = 660},
                             {Row(theme::kGapLarge,
                                  {
                                      Stack({kit::Glow(150, theme::kViolet),
                                             kit::Medallion("special_0", theme::kViolet, 104).Bind(imgSkill)})
                                          .Size(120),
                                      kit::Text("", theme::kBody.Left()).Width(420).Bind(txtInfor),
                                  })}),
             HANDLER(Close));
}

void PopupEffectStar::Build() {
  // The holder wraps rays, glow and star, so the scale set by _Init and IEShow acts on all three,
  // while imgStar lets the picture of the star change alone.
  const View star =
      Stack({kit::Rays(360), kit::Glow(300), kit::Icon("star", kStar).Bind(imgStar)}).Size(kStar).Bind(starHolder_);
  const View evolved = Column(theme::kGapSmall, {kit::Text(Caption{"heroes.evolved"}, theme::kDisplay.Sized(56)),
                                                 kit::Text(Caption{"heroes.evolvedHint"}, theme::kNote)})
                           .Bind(objBreakthrough);
  // Shares its place with `evolved`: IEShow hides that one before it shows this.
  const View unlock =
      Column(theme::kGapSmall,
             {kit::Text(Key::UnlockNewSkill, theme::kTitle.Golden()),
              Stack({kit::Glow(170, theme::kViolet), kit::Medallion("special_0", theme::kViolet, 110).Bind(imgSkill)})
                  .Size(130)})
          .Bind(objUnlock)
          .Hidden();
  const View ok = kit::Button(Tone::Primary, Caption{"common.ok"}, HANDLER(_OnClickOk), theme::kSmallButton)
                      .Bind(objBtnOk)
                      .Hidden();
  // The fixed sizes reserve room for the hidden parts, so the star does not shift when they
  // appear. No close handler is passed here, unlike in the other two popups: this one ends through
  // IEShow or the OK button.
  MountPopup(Column(theme::kGapLarge, {star, Stack({evolved, unlock}).Size(520, 170),
                                       Stack({ok}).Size(theme::kSmallButton.x, theme::kSmallButton.y)}));
}

}  // namespace brawlora
