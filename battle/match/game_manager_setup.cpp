// Before the first blow: the arena, the fighters and the HUD of the game mode, the intro, and the tutorial's two ends.
#include "battle/arena/arena.h"
#include "battle/arena/arena_table.h"
#include "battle/camera/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/fighter_factory.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/match/opponent.h"
#include "engine/draw/outline.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/portrait.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/fix_resolution_canvas.h"
#include "foundation/ui/kit/decoration.h"
#include "foundation/ui/kit/displays.h"
#include "menus/profile/nations.h"
#include "menus/system/form_text_notify.h"
#include "menus/tutorials/form_tutorial_in_game.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/tower/data_tower_mode.h"
#include "modes/tower/popup_select_item.h"

namespace brawlora {
namespace {

constexpr int kReviewArena = 5;
constexpr int kNotchedScreen = 10;
// The music starts quietly over the empty stage and rises in `IEStartShow` when the fighters
// appear.
constexpr float kOpeningVolume = 0.2f, kFightVolume = 0.7f;

// This hero's feet start at `kLowFloorY`, 0.16 below the usual -4.4.
constexpr HeroID kLowHero = 102;
constexpr float kLowFloorY = -4.56f;
constexpr std::array kHeroesWithOtherEffects{63, 64};

// The intro's beats, in seconds.
constexpr float kEmptyStage = 0.3f, kPoweringUp = 1.7f, kBarsFill = 0.5f, kBannerShown = 1, kAfterBanner = 0.5f;
/// Whole seconds into the fight; never the second.
constexpr int kEarliestSpecial = 6, kLatestSpecial = 12;
// Holds until `OnStartEndTutorial` gives the enemy the health of the story level.
constexpr float kTutorialEnemyHp = 1000;

bool IsMode(GameMode mode) { return VariableSystem::gameMode == mode; }

// Changes the height and keeps the side: the hero's {-4, -4.4} becomes {-4, -4.56} for a fighter
// that stands low.
Vec2 StartOf(Vec2 usual, bool standsLow) { return {usual.x, standsLow ? kLowFloorY : usual.y}; }

void ShowLevel(Label& label, int level) {
  kit::Words(Caption{"battle.level"}).Replace("{0}", std::to_string(level)).ShowOn(label);
}

/// As the picker and the hero screen show it: a new hero is at level 0.
int HeroLevel(HeroID id) { return DataCache::arrCharData.at(id).level; }

/// What the opponent's tag says: the story's level, the tower's floor, or the level of the hero whose numbers it has.
int OpponentLevel() {
  // The league's level can have a fraction, so it is cut to a whole number and kept from going
  // below 0: 7.9 shows as 7, and -1 as 0.
  switch (VariableSystem::gameMode) {
    case GameMode::Story:
      return VariableSystem::levelCurrent;
    case GameMode::PowerChallenge:
      return DataTowerMode::Instance()->floorCurrent;
    case GameMode::Pvp:
      return std::max(0, TruncateToInt(VariableSystem::leagueMatch.LevelBot));
    case GameMode::Challenge:
      return HeroLevel(VariableSystem::IdHeroStrongestAll);
    default:
      return HeroLevel(VariableSystem::IDSelected);
  }
}

/// Tells the player which fighter is theirs, which matters when both look alike.
GameObject& AddMarker(GameObject& hero, const FighterLook& look) {
  // As a child of the hero it follows every move without code of its own. Its height grows with
  // the figure's scale, and the fixed 0.65 keeps the same gap above a small or a large head.
  GameObject& marker = hero.AddChild("marker");
  marker.position = {0, FighterFigure::kHeight * look.scale + 0.65f};
  marker.Add<Sprite>(Picture("hud/marker"), Vec2(0.36f, 0)).layer = FighterLayer::kGlow;
  marker.Add<kit::Bob>(Vec2(0, 0.05f), 1.2f);
  return marker;
}

}  // namespace

// What is made here lasts for the scene. A new tower floor goes through `_Init` alone, so it keeps
// the arena, the music and the two waiting apes.
void GameManager::Start() {
  SetBackground();
  audioMusic->clip = Random().Pick(SoundControlInGame::Instance()->arrClipsMusic);
  audioMusic->SetVolume(kOpeningVolume);
  PlayMusic(true);
  charGorvan = CreateHero(Roster::Get().Ape(0), *playerContainer);
  enemyGorvan = CreateEnemy(Roster::Get().Ape(0), *enemyContainer);
  _Init(true);
}

// The review presentation comes first, then the player's choice, then chance. A chosen index is
// clamped to the table: with 8 arenas, 12 becomes 7.
void GameManager::SetBackground() {
  const int count = static_cast<int>(Arenas().size());
  if (IsForReview()) {
    arena->index = kReviewArena;
  } else if (VariableSystem::IsSelectedMap) {
    arena->index = std::clamp(VariableSystem::idMapSelected, 0, count - 1);
  } else {
    arena->index = Random().Range(0, count);
  }
}

// The player's setting holds back the start but not the stop, so music that is already playing can
// be silenced either way.
void GameManager::PlayMusic(bool isPlay) {
  if (!isPlay) {
    audioMusic->Stop();
  } else if (VariableSystem::IsMusic) {
    audioMusic->Play();
  }
}

// The order matters. Clearing `isStartMatch` keeps `RefreshHud` off the bars while the intro fills
// them. Both fighters must exist before the Ki texts and `HideFighters` use them, and
// `ShowModeHud` follows the loaders because a league match replaces the names they set.
void GameManager::_Init(bool isLoadPlayer) {
  if (FixResolutionCanvas::current && FixResolutionCanvas::current->indexScreen == kNotchedScreen) {
    // The new place is absolute, so running this again for the next tower floor does not push the
    // part farther.
    for (const ResizeIphoneX& part : arrObjResizeIpX) part.rect->position = part.vtNewPos;
  }
  if (IsMode(GameMode::Story)) LoadDataStar();
  isStartMatch = isEndMatch = false;
  LoadDataPlayer(isLoadPlayer);
  LoadDataEnemy();
  ShowModeHud();
  RefreshKiTexts();
  HideFighters();
  Run(IEStartShow(isLoadPlayer));
}

// Without `isLoad` the fighter from the last floor stays, with its health and Ki, and is put back
// at its start; its tag and buttons are set again. `CreateHero`, the outline, the marker and
// `Init` are for a fresh hero, and repeating them would add a second outline and marker.
void GameManager::LoadDataPlayer(bool isLoad) {
  const HeroID id = VariableSystem::IDSelected;
  const HeroData& row = (IsForReview() ? dataIngame.heroesDataReview : dataIngame.heroesData).at(id);
  // The aura takes the colour of the hero's row, as the enemy's does.
  RosterEntry entry = IsForReview() ? Roster::Get().Human(id) : Roster::Get().Hero(id);
  entry.kiColor = typeColorKIPlayer = row.typeColorKI;
  btnSkillCanvas->SetSkinBtn(row.idTypeBtnSkill, false, 0);
  if (isLoad) {
    charController = CreateHero(entry, *playerContainer);
    charController->isHaveAnotherEffhand = std::ranges::count(kHeroesWithOtherEffects, id) > 0;
    charController->figure->Owner().Add<Outlined>();
    heroMarker_ = AddMarker(charController->Owner(), entry.look);
  }
  cameraController->target1 = objTarget1 = charController->Owner();
  objTarget1->position = StartOf(kHeroStart, row.heroId == kLowHero);
  objTarget1->SetActive(true);
  if (isLoad) charController->Init();

  ShowLevel(*txtLevelPlayer, HeroLevel(id));
  avtPlayer->SetLook(entry.look);
  avtPlayer->color = charController->RestingColor();
  txtNamePlayer->SetText(entry.name);
}

// Builds a new enemy at each call, unlike the hero. `objTarget2` and the camera's target must be
// set again here, since they would otherwise still refer to the fighter that was destroyed.
void GameManager::LoadDataEnemy() {
  // That of the tower's last floor.
  if (enemyController) enemyController->Owner().Destroy();

  const Opponent opponent = ChooseOpponent();
  RosterEntry entry = opponent.entry;
  entry.kiColor = typeColorKIEnemy = opponent.kiColor;
  enemyController = CreateEnemy(entry, *enemyContainer, StartOf(kEnemyStart, opponent.standsLow));
  enemyController->isHaveAnotherEffhand = opponent.hasOtherEffects;
  enemyController->figure->Owner().Add<Outlined>();
  cameraController->target2 = objTarget2 = enemyController->Owner();
  objTarget2->SetActive(true);
  enemyController->InitInfor();
  // A training partner makes no decisions until the testing switch is turned.
  if (IsMode(GameMode::Trainning)) isTesting = true;

  // The boss has a tag of its own; `OnChangeModeGorvan` later shows the panel that goes with it.
  const bool isBoss = IsMode(GameMode::ApePlanet);
  (isBoss ? avtGorvan : avtEnemy)->SetLook(entry.look);
  (isBoss ? txtNameGorvan : txtNameBot)->SetText(entry.name);
  ShowLevel(*txtLevelEnemy, OpponentLevel());
}

// Every widget is set both ways where the mode decides, so the result does not depend on how the
// scene left it. The pause button is hidden in the league and the daily challenge.
void GameManager::ShowModeHud() {
  const bool isStory = IsMode(GameMode::Story), isTower = IsMode(GameMode::PowerChallenge);
  txtPercentHPPlayer->SetActive(isStory);
  txtPercentHPPlayer->SetText("100%");
  txtTimer->SetActive(isStory);
  txtTimer->SetText("0");
  objStage->SetActive(isTower);
  if (isTower) txtStage->SetText(std::to_string(DataTowerMode::Instance()->floorCurrent));
  objVersusMark->SetActive(!isStory && !isTower);
  objPause->SetActive(!IsMode(GameMode::Pvp) && !IsMode(GameMode::Challenge));

  if (IsMode(GameMode::ApePlanet)) OnChangeModeGorvan();
  // Only a league match is between two players, each under a flag.
  const bool isPvp = IsMode(GameMode::Pvp);
  imgNationalPlayer->SetActive(isPvp);
  imgNationalBot->SetActive(isPvp);
  if (isPvp) {
    txtNamePlayer->SetText(Prefs().GetString(KeyData::keyNamePlayer));
    txtNameBot->SetText(VariableSystem::leagueMatch.NameBot);
    imgNationalPlayer->SetPicture(Nations::Flag(Prefs().GetInt(KeyData::keyIDNational)));
    imgNationalBot->SetPicture(Nations::Flag(VariableSystem::leagueMatch.IdNationalBot));
  }
}

// From here on `imgHealthEnemy` is the boss bar, so `FillBars` needs no case for the mode. This
// has to happen before the intro fills the bars.
void GameManager::OnChangeModeGorvan() {
  objUIEnemyNormal->SetActive(false);
  objUIEnemyGorvan->SetActive(true);
  imgHealthEnemy = imgHealthGorvan;
}

// The figures are made transparent and their objects stay active; `IEStartShow` gives the colours
// back. In the review presentation the hero stays visible on the empty stage.
void GameManager::HideFighters() const {
  charController->figure->color = IsForReview() ? charController->RestingColor() : kWhite.WithAlpha(0);
  enemyController->figure->color = kWhite.WithAlpha(0);
  heroMarker_->SetActive(false);
}

// The player gets control after 0.3 + 1.7 + 0.5 + 1 + 0.5 = 4 seconds, unless the tutorial takes
// over after the first 2.5. Input is blocked in between, because the skill buttons are set up only
// after the banner.
Routine GameManager::IEStartShow(bool isLoadPlayer) {
  co_await Seconds(kEmptyStage);
  canvasGroup->blocksRaycasts = false;
  SetIntroCharging(true);
  charController->figure->color = charController->RestingColor();
  enemyController->figure->color = kWhite;
  audioMusic->SetVolume(kFightVolume);
  co_await Seconds(kPoweringUp);

  SetIntroCharging(false);
  // Clears a close-up on one side, such as the one `CloseUp` sets at the end of a fight.
  cameraController->isShowTarget1 = cameraController->isShowTarget2 = false;
  outlineEffect->SetEnabled(false);
  heroMarker_->SetActive(true);
  Utils::DoFadeCanvasGroup(*this, canvasGroup->Owner(), 1);
  // The boss can start with part of its health: a share of 0.5 fills the bar halfway and shows
  // 50%. The text is set here because `RefreshHud` does not run before the match starts.
  const float enemyHealth = IsMode(GameMode::ApePlanet) ? DataApePlanetMode::Instance()->GetPercentHp(true) : 1;
  if (IsMode(GameMode::ApePlanet)) RefreshBossText(enemyHealth);
  FillBars(isLoadPlayer, enemyHealth);
  const bool isTower = IsMode(GameMode::PowerChallenge);
  if (isTower) GrantStartingGifts();
  // As long as the fill itself, so the bars have arrived before anything else starts.
  co_await Seconds(kBarsFill);

  // Reads and clears the request in one step, so the next fight starts normally. The tutorial
  // skips the banner and `StartGame`; `OnStartEndTutorial` leads on to the real fight.
  if (std::exchange(VariableSystem::IsTutorialIngame, false)) {
    StartTutorial();
    co_return;
  }
  co_await ShowBanner(isTower ? kStageBanner : kFightBanner, kBannerShown, kAfterBanner);
  btnSkillCanvas->Init();
  canvasGroup->blocksRaycasts = true;
  if (isTower) {
    // The support-item picker decides: an offer, after which its fight button starts the game, or the clock at once.
    popupSelectItem->_Init();
  } else {
    StartGame();
  }
}

void GameManager::SetIntroCharging(bool charging) const {
  charController->SetChargingKi(charging);
  enemyController->SetChargingKi(charging);
  cameraController->isZoomIn = charging;
  cameraController->isCheckLimit = !charging;
}

// Moves the bars and leaves the fighters' own health and Ki alone. Without `heroToo` the hero's
// bars keep what was carried over from the last tower floor.
void GameManager::FillBars(bool heroToo, float enemyHealth) {
  constexpr float kStartingKi = 0.5f;
  imgHealthEnemy->FillTo(enemyHealth, kBarsFill).Ease(Ease::Linear);
  imgKIEnemy->FillTo(kStartingKi, kBarsFill).Ease(Ease::Linear);
  if (!heroToo) return;
  imgHealthChar->FillTo(1, kBarsFill).Ease(Ease::Linear);
  imgKiChar->FillTo(kStartingKi, kBarsFill).Ease(Ease::Linear);
}

// Returns after both waits, so the caller goes on once the banner has had `pauseAfter` to leave: 1
// + 0.5 = 1.5 seconds for the fight banner. The enum's value is what picks the banner.
Routine GameManager::ShowBanner(Banner banner, float seconds, float pauseAfter) {
  formTextNotify->_Init(banner);
  co_await Seconds(seconds);
  formTextNotify->OnClose();
  co_await Seconds(pauseAfter);
}

// Leaves both clocks at their present values; it does not set them back to 0.
void GameManager::StartClock() {
  isStartMatch = isRunningTime = true;
  isEndMatch = false;
}

void GameManager::StartGame() {
  StartClock();
  // The delay is 6 to 11 whole seconds. The enemy is looked up when it runs out, so whichever
  // fighter is in play by then uses the special, even if an ape has taken the place.
  After(static_cast<float>(Random().Range(kEarliestSpecial, kLatestSpecial)), [this] { OnUsingSpecialSkillBoss(); });
}

void GameManager::OnUsingSpecialSkillBoss() { enemyController->OnUsingSpecialSkill(); }

// The match runs so that the hero can act, while `isTesting` keeps the enemy from deciding.
// `isRunningTime` is not set here, so the length of the fight is counted from `IEStartShowText`.
void GameManager::StartTutorial() {
  formTutorial->Open();
  isStartMatch = isTesting = true;
  canvasGroup->blocksRaycasts = true;
  btnSkillCanvas->Init();
  imgPause->SetRaycastTarget(false);
  enemyController->Hp = enemyController->MaxHp = kTutorialEnemyHp;
}

// The fighters' numbers are reset before the bars: while the match runs, `RefreshHud` writes the
// hero's bars and both Ki bars from them at each update. The enemy's health bar is not among
// those, so `FillBars` has to bring it back to full.
void GameManager::OnStartEndTutorial() {
  imgPause->SetRaycastTarget(true);
  CharController& hero = *charController;
  EnemyController& enemy = *enemyController;
  hero.Hp = hero.MaxHp;
  enemy.Hp = enemy.MaxHp = VariableSystem::levelStoryCurrent.hpMax;
  // Half, without the fraction: a maximum of 125 gives 62.
  hero.Ki = std::trunc(hero.MaxKi / 2);
  enemy.Ki = std::trunc(enemy.maxKI / 2);
  FillBars(true, 1);
  objTarget1->position = kHeroStart;
  objTarget2->position = kEnemyStart;
  Prefs().SetInt(KeyData::keyTutorialInGame, 1);
  Run(IEStartShowText());
}

bool GameManager::IsTutorialRunning() const { return formTutorial->isTutorial; }

// The step counts only while the tutorial runs, so a step number left over from it matches
// nothing.
bool GameManager::IsTutorialStep(int step) const { return IsTutorialRunning() && formTutorial->indexTut == step; }

// Does nothing outside the tutorial, so callers in the fight need not ask first.
void GameManager::AdvanceTutorial() {
  if (IsTutorialRunning()) formTutorial->OnNextGuide();
}

void GameManager::HideTutorialHint() {
  if (IsTutorialRunning()) formTutorial->recFrameText->SetActive(false);
}

void GameManager::CountTutorialStrike() {
  // Two strikes in the first melee step, four in the second.
  constexpr int kFirstMeleeStep = 2, kSecondMeleeStep = 3, kFirstStrikes = 2, kSecondStrikes = 4;
  if (!IsTutorialStep(kFirstMeleeStep) && !IsTutorialStep(kSecondMeleeStep)) return;
  const int needed = formTutorial->indexTut == kFirstMeleeStep ? kFirstStrikes : kSecondStrikes;
  // The strike is counted before the comparison, so in the first melee step a count that goes from
  // 1 to 2 moves the tutorial on.
  if (++formTutorial->countMeleeAtk >= needed) AdvanceTutorial();
}

// The enemy may decide again only after the banner has gone, when the clock for the length of the
// fight starts too.
Routine GameManager::IEStartShowText() {
  co_await ShowBanner(kFightBanner, kBannerShown, kAfterBanner);
  btnSkillCanvas->Init();
  isStartMatch = isRunningTime = true;
  isTesting = false;
  canvasGroup->blocksRaycasts = true;
}

}  // namespace brawlora
