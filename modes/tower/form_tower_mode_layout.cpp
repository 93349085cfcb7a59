/*
 * Lays out the tower's entry screen as two panels side by side, the leader of the stage board on
 * the left and the rules, record and join button on the right, and mounts them as a page. Build
 * only creates the views and binds them to the form's refs. Several texts start empty and the
 * leader's figure and details start hidden, to be filled and shown later through those refs.
 */
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"
#include "modes/tower/form_tower_mode.h"

namespace brawlora {
namespace {

// The inner widths derive from these: on the right 600 - 48 gives the inset 552 and 600 - 80 gives
// the rules 520, so the text keeps 16 on either side.
constexpr Vec2 kLeftPanel{440, 560}, kRightPanel{600, 560};
constexpr float kFigure = 300;
/// The mark that stands in the leader's place until the board names one.
constexpr float kUnknownMark = 150;

}  // namespace

void FormTowerMode::Build() {
  // Until the board names a leader, a line under the mark says why the top is empty, rather than blank marks.
  const View unknown =
      Stack({kit::Glow(kUnknownMark * 1.4f, theme::kViolet), kit::Medallion("tower", theme::kViolet, kUnknownMark)})
          .Size(kUnknownMark, kUnknownMark)
          .Bind(objUnknownLeader);
  // The leader's place has two states and starts in the first: mark and note shown, figure and
  // details hidden. Naming a leader means flipping all four refs, since mark and figure share one
  // stack and would overlap. The preview is bound twice, as the figure to dress and as the object
  // to show or hide.
  const View leader =
      kit::Panel({kit::Text(Key::TopOfTheUniverse, theme::kHeading.Golden()),
                  Stack({kit::Rays(kFigure * 1.2f, theme::kViolet),
                         FighterPreview(kFigure).Bind(figureHeroTop).Bind(objLeaderFigure).Hidden(), unknown})
                      .Size(kFigure, kFigure - 20),
                  kit::Text(Caption{"tower.noLeader"}, theme::kNote).Width(kLeftPanel.x - 80).Bind(objNoLeader),
                  Column(theme::kGapSmall,
                         {kit::Text("", theme::kValue).Bind(txtNameBestPlayer).Width(kLeftPanel.x - 60),
                          Row(theme::kGapSmall, {kit::Icon("tower", 36), kit::Text(Key::HighestStage, theme::kNote),
                                                 kit::Text("", theme::kValue.Golden()).Bind(txtHighestStageBest)})})
                      .Bind(objLeaderInfo)
                      .Hidden(),
                  kit::Button(Tone::Secondary, "ranking", Key::Leaderboard, HANDLER(_OnClickOpenLeaderboard))
                      .Bind(objLeaderboard)},
                 theme::kGap)
          .Justify(Align::Center)
          .Size(kLeftPanel.x, kLeftPanel.y)
          .Bind(objPopupLeft)
          .With<kit::PopIn>(0);

  // The join button is bound both as a face and as a label, so its look and its text can change
  // separately without a rebuild.
  const View climb =
      kit::Panel(
          {Row(theme::kGapSmall, {kit::Icon("help", 32), kit::Text(Key::RulesHowPlay, theme::kHeading.Sized(24))}),
           kit::Inset({kit::Text("", theme::kBody.Sized(18)).Bind(txtRules).Width(kRightPanel.x - 80)})
               .Width(kRightPanel.x - 48),
           Stack({kit::Glow(260, theme::kGold.WithAlpha(0.5f)), kit::Icon("modes/tower", 190).With<kit::Bob>()})
               .Size(240, 200),
           Row(theme::kGapSmall, {kit::Icon("trophy", 40), kit::Text(Key::YourTopRecord, theme::kNote),
                                  kit::Text("", theme::kTitle.Sized(30).Golden()).Bind(txtStageSaved)}),
           kit::Button(Tone::Primary, "swords", Key::JoinChallenge, HANDLER(_OnClickJoinNow), theme::kLargeButton)
               .Bind(imgBtn)
               .Bind(txtJoinChallenge)
               .With<kit::Pulse>()},
          theme::kGap)
          .Justify(Align::Center)
          .Size(kRightPanel.x, kRightPanel.y)
          .Bind(rectPopupRight)
          .With<kit::PopIn>(0.1f);

  MountPage(
      kit::Page({.title = Key::PowerChallenge, .onBack = HANDLER(_OnClickBack), .background = "backgrounds/tower"},
                {Row(theme::kGapLarge, {leader, climb}).Pin(Anchor::Center)})
          .Bind(txtTitleMode));
}

}  // namespace brawlora
