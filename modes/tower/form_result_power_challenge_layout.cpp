/*
 * Builds the result popup's views and binds the labels and objects that the form's logic later
 * fills, shows or hides. The soul tiles, the hero and the figures are made first and then placed
 * together in the mounted column.
 */
#include <fmt/core.h>

#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"
#include "modes/results/result_layout.h"
#include "modes/tower/form_result_power_challenge.h"

namespace brawlora {
namespace {

constexpr float kFigure = 300, kSoulTile = 72;
/// The tiers that a climb can drop.
constexpr int kTowerSoulTiers = 9;

}  // namespace

void FormResultPowerChallenge::Build() {
  Views souls;
  for (int tier = 0; tier < kTowerSoulTiers; ++tier) {
    // The tier serves as the soul's value and as the index of its colour, while the picture names
    // count from 1: tier 0 shows soul_1.
    const SoulsID soul = static_cast<SoulsID>(tier);
    GameObject& object = View().Object();
    // The component is added before the view is composed, because the count label binds to its
    // txtCount.
    ItemResultPowerMode& tile = object.Add<ItemResultPowerMode>(soul);
    arrItemsResult.push_back(Ref(tile));
    // Tiles start hidden; ItemResultPowerMode::_Init shows those whose souls were won.
    souls.push_back(
        View(object)
            .Children({kit::Tile(fmt::format("soul_{}", tier + 1), "X0", theme::kSoulTiers.at(tier), kSoulTile)
                           .Bind(tile.txtCount)})
            .Hidden());
  }

  // The binding covers the whole stack, so hiding objImgHero takes the rays and the glow away with
  // the fighter.
  const View hero = Stack({kit::Rays(kFigure * 1.3f, theme::kGold), kit::Glow(kFigure, theme::kViolet),
                           FighterPreview(kFigure).Bind(figureHero)})
                        .Size(kFigure, kFigure)
                        .Bind(objImgHero);

  // The x2 badge lies over the coins and starts hidden. objLoot covers both the caption and the
  // row of souls, so a run without souls leaves no lone caption.
  const View figures = Column(
      theme::kGap,
      {
          Row(theme::kGap, {results::Figure(Key::ThisRecord, "tower", txtThisRecord),
                            results::Figure(Key::YourTopRecord, "trophy", txtYourTopRecord)}),
          Stack({results::Figure(Key::Coins, "coin", txtCoinEarn),
                 kit::Badge("x2", theme::kViolet, 34).Bind(objX2).Hidden()}),
          Column(theme::kGapSmall, {kit::Text(Key::LootItems, theme::kHeading.Sized(22)), Row(theme::kGapSmall, souls)})
              .Bind(objLoot),
      });

  // The retry button is bound twice: as an object, to hide it when the joins are used up, and as a
  // label, to set its text.
  MountPopup(Column(
      theme::kGap, {
                       results::Headline(Caption{"tower.climbOver"}, true),
                       kit::Panel({Row(theme::kGapLarge, {hero, figures})}, theme::kGap).Padding(theme::kGapLarge),
                       Row(theme::kGap,
                           {
                               kit::Button(Tone::Secondary, "home", Key::Home, HANDLER(_OnClickHome)).Bind(rectbtnHome),
                               kit::Button(Tone::Primary, "tower", Key::TryMore, HANDLER(_OnClickPlayMore))
                                   .Bind(rectbtnRetry)
                                   .Bind(txtPlayMore)
                                   .With<kit::Pulse>(),
                           }),
                   }));
}

}  // namespace brawlora
