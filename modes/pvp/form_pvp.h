// The PvP lobby, and the road from it to a match: the player's card and the seven leagues, the search that dresses the
// computer as another player, and the timed pick of a hero. Each of the three has a source file of its own. What is
// settled on the way goes into `VariableSystem::leagueMatch`.
//
// The lobby asks for a public profile on the first visit, pays the season's close once per installation from the wins
// recorded until then, and locks each league until its conditions hold.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/league.h"
#include "menus/profile/profile_chooser.h"

namespace engine {
struct HttpResponse;
}

namespace brawlora {

class FighterFigure;
class ItemHeroPvP;
class ItemLeaguePvp;

class FormPvP : public ProfileChooser {
 public:
  /// The seconds that the pick gives, and those between the opponent's reveal and the versus intro.
  static constexpr int kPickSeconds = 10;
  static constexpr float kRevealSeconds = 3;
  /// What the season's close pays at the least, however few the wins.
  static constexpr int kSeasonCoinsAtLeast = 2000;
  static constexpr int kSeasonPvpCoinsAtLeast = 2;

  std::string strName;
  /// On the server's board; -1 until it has answered.
  int yourRank = -1;
  /// Over all leagues, in whole percent; the opponent maker reads it.
  float winRate = 0;
  /// The league being played: its place in the table.
  int IdLeagueCurrent = 0;

  void Open() override;
  /// Goes back to the choice of a mode.
  void Close() override;

  // These three do nothing on a lobby that is not built yet.
  void SetCoinPvp();
  void SetStatusVipPack();
  void SetName(std::string name);

  void _OnClickSelectNational(const ItemFlagNational& item) override;
  void _OnClickSelectAvt(const ItemAvtSelect& item) override;

  /// For an accepted invitation: on to the hero pick of that league, with no search.
  void SetInitLeagueAuto(int id);

  /// Whether an owned hero's rank name contains `rank`, or `rank2` when that is not empty.
  static bool CheckHaveHeroesRank(const std::string& rank, const std::string& rank2);
  /// Whether one of a league's conditions holds for the player now.
  static bool IsConditionMet(const ConditionLeague& condition, int leagueId);

  // The pick, as the opponent maker and the versus intro read it.
  HeroID IdSelect = 0;
  int timeCountdown = 0;
  /// The chosen hero's battle power without its breakthroughs, and their factor: 0 when it has none.
  int battlePowerSelected = 0;
  float factorMoreBreakThourgh = 0;
  /// Over all leagues, in whole percent.
  int winRatePlayer = 0;

 private:
  friend struct PvpLobbyProbe;

  /// A player as the search and the pick show one.
  struct Contender {
    Ref<Portrait> avatar;
    Ref<Image> flag;
    Ref<Label> name;
    Ref<GameObject> vip;

    void Show(const std::string& playerName, int idAvt, int idNational, bool isVip) const;
  };

  /// One half of the pick.
  struct Corner {
    Contender player;
    Ref<FighterFigure> figure;
    Ref<Label> txtName;
    Ref<Label> txtWinRate;
    Ref<Label> txtTotalWinning;
  };

  void Build() override;
  View BuildCard();
  View BuildLeagues();
  View LeagueTile(int id);
  View BuildSearch();
  View BuildPick();
  View HeroTile(HeroID id);
  static View BuildCorner(Corner& corner, bool isPlayer, const Views& moreFigures);

  // The lobby.
  bool CheckCreateName();
  void LoadProfile();
  void _OnClickCreateName();
  void _OnClickCloseName();
  void InitLeagues();
  void CheckOpenLeauges();
  void OnChangeStateLeague(int id, bool isActive);
  void SetInforUserPvp();
  void OnSetRewardEndPvp(int coin, int coinPvp);
  void OnGetYourRank();
  void OnCallbackYourRank(const HttpResponse& www);
  void OnErrorCallbackYourRank(const HttpResponse& www);
  void _OnGetLeaderboard();
  void _OnClickProfile();
  /// The profile popup shows the lobby's choices; after a pick from it, it shows them again.
  void RefreshProfilePopup();
  void _OnClickShop();
  void _OnClickVip();
  void _OnClickSelectLeagues(int id);
  void ChooseLeague(int id);
  const League& CurrentLeague() const;

  // The search.
  void InitFindPvp();
  void GetRandomUserFromServer();
  void OnCallbackRandomUser(const HttpResponse& www);
  void MakeUpIdentity();
  Routine IEFindOpponent(int time);
  Routine CheckConnection();
  Routine FakeShowFailConnect();
  void _OnRetryConnect();
  Routine IERetryConnect();
  void _OnLeaveSearch();
  void FindRandomBot();
  void SetBotInviteAuto();
  Routine IEAutoShowInvitePvp();

  // The pick.
  void InitSelectChar();
  void ArrangeHeroTiles();
  Routine IERunTimeToPlay(float time);
  void _OnClickSelectHero(HeroID id);
  void SetInfor(HeroID id, bool isForPlayer);
  void MeasureSelected();
  static void SetActiveHero(const Corner& corner, HeroID id);
  void RandomEnemy();

  std::vector<Ref<ItemLeaguePvp>> arrItemLeague;
  Ref<GameObject> objPopupLuagues;
  Ref<ScrollView> leagueStrip_;
  Ref<GameObject> popupCreateName;
  Ref<GameObject> objLoading;
  Ref<GameObject> objLoadingRank;
  Ref<GameObject> objPackVip;
  Contender card_;
  Ref<kit::Face> imgFrameNameInit;
  Ref<Label> txtPvpRank, txtWinRateInleague, txtMatchWin, txtPvpPoint, txtYourUnlocked;
  Ref<Label> txtNameHeroStrongest, txtBPHeroStrongest, txtCoinPvp;
  RoutineHandle rankRequest_;

  /// The identity that the next opponent will wear. There is none while the name is empty.
  std::string nameOppnentFinded;
  int idNationalOppnentFined = 0;
  int idAvtFinded = 0;
  RoutineHandle identityRequest_;
  /// The search's wait, its check of the internet, or a retry.
  RoutineHandle search_;
  bool isConnected = false;
  bool awaitsConnection_ = false;
  Ref<GameObject> popupFindPlayer;
  Ref<GameObject> popupCheckInternet;
  Ref<GameObject> objLoadingCom;
  Ref<GameObject> objComFound;
  Ref<Label> txtSearchState;
  Ref<Label> txtLeagueInFind;
  Ref<Image> imgLeagueInFind;
  Contender playerInFind_, comInFind_;

  std::vector<Ref<ItemHeroPvP>> arrItemPvP;
  Ref<GameObject> objPopupSelectHero;
  Ref<ScrollView> heroStrip_;
  Ref<GameObject> objLoadingWait;
  Ref<GameObject> objArrowEnemy;
  Ref<Label> txtTimeCountdown, txtNote, txtMatchWon, txtStrongestHero;
  Corner playerCorner_, enemyCorner_;
  RoutineHandle pickCountdown_;
};

}  // namespace brawlora
