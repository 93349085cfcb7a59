/*
 * Runs the versus screen, where the player picks a hero, then an enemy, sets the difficulty and
 * goes on to the arena choice. One row of tiles serves both picks: IsPlayerSelect says whose turn
 * it is, and isLockSelectedEnemy whether the enemy is settled too. Each pick updates the reward
 * shown, and the fight button copies the choices into VariableSystem for the battle. Open resets
 * all of this, and Close clears the tile marks and may end the lesson.
 */
#include "modes/versus/form_verus.h"

#include <fmt/core.h>

#include "engine/services/store.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "modes/select/form_select_map.h"
#include "modes/select/hero_looks.h"
#include "modes/versus/item_hero_select_verus.h"
#include "modes/versus/versus_odds.h"

namespace brawlora {
namespace {

constexpr float kTutorialWait = 0.5f;
/// The versus lesson's step that the arena screen takes over.
constexpr int kLessonStepOfTheArenas = 7;
constexpr float kGlide = 0.3f;
// The two looks index arrSprBtnOk: 0 for the side whose turn it is, 1 for the side that waits or
// can cancel.
constexpr int kLookSelect = 0;
constexpr int kLookWait = 1;
// Names and colour tags are paired by index, and that index is cast to DifficultMode, so both
// lists must keep the enum's order.
constexpr std::array kDifficulties{Key::Easy, Key::Normal, Key::Hard, Key::Hell, Key::God};
constexpr std::array kDifficultyTags{"<color='#FFFFFF'>", "<color='#15DA35'>", "<color='#FF00E5'>", "<color='#FEF701'>",
                                     "<color='#FE0000'>"};

const std::vector<CharacterData>& Heroes() { return DataCache::arrCharData; }

// An id outside the roster counts as locked, so OnClickSelectHero turns it away before any list is
// indexed with it.
bool IsUnlocked(HeroID id) { return id >= 0 && id < std::ssize(Heroes()) && Heroes()[std::size_t(id)].isUnlock; }

}  // namespace

void FormVerus::SetButton(Side side, int look, Key text) {
  side.imgBtnOk->tone = arrSprBtnOk[std::size_t(look)];
  side.txtBtnOk->SetText(Localize(text));
}

void FormVerus::Open() {
  EnsureBuilt();
  FormBase::Open();
  count = 0;
  _Init();
  isLockSelectedEnemy = false;
  IsPlayerSelect = true;
  txtWhoSelect->SetText(Localize(Key::SelectYourCharacter));
  objArrow_Player->SetActive(true);
  SetButton(Player(), kLookSelect, Key::Select);
  // This object covers the fight button. It is hidden only once both sides are locked, and shown
  // again when either pick is taken back.
  objHidebtnPlay->SetActive(true);

  if (ItemHeroSelectVerus* tile = Tile(IdSelect)) {
    tile->_OnClickSelected();
    OnClickSelectHero(IdSelect, false, false);
    tile->OpenSelectedFirst(true);
  }
  objArrow_Enemy->SetActive(false);
  SetButton(Enemy(), kLookWait, Key::Wait);
  // It is still the player's turn, so the second argument forces the enemy's side. The third skips
  // the unmarking, as no earlier enemy was picked in this visit.
  OnClickSelectHero(idSelectEnemy, true, true);
  GetFactorRankEnemy();
  CheckTutorial();
}

// Tiles are looked up by hero id in arrItems; only their place on screen changes. With heroes 0, 2
// and 5 owned, tile 2 moves to place 1 and tile 5 to place 2. Open sets count to 0 beforehand, or
// the places would run on from the last visit.
void FormVerus::_Init() {
  for (std::size_t i = 0; i < arrItems.size(); ++i) {
    ItemHeroSelectVerus& tile = *arrItems[i];
    const bool unlocked = IsUnlocked(HeroID(i));
    tile._Init(HeroID(i), unlocked);
    // The first hero stays first and the other owned ones follow it in order, so the locked ones come last.
    if (i > 0 && unlocked) tile.Owner().SetSiblingIndex(++count);
  }
  IdSelect = 0;
  idSelectEnemy = 0;
  InitDropdown();
}

void FormVerus::InitDropdown() {
  std::vector<std::string> options;
  options.reserve(kDifficulties.size());
  for (std::size_t k = 0; k < kDifficulties.size(); ++k) {
    options.push_back(fmt::format("{}{}</color>", kDifficultyTags[k], Localize(kDifficulties[k])));
  }
  // The value is kept across the new options and put back without a notification, so refreshing
  // the translated names does not count as a choice.
  const int value = dropDownSelect->Value();
  dropDownSelect->SetOptions(std::move(options));
  dropDownSelect->SetValueWithoutNotify(value);
}

// A tap goes to the side whose turn it is. The new id must be stored before the reward is worked
// out, because GetRewardRankEnemy reads the tiers of both stored ids. A locked hero makes the
// click sound and changes nothing else.
void FormVerus::OnClickSelectHero(HeroID id, bool isLoadEnemy, bool isFirstLoad) {
  PlaySoundClick();
  if (!IsUnlocked(id)) return;
  if (!IsPlayerSelect || isLoadEnemy) {
    if (!isFirstLoad && id != idSelectEnemy) {
      if (ItemHeroSelectVerus* previous = Tile(idSelectEnemy)) previous->OnChangeState(false, false);
    }
    objEnemyCurrent->SetActive(false);
    idSelectEnemy = id;
    txtReward->SetText(std::to_string(GetRewardRankEnemy()));
    ShowHero(Enemy(), id);
    GetFactorRankEnemy();
    SetActiveEnemy(id);
  } else {
    // An active preview means a hero was shown before, so the old tile loses its mark; otherwise
    // this is the first showing and the tile gets one.
    if (objHeroCurrent->IsActiveSelf()) {
      objHeroCurrent->SetActive(false);
      // Picking the hero that is already picked keeps its mark.
      if (ItemHeroSelectVerus* previous = Tile(IdSelect); previous && id != IdSelect) {
        previous->OnChangeState(false, true);
      }
    } else if (ItemHeroSelectVerus* first = Tile(IdSelect)) {
      first->OnChangeState(true, true);
    }
    IdSelect = id;
    txtReward->SetText(Utils::formatStringWithDot(GetRewardRankEnemy()));
    ShowHero(Player(), id);
    SetActiveHero(id);
  }
  if (ItemHeroSelectVerus* tile = Tile(id)) {
    if (auto* scroll = tile->Owner().GetInParents<ScrollView>()) scroll->ScrollIntoView(tile->Owner(), kGlide);
  }
}

// Id 0 is the player's button, any other id the enemy's. The player's button locks the hero and
// passes the turn, or takes it back; the enemy's locks or releases the enemy. While the player is
// still choosing, the enemy's button only makes its sound.
void FormVerus::_OnClickLockSelected(int id) {
  PlaySoundClick();
  if (id == 0 && IsPlayerSelect) {
    IsPlayerSelect = false;
    SetButton(Player(), kLookWait, Key::Cancel);
    objArrow_Player->SetActive(false);
    if (ItemHeroSelectVerus* tile = Tile(idSelectEnemy)) tile->OnChangeState(true, false);
    SetButton(Enemy(), kLookSelect, Key::Select);
    objArrow_Enemy->SetActive(true);
    txtWhoSelect->SetText(Localize(Key::SelectEnemyCharacter));
    FormTutorialVersus::AdvanceFrom(1);
    // The player's pick does not update the factor, so it is worked out again here, when the hero
    // is locked.
    GetFactorRankEnemy();
  } else if (id == 0) {
    if (ItemHeroSelectVerus* tile = Tile(idSelectEnemy)) tile->OnChangeState(false, false);
    IsPlayerSelect = true;
    SetButton(Player(), kLookSelect, Key::Select);
    objArrow_Player->SetActive(true);
    txtWhoSelect->SetText(Localize(Key::SelectYourCharacter));
    objHidebtnPlay->SetActive(true);
    objArrow_Enemy->SetActive(false);
    SetButton(Enemy(), kLookWait, Key::Wait);
    // Taking back the hero also drops the enemy's lock, so the enemy has to be confirmed again
    // before the fight button is free.
    isLockSelectedEnemy = false;
  } else if (!IsPlayerSelect && isLockSelectedEnemy) {
    objHidebtnPlay->SetActive(true);
    isLockSelectedEnemy = false;
    SetButton(Enemy(), kLookSelect, Key::Select);
    objArrow_Player->SetActive(false);
    objArrow_Enemy->SetActive(true);
    txtWhoSelect->SetText(Localize(Key::SelectEnemyCharacter));
  } else if (!IsPlayerSelect) {
    SetButton(Enemy(), kLookWait, Key::Cancel);
    objArrow_Enemy->SetActive(false);
    isLockSelectedEnemy = true;
    objHidebtnPlay->SetActive(false);
    txtWhoSelect->SetText("");
    FormTutorialVersus::AdvanceFrom(3);
  }
}

void FormVerus::DropdownValueChanged() {
  const int value = dropDownSelect->Value();
  // A value outside the enum is ignored, and the last difficulty and reward stay.
  if (value < 0 || value >= int(kEnumCount<DifficultMode>)) return;
  difficultMode = static_cast<DifficultMode>(value);
  txtReward->SetText(std::to_string(GetRewardRankEnemy()));
}

// The result is also kept in coinReward, which _OnClickFight hands to the battle, so the amount
// shown and the amount passed on come from the same call.
int FormVerus::GetRewardRankEnemy() {
  coinReward = VersusOdds::Get().Reward(difficultMode, TierOf(IdSelect), TierOf(idSelectEnemy));
  return coinReward;
}

float FormVerus::GetFactorRankEnemy() {
  // By the difficulty handed to the battle last, which a menu load resets to the easiest, not by the one shown here.
  factorINc = VersusOdds::Get().Factor(VariableSystem::diffMode, TierOf(IdSelect), TierOf(idSelectEnemy));
  return factorINc;
}

int FormVerus::ConvertRank(RankID rank) { return RankTier(rank); }

// A number outside the enum falls to tier 0 instead of being cast to a rank that does not exist.
int FormVerus::ConvertIndexRank(int rank) {
  return rank >= 0 && rank < int(kEnumCount<RankID>) ? ConvertRank(static_cast<RankID>(rank)) : 0;
}

int FormVerus::TierOf(HeroID id) const {
  return id >= 0 && id < std::ssize(Heroes()) ? ConvertRank(Heroes()[std::size_t(id)].rank) : 0;
}

// Gives null for an id without a tile, so callers test the result before use.
ItemHeroSelectVerus* FormVerus::Tile(HeroID id) const {
  return id >= 0 && id < std::ssize(arrItems) ? arrItems[std::size_t(id)].Get() : nullptr;
}

void FormVerus::ShowHero(Side side, HeroID id) {
  side.txtName->SetText(Heroes()[std::size_t(id)].name);
  // The tier, not the rank itself, picks the picture, so arrSprRank needs an entry for each tier.
  side.imgRank->SetRank(arrSprRank[std::size_t(TierOf(id))]);
}

// Every hero's preview is drawn from the roster, as in the fight, so each one has its skin and idle pose there.
void FormVerus::SetActiveHero(HeroID id) {
  arrHero->SetLook(HeroLook(id).look);
  arrHero->color = HeroTint(id);
  objHeroCurrent->SetActive(true);
}

void FormVerus::SetActiveEnemy(HeroID id) {
  arrEnemy->SetLook(HeroLook(id).look);
  arrEnemy->color = HeroTint(id);
  objEnemyCurrent->SetActive(true);
}

void FormVerus::_OnClickFight() {
  PlaySoundClick();
  VariableSystem::gameMode = GameMode::Versus;
  VariableSystem::IDSelected = IdSelect;
  VariableSystem::idEnemyVerus = idSelectEnemy;
  VariableSystem::coinRewardVerus = coinReward;
  VariableSystem::factorIncVerus = factorINc;
  VariableSystem::diffMode = difficultMode;
  // The lesson must move on before Close below, which ends a lesson that is still under step 7.
  FormTutorialVersus::AdvanceFrom(6);
  MenuManager::Instance()->formSelectMap->Open();
  Close();
}

void FormVerus::Close() {
  // Both marks go now, while the ids are known: the next _Init sets both to 0, and other marked
  // tiles could no longer be found through them.
  if (ItemHeroSelectVerus* tile = Tile(IdSelect)) tile->OnChangeState(false, true);
  if (ItemHeroSelectVerus* tile = Tile(idSelectEnemy)) tile->OnChangeState(false, false);
  // A player who leaves before the fight button would find the lesson's cover over the mode list, with nothing to
  // tap: the lesson goes with this screen. After the fight button the arena screen carries it on.
  FormTutorialVersus* lesson = MenuManager::Instance() ? MenuManager::Instance()->formTutorialVersus.Get() : nullptr;
  if (lesson && lesson->isTutorial && lesson->indexTut < kLessonStepOfTheArenas) lesson->Close();
  FormBase::Close();
}

void FormVerus::CheckTutorial() { Run(IECheckTutorial(kTutorialWait)); }

// The screen may have been closed during the wait, so isOpened is tested afterwards. The lesson
// opens only if its stored flag is still 0.
Routine FormVerus::IECheckTutorial(float time) {
  co_await Seconds(time);
  // A player who owns hero 7 and has not had the versus lesson is given it here, on the normal difficulty; everyone
  // else starts on the easiest. The review presentation has no lessons.
  constexpr HeroID kHeroThatOpensTheLesson = 7;
  FormTutorialVersus* lesson = MenuManager::Instance()->formTutorialVersus.Get();
  if (isOpened && lesson && !IsForReview() && Prefs().GetInt(KeyData::keyTutorialVersus) == 0 &&
      IsUnlocked(kHeroThatOpensTheLesson)) {
    dropDownSelect->SetValue(int(DifficultMode::Normal));
    // The flag is stored before the lesson opens, so leaving it halfway does not bring it back on
    // the next visit.
    Prefs().SetInt(KeyData::keyTutorialVersus, 1);
    lesson->Open();
  } else {
    dropDownSelect->SetValue(int(DifficultMode::Easy));
  }
}

}  // namespace brawlora
