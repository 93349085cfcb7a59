// The screens of the battle scene, as the match driver holds them. They are only declared here, so that a change to
// one rebuilds nothing of the fight. app/battle_scene.cpp creates them.
#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora {

class FormControl;
class FormGetRewardSub;
class FormGiftCard;
class FormLoading;
class FormLose;
class FormPause;
class FormPush;
class FormRate;
class FormResultApePlanet;
class FormResultChallengeDaily;
class FormResultPowerChallenge;
class FormResultPvp;
class FormSaveMe;
class FormShop;
class FormShopSpecial;
class FormTextNotify;
class FormTutorialInGame;
class FormWin;
class PopupGetCoin;
class PopupSelectItem;
class UISubcription;

struct BattleScreens {
  // During the fight.
  Ref<FormTextNotify> formTextNotify;
  Ref<FormTutorialInGame> formTutorial;
  Ref<FormPause> formPause;
  Ref<FormControl> formcontrol;
  Ref<FormSaveMe> formSaveMe;
  Ref<PopupSelectItem> popupSelectItem;
  Ref<FormShopSpecial> formShopSpecial;

  // Results.
  Ref<FormWin> formWin;
  Ref<FormLose> formLose;
  Ref<FormResultPvp> formResultPvp;
  Ref<FormGiftCard> formGiftCard;
  Ref<FormResultChallengeDaily> formResultChallenge;
  Ref<FormResultApePlanet> formResultApePlanet;
  Ref<FormResultPowerChallenge> formResultPCMode;

  // Offers and rewards.
  Ref<FormRate> formRate;
  Ref<FormPush> formPush;
  Ref<FormShop> formShop;
  Ref<UISubcription> formSubcription;
  Ref<FormGetRewardSub> formGetRewardSub;
  Ref<GameObject> popupPackDoubleCoin;
  Ref<PopupGetCoin> popupGetGift;
  Ref<PopupGetCoin> popupGetSouls;

  // Notices and overlays.
  Ref<GameObject> popupNotEnoughCoinPvp;
  Ref<GameObject> popupDisconnect;
  Ref<GameObject> objLoadingIAP;
  Ref<FormLoading> formLoading;
};

}  // namespace brawlora
