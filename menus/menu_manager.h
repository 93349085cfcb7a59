// The driver of the menu scene. It holds every screen of the scene, which reach one another through it, and runs what
// happens on each visit: the once-a-day reset, the return to the screen that a fight was started from, and the offers
// of the day. `MenuManager::Instance()` is null while the battle scene is loaded. The screens are only declared here;
// app/menu_scene.cpp creates them.
#pragma once

#include "engine/core/signal.h"
#include "foundation/core/singleton.h"

namespace engine {
class OutlineEffect;
}

namespace brawlora {

class FormApePlanet;
class FormBase;
class FormBattlePass;
class FormDailyGift;
class FormDragonMemberHuman;
class FormFlashSale;
class FormFlashSaleReview;
class FormFreeCoin;
class FormGetRewardSub;
class FormGiftCode;
class FormHero;
class FormInvitePvp;
class FormLeaderboard;
class FormLeaderboardApe;
class FormLeaderboardPowerMode;
class FormLoading;
class FormLuckyWheel;
class FormMenu;
class FormPackVipPvp;
class FormPopupPlay;
class FormPvP;
class FormSelectHeroStory;
class FormSelectDifficult;
class FormSelectMap;
class FormSelectMode;
class FormSelectPack;
class FormSetting;
class FormShop;
class FormShopPvp;
class FormSoulManager;
class FormStory;
class FormTowerMode;
class FormTutorialUpgrade;
class FormTutorialVersus;
class FormUpdate;
class FormVS;
class FormVerus;
class FormWatchAds;
class PopupChangeInforUser;
class PopupCreateName;
class PopupDaillyChallenge;
class PopupGetCoin;
class PopupGetCoinPvp;
class PopupGiftEndRank;
class PopupGiftHero;
class PopupGiftPack;
class PopupNoCoin;
class PopupNotifyFlashSale;
class PopupSelectAvatar;
class PopupSelectNational;
class PopupTitleNotify;
class UIPack;
class UISubcription;

class MenuManager : public Core::Singleton<MenuManager> {
 public:
  // The main menu, the settings and the tutorials.
  Ref<FormMenu> formMenu;
  Ref<FormSetting> formSetting;
  Ref<FormTutorialUpgrade> formTutorialUpgrade;
  Ref<FormTutorialVersus> formTutorialVersus;
  Ref<FormUpdate> formUpdate;
  Ref<FormLoading> formLoading;

  // The road to a fight.
  Ref<FormSelectMode> formSelectMode;
  Ref<FormSelectDifficult> formSelectDifficult;
  Ref<FormStory> formStory;
  Ref<FormPopupPlay> formPopupPlay;
  Ref<FormSelectHeroStory> formSelectHeroStory;
  Ref<FormSelectMap> formSelectMap;
  Ref<FormVS> formVS;

  // Heroes and souls.
  Ref<FormHero> formHero;
  Ref<FormSoulManager> formSoulManager;

  // The other modes.
  Ref<FormVerus> formVerus;
  Ref<PopupDaillyChallenge> popupDaillyChallenge;
  Ref<FormTowerMode> formTowerMode;
  Ref<FormApePlanet> formApePlanet;

  // PvP and what else is online.
  Ref<FormPvP> formPvp;
  Ref<FormInvitePvp> formInvitePvp;
  Ref<FormLeaderboard> formLeaderboard;
  /// The ape planet's and the tower's boards, which their screens lend as popups of their own.
  Ref<FormLeaderboardApe> formLeaderboardApe;
  Ref<FormLeaderboardPowerMode> formLeaderboardPowerMode;
  Ref<FormPackVipPvp> formPackVip;
  Ref<FormShopPvp> formShopPvp;
  Ref<PopupChangeInforUser> formPopupChangeInforUser;
  Ref<PopupCreateName> popupCreateName;
  Ref<PopupSelectAvatar> popupSelectAvatar;
  Ref<PopupSelectNational> popupSelectNational;
  Ref<FormGiftCode> formGiftCode;

  // Shops and offers. Those that end in Human or Review are the review presentation's.
  Ref<FormShop> formShop;
  Ref<FormSelectPack> formSelectPack;
  Ref<FormSelectPack> formSelectPackHuman;
  Ref<UIPack> formPack;
  Ref<UIPack> formPackHuman;
  Ref<FormFlashSale> formFlashSale;
  Ref<FormFlashSaleReview> formFlashSaleReview;
  Ref<PopupNotifyFlashSale> popupNotifyFlashSale;
  Ref<UISubcription> formSubscription;
  Ref<FormGetRewardSub> formGetRewardSub;

  // Rewards.
  Ref<FormDailyGift> formDailyGift;
  Ref<FormFreeCoin> formFreeCoin;
  Ref<FormWatchAds> formWatchAds;
  Ref<FormBattlePass> formBattlePass;
  Ref<FormDragonMemberHuman> formDragonMemberHuman;
  Ref<FormLuckyWheel> formLuckyWheel;

  // What confirms a grant, or refuses a price.
  Ref<PopupGetCoin> formPopupGetCoin;
  Ref<PopupGetCoin> formPopupGetSoul;
  Ref<PopupGetCoin> formPopupGetMoreGift;
  Ref<PopupGetCoinPvp> popupGetCoinPvp;
  Ref<PopupGiftEndRank> popupGiftEndRank;
  Ref<PopupGiftHero> formGiftHero;
  Ref<PopupGiftPack> formGiftPack;
  Ref<PopupNoCoin> formPopupNoCoin;
  Ref<PopupNoCoin> popupNotEnoughSoul;
  Ref<PopupTitleNotify> popupTitleNotify;

  /// The covers that are shown while the menu starts and while a purchase runs.
  Ref<GameObject> objLoadingStartGame;
  Ref<GameObject> objLoadingIAP;
  /// The notice that PvP coins are lacking. Whoever shows it hides it again.
  Ref<GameObject> objPopupNoCoinPvp;
  /// Draws the line round the menu's figures.
  Ref<OutlineEffect> outline;

  /// What a page opened over the main menu or the hero screen hands back as it closes: the hero screen's list, with
  /// the coins it shows brought up to date, or else the menu's outline, unless `stillOver` is open over the menu too.
  void ShowWhatIsUnder(const FormBase* stillOver = nullptr);

 private:
  void Start() override;
  void OnDisable() override;
  void CheckResetNewDay();
  Routine IEStartCheckOpenNext();
  bool StartFirstFight();
  bool ReturnFromFight();
  void CheckOfferDailyChallenge();
  /// Opens the login calendar by itself on the first visit of a day whose gift is unclaimed.
  void CheckDailyGift();
  Routine IEDelayGetGiftDaily();
  /// Once a day, when the store is ready: the subscriber's gift.
  void OnCheckGetGiftSubNewDay();
  Routine CheckGiftSubNewDay();
  void CheckUpdateVersion();
  /// Now and then, a challenge in the highest league that the player has played.
  void CheckShowInvitePvp();
  Routine IEShowInvite(int id, float time);

  /// The subscriber's gift of the day is on its way.
  bool subGiftPending_ = false;
};

}  // namespace brawlora
