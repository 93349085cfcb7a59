// The driver of the battle scene. It sets one fight up from the run state that the menus left, plays the intro, keeps
// the clocks and the HUD, and ends the fight with the result screen of its mode; in the tower it goes on from floor to
// floor instead. Fighters, skills and screens reach each other through `GameManager::Instance()`, and it keeps the
// match record that the fighters write and the result screens read.
#pragma once

#include <array>
#include <vector>

#include "battle/hud/battle_hud.h"
#include "battle/match/battle_assets.h"
#include "battle/match/battle_screens.h"
#include "foundation/core/singleton.h"
#include "foundation/data/rewards.h"
#include "foundation/data/tables.h"

namespace engine {
class AudioSource;
class OutlineEffect;
}  // namespace engine

namespace brawlora {

class Arena;
class CameraController;
class CharController;
class CharTeammates;
class EnemyController;
enum class ItemPCMode : int;

class GameManager : public Core::Singleton<GameManager>, public BattleHud, public BattleScreens, public BattleAssets {
 public:
  /// The values of `idFirstAtk`.
  static constexpr int kNobodyStruck = -1, kHeroStruckFirst = 0, kEnemyStruckFirst = 1;
  /// Where the fighters' feet are when a fight begins.
  static constexpr Vec2 kHeroStart{-4, -4.4f}, kEnemyStart{4, -4.4f};
  /// Beyond this `CameraController::centerPosition` the hero cannot move farther from the enemy.
  static constexpr float maxCenterPoint = 36;
  /// The versus opponent's damage factor, by `DifficultMode`.
  static constexpr std::array arrFactorVerus{0.5f, 0.6f, 0.7f, 0.8f, 0.9f};

  // The state of the match.
  /// The HUD refreshes, and the fighters take input and act.
  bool isStartMatch = false;
  bool isEndMatch = false;
  bool isPaused = false;
  /// The one revive offer of this scene has been made.
  bool isSaveMe = false;
  /// The enemy makes no decisions.
  bool isTesting = false;
  /// Until the player switches, the hero moves along one axis at a time.
  bool isMove8Direction = false;
  /// Real seconds of slow motion still to hold.
  float slomoDur = -1;
  bool IsMatchRunning() const { return isStartMatch && !isEndMatch; }

  // The match record.
  /// The clock in the HUD.
  float timePlaying = 0;
  /// The length of the fight, counted while `isRunningTime`.
  float timeDuration = 0;
  bool isRunningTime = false;
  int idFirstAtk = kNobodyStruck;
  /// Each side's running combo, and the hero's best.
  int countHitDamePlayer = 0, countHitDameEnemy = 0, hitComboHightest = 0;
  /// The `SkillType` of the finishing move.
  int indexSkillEndEnemy = 0;
  bool isWinMatchUsingSpecial = false;
  /// The outcome is stamped once for each scene.
  bool isCheckedResultStar = false, isWinMatched = false;
  bool isConnected = false;
  /// As last shown, from 0 to 1.
  float percentHpPlayer = 0, percentHPGorvan = 0;
  /// The story level's own record in `DataStarStoryMode`; null in the other modes.
  DataLevelStar* dataLevelStory = nullptr;
  /// What this tower run has paid, its starting coins included.
  int coinAllPC = 0;
  std::vector<GiftsInTower> lstGiftSoulsInTower;

  // The fighters in play, and their objects. A giant ape takes these places while it fights.
  Ref<CharController> charController;
  Ref<EnemyController> enemyController;
  Ref<GameObject> objTarget1, objTarget2;
  /// Each side's inactive ape, and the fighter that waits while the ape is in play.
  Ref<CharController> charGorvan, charSaved;
  Ref<EnemyController> enemyGorvan, enemySaved;
  Ref<CharTeammates> charTeammates;
  TypeColorKI typeColorKIPlayer{}, typeColorKIEnemy{};

  // The stage.
  Ref<GameObject> playerContainer, enemyContainer;
  Ref<CameraController> cameraController;
  Ref<Arena> arena;
  /// Darkens the arena behind a power skill's close-up while it is active.
  Ref<GameObject> bgBlack;
  /// The night sky of the giant ape; its opacity is 0 at rest.
  Ref<GameObject> canvasBgMoonlight;
  /// Its height is that of the floor on which dropped coins bounce.
  Ref<GameObject> transColliderGround;
  /// Rims the fighters during the first intro.
  Ref<OutlineEffect> outlineEffect;
  Ref<AudioSource> audioMusic;

  const DataIngame& dataIngame = Tables::Ingame();
  static const InforActiveSkill& GetInfoActiveSkill(TypeActiveSkill type);
  static const InforPassiveSkill& GetInfoPassiveSkill(TypePassiveSkill type);
  static const CharacterData& GetCharacterData(Characters kind);
  static const LevelData& GetLevelData(int index);
  /// The host of routines that must outlast the fighter that starts them.
  static Component& getBehaviour() { return *Instance(); }

  // Setting up (game_manager_setup.cpp).
  /// Prepares one fight and starts its intro. Without `isLoadPlayer` the hero keeps its state: a new tower floor.
  void _Init(bool isLoadPlayer);
  /// Starts the match, and schedules the opponent's special.
  void StartGame();
  /// Lets the match and its clocks run, and no more.
  void StartClock();
  /// Ends the tutorial and starts the real fight.
  void OnStartEndTutorial();
  /// The in-battle tutorial runs.
  bool IsTutorialRunning() const;
  /// The in-battle tutorial runs, and stands at this step.
  bool IsTutorialStep(int step) const;
  /// What the step asked for has been done.
  void AdvanceTutorial();
  /// The strikes counted towards the tutorial's melee steps.
  void CountTutorialStrike();
  /// Takes the tutorial's framed hint away while the fight shows what comes next.
  void HideTutorialHint();
  /// Plays only when the player has music on.
  void PlayMusic(bool isPlay);

  // During the fight (game_manager.cpp).
  /// Holds the time scale for `duration` real seconds, in place of any earlier slow motion.
  void PlaySlowMotionEffect(float timeScale, float duration);
  void PlayNotEnoughKI();
  /// Shows one side's hit counter, or hides it and ends that side's combo.
  void ShowHitDame(bool isPlayer);
  void HideTxtHitDame(bool isPlayer);
  void ShowHitPlayer(int hit, bool isActive);
  void OnShowCountdown();
  void OnChangeMoonlight(float value);
  void OnChangeMoveDir();
  void _OnOpenTesting();
  void OnShowCharHelp();
  /// Refused once the match has ended.
  void OnClickPause();
  /// Undoes `OnClickPause`; for the pause screen.
  void Resume();
  /// The revive: offered, granted, and taken up.
  void OpenSaveMe();
  void OnOpenAreyouReady();
  void OnSaveMe();
  /// From the fall until the revive screen has been answered.
  bool IsReviveOnOffer() const;
  /// Applies a tower item to the hero.
  void AddItem(ItemPCMode item);

  // The end (game_manager_end.cpp, game_manager_tower.cpp and game_manager_missions.cpp).
  void OnWin();
  void OnLose();
  bool CheckCompletedMission(const MisionData& mission);
  void CheckSkillEndEnemy();

 private:
  /// What `FormTextNotify` can show.
  enum Banner { kFightBanner, kWinBanner, kLoseBanner, kStageBanner };

  void Start() override;
  void Update() override;
  void RefreshHud();
  void RefreshKiTexts();
  void RefreshBossText(float share);
  void RecoverFromSlowMotion();
  void SetPaused(bool paused);

  void SetBackground();
  void ShowModeHud();
  void OnChangeModeGorvan();
  void LoadDataPlayer(bool isLoad);
  void LoadDataEnemy();
  void HideFighters() const;
  Routine IEStartShow(bool isLoadPlayer);
  void SetIntroCharging(bool charging) const;
  void FillBars(bool heroToo, float enemyHealth);
  void StartTutorial();
  Routine IEStartShowText();
  Routine ShowBanner(Banner banner, float seconds, float pauseAfter);
  void OnUsingSpecialSkillBoss();

  void StampResult(bool won);
  Routine IEShowWin();
  Routine IEShowLose();
  void TurnToWinner(bool heroWon);
  Routine CheckConnection();
  void OpenWinScreen();
  void OpenLoseScreen();

  void GrantStartingGifts();
  Routine IENextFloor();
  void RewardFloor();
  void DropCoin();
  void DropItem();

  void LoadDataStar();
  void OnResultMission();

  /// The tower's items and starting gifts have been handed over in this scene.
  bool isAddItemFirst = false;
  /// Floors won since the last interstitial.
  int countShowAdsPowerMode = 0;
  bool awaitsConnection_ = false;
  /// The revive offer, until it is taken up or lapses.
  RoutineHandle saveMeOffer_;
  /// The arrow over the hero's head.
  Ref<GameObject> heroMarker_;
};

}  // namespace brawlora
