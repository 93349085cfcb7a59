/*
 * Lays out the mode selection page: one tall story card and, beside it, a three-column grid of
 * mode cards. Each card gets its click handler here, and the parts that depend on the player's
 * state are bound to members of the form, so that they can be filled or shown after the build. The
 * marks, the lock and the notices all start hidden.
 */
#include "foundation/ui/kit.h"
#include "modes/select/art_card.h"
#include "modes/select/form_select_mode.h"

namespace brawlora {
namespace {

constexpr Vec2 kStoryCard{420, 560};
// Six cards in three columns make two rows: 544 of height plus one gap, beside the story card's
// 560.
constexpr Vec2 kModeCard{240, 272};
constexpr int kColumns = 3;

/// Coins double here for a subscriber.
View SubscriberMark() { return kit::Pill("x2", theme::kViolet, 36).Pin(Anchor::TopRight, {16, 16}).Hidden(); }

}  // namespace

void FormSelectMode::Build() {
  const View story = ArtCard("modes/story", Key::StoryMode, kStoryCard,
                             {kit::Pill("", theme::kGold, 34).Bind(txtLevelStory).Pin(Anchor::Top, {0, 20}),
                              SubscriberMark().Bind(objTitleSubStory)})
                         .OnClick(HANDLER(_OnClickStoryMode))
                         .With<kit::PopIn>(0);

  // The delays grow by 0.05 from card to card, with the story card at 0, so they pop in one after
  // another.
  const auto card = [](const kit::Art& art, const kit::Words& title, Handler handler, float delay,
                       const Views& overlay = {}) {
    return ArtCard(art, title, kModeCard, overlay).OnClick(std::move(handler)).With<kit::PopIn>(delay);
  };
  // Put together by hand because it has an icon and a caption instead of art; it takes kModeCard's
  // size to fit the grid.
  const View mini =
      kit::Card(theme::kViolet, {kit::Icon("dice", 120), kit::Text(Caption{"story.miniGames"}, theme::kHeading)})
          .Justify(Align::Center)
          .Size(kModeCard.x, kModeCard.y)
          .Children({kit::Notice(Key::ComingSoon).Bind(imgCommingSoon).Hidden()})
          .OnClick(HANDLER(_OnClickMiniMode))
          .With<kit::PopIn>(0.3f);

  const View grid = Grid(
      kColumns, kModeCard, Vec2(theme::kGap),
      {
          card("modes/versus", Key::VersusMode, HANDLER(_OnClickVerusMode), 0.05f),
          card("modes/training", Key::TrainingMode, HANDLER(_OnClickTrainingMode), 0.1f),
          card("modes/pvp", Key::Pvp, HANDLER(_OnClickPvp), 0.15f),
          card("modes/tower", Key::PowerChallenge, HANDLER(_OnClickPowerMode), 0.2f,
               {SubscriberMark().Bind(objTitleSubPowerMode)}),
          card("modes/ape_planet", Key::ApePlanet, HANDLER(_OnClickTournamentMode), 0.25f,
               {kit::Veil({kit::Icon("lock", 64), kit::Text(Key::UnlockLevel10First, theme::kNote.Colored(kWhite))})
                    .Bind(objLockTournament)
                    .Hidden(),
                kit::Notice(Key::UnlockLevel10First).Bind(imgNeedUnlockFirst).Hidden()}),
          mini,
      });

  MountPage(kit::Page({.title = Key::SelectMode, .onBack = HANDLER(_OnClickClose)},
                      {Row(theme::kGapLarge, {story, grid}).Pin(Anchor::Center)}));
}

}  // namespace brawlora
