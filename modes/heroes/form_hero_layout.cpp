/*
 * Builds the widgets of the hero screen and ties each one that changes later to a field of
 * `FormHero`, so the other methods can fill them without searching the tree. Details stand at the
 * top left, skills at the top right, the price buttons at the bottom right, and the tile row runs
 * along the bottom under the figure. `Build` puts the parts together and must run before code that
 * uses the bound fields. The texts and icons given here are placeholders until a hero is shown.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"
#include "modes/heroes/form_hero.h"
#include "modes/heroes/item_hero_shop.h"

namespace brawlora {
namespace {

constexpr float kSide = 356;
constexpr float kSkills = 420;
// Serves both as the height of the tile row and as the base of the price buttons' offset, so
// changing it moves both.
constexpr float kCarousel = 154;
constexpr float kFigure = 400;
constexpr float kSkillIcon = 46;
/// Room at both ends of the row, so that the first and the last tile can come to its middle on the widest screen.
constexpr float kEndRoom = 760;
// As wide as the skills panel; both are pinned to the right edge, so their sides line up.
constexpr Vec2 kAction{kSkills, 76};

// The title grows to fill what the medallion and the 130-wide value leave, which keeps the numbers
// of all rows in one right-aligned column. `titleLabel` may be null; pass it only for a row whose
// title must be reachable later.
View StatRow(const kit::Art& icon, Color color, const kit::Words& title, Ref<Label>& value, Ref<Label>* titleLabel) {
  const View name = kit::Text(title, theme::kHeading.Sized(19).Left()).Grow();
  if (titleLabel) name.Bind(*titleLabel);
  return Row(theme::kGap, {kit::Medallion(icon, color, 40), name,
                           kit::Text("0", theme::kValue.Sized(22).Right()).Width(130).Bind(value)})
      .FillWidth();
}

}  // namespace

// Four blocks stacked in a column of fixed width: identity, level, battle power and stats. Only
// the stats panel is bound as a whole, because `Reveal` hands it out as a landmark.
View FormHero::BuildDetails() {
  Views stars;
  // One icon per entry of `stars_`, so the size of that array sets how many stars are drawn.
  for (Ref<Image>& star : stars_) stars.push_back(kit::Icon("star_empty", 30).Bind(star));
  const View identity =
      Row(theme::kGap, {kit::RankBadge("S", 78).Bind(txtRank),
                        Column(2, {kit::Text("", theme::kTitle.Sized(40).Left()).Bind(txtNameHero),
                                   kit::Text("", theme::kOverline.Left()).Bind(txtNameRank), Row(2, stars)})
                            .AlignItems(Align::Start)
                            .Grow()})
          .FillWidth();
  // The one bar is bound twice: `levelBar_` reaches the bar and `txtLevel` the text on it.
  const View level = Row(theme::kGapSmall, {kit::Text(Key::Level, theme::kHeading.Sized(22).Left()),
                                            kit::Bar(theme::kBlue, {226, 26}, 0).Bind(levelBar_).Bind(txtLevel)})
                         .FillWidth();
  const View power =
      kit::Card(theme::kDusk,
                {Row(theme::kGap,
                     {kit::Icon("fist", 52), Column(0, {kit::Text(Key::BattlePower, theme::kOverline.Left()),
                                                        kit::Text("0", theme::kDisplay.Sized(36).Left()).Bind(txtBP)})
                                                 .AlignItems(Align::Start)
                                                 .Grow()})
                     .FillWidth()})
          .Padding({16, 8})
          .FillWidth();
  // The KI row alone passes a title reference, so its title can be changed later through
  // `txtTitleKI`; the other titles stay as built.
  const View stats = kit::Panel({StatRow("heart", theme::kHealth, Key::HP, txtHealth, nullptr),
                                 StatRow("fist", theme::kRed, Key::Attack, txtAttack, nullptr),
                                 StatRow("bolt", theme::kKi, "KI :", txtPower, &txtTitleKI),
                                 StatRow("speed", theme::kGold, Key::Speed, txtSpeed, nullptr)},
                                6)
                         .Padding({14, 10})
                         .FillWidth()
                         .Bind(statsPanel_);
  return Column(theme::kGapSmall, {identity, level, power, stats}).Width(kSide).Pin(Anchor::TopLeft);
}

// Makes one row per ordinary skill, then the special skill's row, and last puts the header in
// front. The finished panel is bound because `Reveal` returns it for the skills landmark.
View FormHero::BuildSkills() {
  Views rows;
  // `skillNames_` sets the number of rows. `skillCost_`, `skillIcons_` and `skillDamage_` are read
  // with the same index, so they need at least as many entries.
  for (std::size_t i = 0; i < skillNames_.size(); ++i) {
    const View title =
        Row(theme::kGapSmall,
            {kit::Text("", theme::kValue.Sized(18).Left()).Grow().Bind(skillNames_[i]),
             kit::Text("", theme::kValue.Sized(14).Colored(theme::kKi).Right()).Width(104).Bind(skillCost_[i])})
            .FillWidth();
    // The damage line does not wrap, which keeps the rows equally high whatever the length of the
    // text.
    rows.push_back(
        kit::Inset({Row(theme::kGapSmall, {kit::Medallion("skill1_0", theme::kBlue, kSkillIcon).Bind(skillIcons_[i]),
                                           Column(0, {title, kit::Text("", theme::kNote.Sized(15).Left().Wrapped(false))
                                                                 .FillWidth()
                                                                 .Bind(skillDamage_[i])})
                                               .AlignItems(Align::Start)
                                               .Grow()})
                        .FillWidth()},
                   0)
            .Padding({8, 3})
            .FillWidth());
  }
  // The special skill: what it does when tapped, or how to unlock it.
  const View special =
      kit::Inset(
          {Row(theme::kGapSmall,
               {kit::Medallion("special_0", theme::kViolet, kSkillIcon).Bind(imgSpecialSkill),
                Column(
                    0,
                    {kit::Text(Key::SpecialSkilLDes, theme::kValue.Sized(18).Left()).FillWidth().Bind(txtNameSpecial_),
                     kit::Text("", theme::kNote.Sized(15).Colored(theme::kGold).Left().Wrapped(false))
                         .FillWidth()
                         .Bind(txtLevelBreak)})
                    .AlignItems(Align::Start)
                    .Grow(),
                Stack({kit::Icon("info", 34), Stack({kit::Icon("lock", 34)})
                                                  .Size(40)
                                                  .OnClick(HANDLER(_OnShowInforLockSkill))
                                                  .Bind(objLockSpecialSkill)})
                    .Size(40)})
               .FillWidth()},
          0)
          .Padding({8, 3})
          .FillWidth()
          .OnClick(HANDLER(_OnShowInforSkill))
          .Bind(objInforSpecial);
  // The tags start hidden, one per entry of `arrTxtTags`, so a hero without tags leaves no blank
  // pills in the header.
  Views tags;
  for (Ref<Label>& tag : arrTxtTags) tags.push_back(kit::Pill("", theme::kEdge, 24).Bind(tag).Hidden());
  // Inserted at the front after the loop has filled `rows`, so the header stands above the skills.
  rows.insert(rows.begin(), Row(theme::kGapSmall, {kit::Text(Key::Skill, theme::kHeading.Sized(22).Left()).Grow(),
                                                   Row(6, tags).Bind(objTagList)})
                                .FillWidth());
  // Added last, which gives the order header, skills, special skill.
  rows.push_back(special);
  return kit::Panel(rows, 5).Padding({12, 8}).Width(kSkills).Pin(Anchor::TopRight).Bind(skillsPanel_);
}

// The four buttons share one size and one place in a stack, so only one should be visible at a
// time. The coin unlock starts visible and the other three hidden.
View FormHero::BuildActions() {
  // Needed only until the button is built: it catches the price icon, whose owner is then kept in
  // `objCoin`.
  Ref<Image> coin;
  const View buy =
      kit::PriceButton(Tone::Purchase, Caption{"heroes.unlock"}, "coin", "0", HANDLER(_OnClickUnlock), kAction)
          .Bind(txtCoinUnlock)
          .Bind(coin)
          .Bind(objBtnBuy);
  // Must follow the building of `buy`, since `coin` is empty until `Bind` has filled it.
  objCoin = Ref<GameObject>(coin->Owner());
  // Shares its handler with the coin button: `_OnClickUnlock` picks the currency from the hero's
  // `typeUnlock`, not from the button pressed.
  const View bySoul =
      kit::PriceButton(Tone::Purchase, Caption{"heroes.unlock"}, "soul_1", "0", HANDLER(_OnClickUnlock), kAction)
          .Bind(txtSoulsUnlock)
          .Bind(imgSoulUnlock)
          .Bind(btnUnlockBySoul)
          .Hidden();
  Ref<Image> upCoin;
  // Besides the price it carries the VIP label, the arrow and the text for the highest level. The
  // label and that text start hidden on their own, so showing the button does not show them.
  const View upgrade =
      kit::PriceButton(Tone::Primary, Caption{"heroes.levelUp"}, "coin", "0", HANDLER(_OnClickUpgrade), kAction)
          .Bind(txtCoinUpgrade)
          .Bind(upCoin)
          .Bind(objBtnUpgrade)
          .Children({kit::Badge("VIP -50%", theme::kViolet).Bind(objLabelVip).Hidden(),
                     kit::Icon("up", 34).Bind(objArrowUpgrade).Pin(Anchor::Left, {14, 0}),
                     kit::Text(Caption{"heroes.maxLevel"}, theme::kNote.Colored(theme::kSun))
                         .Bind(objMaxLevel)
                         .Hidden()
                         .Pin(Anchor::Bottom, {0, -24})})
          .Hidden();
  // As with `objCoin`, the icon's object is kept so that it can be reached apart from the price
  // text.
  objCoinUpgrade = Ref<GameObject>(upCoin->Owner());
  const View evolve =
      kit::PriceButton(Tone::Video, Caption{"heroes.evolve"}, "soul_1", "0", HANDLER(_OnClickBreakThrough), kAction)
          .Bind(txtCountSoulBreak)
          .Bind(imgSoulBreak)
          .Bind(btnBreakThrough)
          .Hidden();
  // The offset is 154 + 6 = 160 from the bottom edge, which leaves room for the tile row below.
  return Stack({buy, bySoul, upgrade, evolve}).Size(kAction.x, kAction.y).Pin(Anchor::BottomRight, {0, kCarousel + 6});
}

// The list starts with nothing but its two spacers. `CreateTiles` relies on them being the first
// and the last child: it keeps both and puts the tiles between them.
View FormHero::BuildCarousel() {
  const View row = kit::ScrollList(kHorizontal, 12, {Stack().Size(kEndRoom, 10), Stack().Size(kEndRoom, 10)})
                       .Height(kCarousel)
                       .Grow()
                       .Bind(scrollRect);
  // The arrows keep their width of 52 and the row grows into the rest, so a wider screen shows
  // more tiles.
  return Row(theme::kGapSmall, {kit::IconButton(Tone::Secondary, "back", HANDLER(_OnClickPrev), 52), row,
                                kit::IconButton(Tone::Secondary, "next", HANDLER(_OnClickNext), 52)})
      .Height(kCarousel)
      .FillWidth()
      .Pin(Anchor::Bottom, {0, -8});
}

// Builds the stage and the four parts, mounts them as one page and then looks up the row's
// content.
void FormHero::Build() {
  const View stage = Stack({
                               kit::Rays(560, theme::kKi).Offset({0, 20}),
                               kit::Glow(460, theme::kKi),
                               ui::Image(Picture("backgrounds/podium_blue")).Size(460, 130).Offset({0, -170}),
                               FighterPreview(kFigure).Bind(objHeroCurrent).Offset({0, -10}),
                           })
                         .Size(kFigure)
                         .Pin(Anchor::Center, {-20, 40});
  // The stage and the tile row hang under one object, so both can be shown or hidden together
  // while the details, skills and buttons stay as they are.
  const View heroList = Stack({stage, BuildCarousel()}).Fill().Bind(objLstHero);
  const View corner = Row(
      theme::kGap,
      {
          Row(6, {kit::Icon("hero", 40), kit::Text("0/0", theme::kValue).Bind(txtCountHeroes)}).Bind(objIconCountHero),
          kit::Wallet("coin", {}).Bind(txtCoin),
      });
  MountPage(
      kit::Page(
          {.title = Key::Hero, .onBack = HANDLER(_OnClickBack), .background = "backgrounds/hero", .corner = {corner}},
          {heroList, BuildDetails(), BuildSkills(), BuildActions()})
          .With<CanvasGroup>()
          .Bind(canvasGroup));
  // Comes last because `scrollRect` is bound only by `BuildCarousel`. `CreateTiles` adds the tiles
  // to this object, and `Centre` passes it to the tile that comes to the middle.
  contentPanel = Ref<GameObject>(scrollRect->Content());
}

}  // namespace brawlora
