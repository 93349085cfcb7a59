/*
 * Fills and plays the face-off, then hands over to the loading of the battle scene. Open sets both
 * sides at once and starts a routine that plays the sound and asks for the scene by time alone,
 * with no tap needed. Both sides are drawn through SetSide, which the preview test uses too.
 */
#include "modes/select/form_vs.h"

#include "battle/match/opponent.h"
#include "engine/services/audio.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "foundation/data/tables.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/system/form_loading.h"
#include "modes/select/hero_looks.h"

namespace brawlora {
namespace {

constexpr float kLoadDelay = 0.6f;
/// The two sides slide in from beyond the screen's edges.
constexpr float kSlide = 900, kSlideSeconds = 0.35f;

}  // namespace

void FormVS::Open() {
  FormBase::Open();
  _Init();
  Run(IEWait());
}

void FormVS::_Init() {
  const HeroID hero = VariableSystem::IDSelected;
  SetSide(*lstHero, *txtHero, HeroLook(hero), HeroTint(hero));
  ShowOpponent();
  // Each side starts 900 out and eases to 0, its place in the layout: the hero from the left, the
  // opponent from the right.
  for (const auto& [side, from] : {std::pair{sideHero, -kSlide}, {sideBot, kSlide}}) {
    side->position = {from, 0};
    Tween::MoveX(*side, 0, kSlideSeconds).Ease(Ease::OutCubic).RealTime();
  }
}

void FormVS::ShowOpponent() {
  const GameMode mode = VariableSystem::gameMode;
  const bool shown = mode != GameMode::Tournament && mode != GameMode::PowerChallenge;
  sideBot->SetActive(shown);
  // The fight takes its opponent by the same rule, so the two always agree.
  if (shown) SetSide(*lstBot, *txtBot, ChooseOpponent().entry);
}

void FormVS::SetSide(FighterFigure& figure, Label& name, const RosterEntry& entry, Color tint) {
  figure.SetLook(entry.look);
  figure.color = tint;
  figure.Owner().SetActive(true);
  name.SetText(entry.name);
}

// The waits add up: sound at 0.1 s, loading at 0.1 + 1.5 = 1.6 s. With the sound turned off the
// timing stays the same.
Routine FormVS::IEWait() {
  co_await Seconds(kSoundAfter);
  if (VariableSystem::IsSound) audioSource->Play();
  co_await Seconds(kLoadAfter);
  // The intro stays; the change of scene takes it away.
  MenuManager::Instance()->formLoading->_Init("Gameplay", kLoadDelay);
}

void FormVS::_OnClickTest() {
  EnsureBuilt();
  const std::vector<EnemyStory>& rows = Tables::Ingame().EnemiesStory;
  // An empty table would make the remainder below divide by zero. With 3 rows, i = 4 shows row 1.
  if (rows.empty()) return;
  const EnemyStory& row = rows[std::size_t(i) % rows.size()];
  SetSide(*lstBot, *txtBot, Roster::Get().Enemy(row.enemyId));
  ++i;
}

}  // namespace brawlora
