/*
 * Opening chooses the normal or the review strip, refreshes its tiles from the stored heroes, and
 * then sends a hero through the same handler as a tap, which fills the figures, tags and preview.
 * The pick goes into VariableSystem::IDSelected at once, so Play only has to choose the next
 * screen. _Init must run before the first selection, since it sets the strip in use and idHero,
 * which the selection reads.
 */
#include "modes/select/form_select_hero_story.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/system/form_loading.h"
#include "modes/heroes/hero_numbers.h"
#include "modes/select/form_select_mode.h"
#include "modes/select/form_vs.h"
#include "modes/select/hero_looks.h"
#include "modes/select/item_hero_select_story.h"
#include "modes/story/form_story.h"

namespace brawlora {
namespace {

constexpr float kCloseDelay = 0.2f;
constexpr float kLoadDelay = 0.6f;
constexpr int kLastArena = 5;
constexpr float kGlide = 0.3f;

MenuManager& Menu() { return *MenuManager::Instance(); }

/// These modes send the strongest hero, and have no way back from the pick.
bool PicksStrongest(GameMode mode) {
  return mode == GameMode::Challenge || mode == GameMode::PowerChallenge || mode == GameMode::ApePlanet;
}

}  // namespace

void FormSelectHeroStory::Open() {
  EnsureBuilt();
  const bool review = IsForReview();
  txtTitleKi->SetText(review ? "Mana:" : "KI:");
  FormBase::Open();
  count = 0;
  _Init();
  scrollFake->SetActive(review);
  scrollReal->SetActive(!review);
  objTagList->SetActive(!review);
  const bool strongest = PicksStrongest(VariableSystem::gameMode);
  objbtnClose->SetActive(!strongest);
  _OnClickSelectedHero(strongest ? VariableSystem::IdHeroStrongestAll.Get() : idHero);
}

// Tiles keep their place in the vector, which is indexed by hero id, and move only among their
// siblings. With heroes 0, 2 and 5 unlocked, 2 moves to index 1 and 5 to index 2, which pushes 1,
// 3 and 4 behind them. This needs count to start at 0, as Open sets it.
void FormSelectHeroStory::_Init() {
  arrItemsCurrent = IsForReview() ? arrItemsHuman : arrItems;
  const std::vector<CharacterData>& heroes = DataCache::arrCharData;
  for (std::size_t i = 0; i < arrItemsCurrent.size(); ++i) {
    ItemHeroSelectStory& tile = *arrItemsCurrent[i];
    const bool unlocked = i < heroes.size() && heroes[i].isUnlock;
    tile._Init(i < heroes.size() ? heroes[i].id : HeroID(i), unlocked);
    tile.OnDeselected();
    // The first hero stays first, the others that are owned follow it in order, and the locked ones come last.
    if (i > 0 && unlocked) tile.Owner().SetSiblingIndex(++count);
  }
  idHero = VariableSystem::IDSelected;
}

void FormSelectHeroStory::_OnClickSelectedHero(HeroID _id) {
  PlaySoundClick();
  const std::vector<CharacterData>& heroes = DataCache::arrCharData;
  // The strip in use and the stored heroes can differ in number, so the id must fit both before
  // either is indexed.
  if (_id < 0 || _id >= std::ssize(heroes) || _id >= std::ssize(arrItemsCurrent)) return;
  const CharacterData& hero = heroes[std::size_t(_id)];
  if (!hero.isUnlock) return;

  // The old tile is cleared while idHero still names it; the check covers a stored id that the
  // strip in use does not reach.
  if (idHero >= 0 && idHero < std::ssize(arrItemsCurrent)) arrItemsCurrent[std::size_t(idHero)]->OnDeselected();
  objHeroCurrent->SetActive(false);
  idHero = _id;

  txtName->SetText(hero.name);
  txtLevel->SetText(fmt::format("{} {}", Localize(Key::Level), hero.level));
  // Written as the hero screen writes them.
  const heroes::StatTexts stats = heroes::TextsOf(hero);
  txtHp->SetText(stats.health);
  txtPower->SetText(stats.ki);
  txtAttack->SetText(stats.attack);
  txtSpeed->SetText(stats.speed);
  GetTagListChar(_id);

  // Every hero has a preview, those beyond the first ninety-one included, drawn from the roster as in the fight.
  arrHeroes->SetLook(HeroLook(_id).look);
  arrHeroes->color = HeroTint(_id);
  objHeroCurrent->SetActive(true);
  VariableSystem::IDSelected = idHero;
  ItemHeroSelectStory& tile = *arrItemsCurrent[std::size_t(idHero)];
  tile._OnClickSelected();
  if (auto* scroll = tile.Owner().GetInParents<ScrollView>()) scroll->ScrollIntoView(tile.Owner(), kGlide);
}

// A hero with two tags shows two pills and hides the other two. Tags past the fourth are not
// shown, and a tag number beyond the name table gives an empty pill.
void FormSelectHeroStory::GetTagListChar(HeroID _char) {
  const CharacterData& hero = DataCache::arrCharData.at(std::size_t(_char));
  const std::vector<DataTagName>& names = DataStarStoryMode::Instance()->dataTagNames;
  for (std::size_t i = 0; i < arrTxtTags.size(); ++i) {
    const bool shown = i < hero.lstTagLists.size();
    objTags[i]->SetActive(shown);
    if (!shown) continue;
    const auto tag = std::size_t(hero.lstTagLists[i]);
    arrTxtTags[i]->SetText(tag < names.size() ? names[tag].name : std::string());
  }
}

void FormSelectHeroStory::_OnClickPlay() {
  PlaySoundClick();
  if (VariableSystem::gameMode == GameMode::Trainning) VariableSystem::idEnemyVerus = kTrainingOpponent;
  // Runs beside the lines below: the next screen is asked for at once, and this one closes 0.2
  // seconds later.
  Run(IEWaitClose());
  // The tower has no intro, and the review presentation skips it everywhere.
  if (VariableSystem::gameMode == GameMode::PowerChallenge || IsForReview()) {
    Menu().formLoading->_Init("Gameplay", kLoadDelay);
  } else {
    Menu().formVS->Open();
  }
}

Routine FormSelectHeroStory::IEWaitClose() {
  co_await Seconds(kCloseDelay);
  Close();
}

// Training goes back to the choice of modes; any other mode that shows the back button goes back
// to the story screen.
void FormSelectHeroStory::_OnClickClose() {
  PlaySoundClick();
  if (VariableSystem::gameMode == GameMode::Trainning) {
    Menu().formSelectMode->Open();
  } else {
    Menu().formStory->Open();
  }
  Close();
}

void FormSelectHeroStory::_OnClickSelectMap() {
  txtMapSelected->Owner().SetActive(true);
  // A parsed 9 gives arena 5, and -2 gives arena 0.
  VariableSystem::idMapSelected = std::clamp(Utils::GetInt(inputField->Text()), 0, kLastArena);
  VariableSystem::IsSelectedMap = true;
}

}  // namespace brawlora
