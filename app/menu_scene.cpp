// The menu scene. Each screen lies over those created before it, so the functions below run in the order of drawing:
// pages first, then what opens over them, and the loading screen last.
#include "app/scenes.h"
#include "engine/draw/camera.h"
#include "engine/draw/outline.h"
#include "engine/ui/canvas.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/ui/fix_resolution_canvas.h"
#include "foundation/ui/form_base.h"
#include "foundation/ui/kit.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/flash_sale/form_flash_sale_review.h"
#include "menus/flash_sale/popup_notify_flash_sale.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/popups/popup_gift_end_rank.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/popups/popup_gift_pack.h"
#include "menus/popups/popup_no_coin.h"
#include "menus/profile/popup_change_infor_user.h"
#include "menus/profile/popup_create_name.h"
#include "menus/profile/profile_pickers.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "menus/rewards/form_battle_pass.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/rewards/form_dragon_member_human.h"
#include "menus/rewards/form_free_coin.h"
#include "menus/rewards/form_watch_ads.h"
#include "menus/rewards/timer_online_reward.h"
#include "menus/shop/form_select_pack.h"
#include "menus/shop/form_shop.h"
#include "menus/shop/ui_pack.h"
#include "menus/subscription/form_get_reward_sub.h"
#include "menus/subscription/ui_subcription.h"
#include "menus/system/form_loading.h"
#include "menus/system/form_setting.h"
#include "menus/system/form_update.h"
#include "menus/system/popup_title_notify.h"
#include "menus/tutorials/form_tutorial_upgrade.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "menus/wheel/form_lucky_wheel.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/ape_planet/popup_play_ape_planet.h"
#include "modes/daily_challenge/popup_daily_challenge.h"
#include "modes/heroes/form_hero.h"
#include "modes/heroes/skill_popups.h"
#include "modes/pvp/form_invite_pvp.h"
#include "modes/pvp/form_pack_vip_pvp.h"
#include "modes/pvp/form_pvp.h"
#include "modes/select/form_select_difficult.h"
#include "modes/select/form_select_hero_story.h"
#include "modes/select/form_select_map.h"
#include "modes/select/form_select_mode.h"
#include "modes/select/form_vs.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/story/form_popup_play.h"
#include "modes/story/form_story.h"
#include "modes/tower/form_tower_mode.h"
#include "modes/tower/popup_ready_fight_pc_mode.h"
#include "modes/versus/form_verus.h"
#include "online/ads/cc_ads.h"
#include "online/analytics/cc_analytics.h"
#include "online/gift_codes/form_gift_code.h"
#include "online/leaderboards/form_leaderboard.h"
#include "online/leaderboards/form_leaderboard_ape.h"
#include "online/leaderboards/form_leaderboard_power_mode.h"
#include "online/net/net_behaviour.h"
#include "online/promotion/cc_push_more_games.h"
#include "online/store/cc_iap.h"
#include "online/sync/user_save_load.h"

namespace brawlora {
namespace {

constexpr float kNoticeSeconds = 2;

/// What has no picture. Most of it outlives the scene, and the copies of a later visit destroy themselves.
void CreateServices() {
  GameObject& services = GameObject::Create("Services");
  services.Add<CC_KeepObjects>();
  services.Add<CC_Interface>();
  GameObject::Create("TimerOnlineReward").Add<TimerOnlineReward>();
  // Each keeps its one instance itself.
  GameObject::Create("Ads").Add<CC_Ads>();
  GameObject::Create("Store").Add<CC_IAP>();
  GameObject::Create("Analytics").Add<CC_Analytics>();
  GameObject::Create("MoreGames").Add<CC_PushMoreGames>();
  GameObject::Create("NetBehaviour").Add<NetBehaviour>();
  GameObject::Create("UserSaveLoad").Add<UserSaveLoad>();
  CreateSceneServices();
}

void CreateMainMenu(MenuManager& menu, GameObject& canvas) {
  // The main menu and the settings.
  menu.formMenu = CreateForm<FormMenu>(canvas);
  menu.formSetting = CreateForm<FormSetting>(canvas);
}

void CreateStoryScreens(MenuManager& menu, GameObject& canvas) {
  // The choice of a mode, the chapters and the level popup.
  menu.formSelectMode = CreateForm<FormSelectMode>(canvas);
  menu.formSelectDifficult = CreateForm<FormSelectDifficult>(canvas);
  menu.formStory = CreateForm<FormStory>(canvas);
  menu.formPopupPlay = CreateForm<FormPopupPlay>(canvas);
}

void CreateModeScreens(MenuManager& menu, GameObject& canvas) {
  // Versus, the tower, the ape planet and the daily challenge. The versus lesson lies under the versus screens.
  menu.formTutorialVersus = CreateForm<FormTutorialVersus>(canvas);
  menu.formVerus = CreateForm<FormVerus>(canvas);
  menu.popupDaillyChallenge = CreateForm<PopupDaillyChallenge>(canvas);
  FormApePlanet& ape = CreateForm<FormApePlanet>(canvas);
  menu.formApePlanet = ape;
  ape.popupPlay = CreateForm<PopupPlayApePlanet>(canvas);
  FormTowerMode& tower = CreateForm<FormTowerMode>(canvas);
  menu.formTowerMode = tower;
  tower.popupReady = CreateForm<PopupReadyFightPCMode>(canvas);
}

void CreatePvpScreens(MenuManager& menu, GameObject& canvas) {
  // The lobby, and what opens over it: the boards, the profile and its pickers.
  menu.formPvp = CreateForm<FormPvP>(canvas);
  menu.formLeaderboard = CreateForm<FormLeaderboard>(canvas);
  menu.formLeaderboardApe = CreateForm<FormLeaderboardApe>(canvas);
  menu.formLeaderboardPowerMode = CreateForm<FormLeaderboardPowerMode>(canvas);
  // The profile popup shows the lobby's choices, and the lobby's card shows what the popup changes.
  PopupChangeInforUser& profile = CreateForm<PopupChangeInforUser>(canvas);
  menu.formPopupChangeInforUser = profile;
  profile.formPvp = *menu.formPvp;
  profile.nameChanged.Connect(*menu.formPvp, [lobby = menu.formPvp](const std::string& name) {
    if (lobby) lobby->SetName(name);
  });
  profile.coinPvpChanged.Connect(*menu.formPvp, [lobby = menu.formPvp] {
    if (lobby) lobby->SetCoinPvp();
  });
  menu.popupCreateName = CreateForm<PopupCreateName>(canvas);
  menu.popupSelectAvatar = CreateForm<PopupSelectAvatar>(canvas);
  menu.popupSelectNational = CreateForm<PopupSelectNational>(canvas);
}

void CreatePickScreens(MenuManager& menu, GameObject& canvas) {
  // The hero and arena picks, which every mode opens.
  menu.formSelectHeroStory = CreateForm<FormSelectHeroStory>(canvas);
  menu.formSelectMap = CreateForm<FormSelectMap>(canvas);
}

void CreateHeroScreens(MenuManager& menu, GameObject& canvas) {
  // Heroes and souls, and the hero screen's own popups over it.
  FormHero& hero = CreateForm<FormHero>(canvas);
  menu.formHero = hero;
  hero.popupSkillUpgrade = CreateForm<PopupSkillUpgrade>(canvas);
  hero.popupInforSkill = CreateForm<PopupInforSkill>(canvas);
  hero.popupEffStar = CreateForm<PopupEffectStar>(canvas);
  menu.formSoulManager = CreateForm<FormSoulManager>(canvas);
}

void CreateShopScreens(MenuManager& menu, GameObject& canvas) {
  // The coin shop, the packs and the flash sale; the heroes sold for PvP coins, and over them the VIP PvP pack, which
  // the lobby and the PvP-coin shop's notice both open.
  menu.formShop = CreateForm<FormShop>(canvas);
  menu.formSelectPack = CreateForm<FormSelectPack>(canvas);
  menu.formSelectPackHuman = CreateForm<FormSelectPack>(canvas, true);
  menu.formPack = CreateForm<UIPack>(canvas);
  menu.formPackHuman = CreateForm<UIPack>(canvas, true);
  menu.formShopPvp = CreateForm<FormShopPvp>(canvas);
  menu.formFlashSale = CreateForm<FormFlashSale>(canvas);
  menu.formFlashSaleReview = CreateForm<FormFlashSaleReview>(canvas);
  menu.formPackVip = CreateForm<FormPackVipPvp>(canvas);
}

void CreateRewardScreens(MenuManager& menu, GameObject& canvas) {
  // The calendar, the videos, the pass and the wheel.
  menu.formDailyGift = CreateForm<FormDailyGift>(canvas);
  menu.formWatchAds = CreateForm<FormWatchAds>(canvas);
  menu.formFreeCoin = CreateForm<FormFreeCoin>(canvas);
  menu.formBattlePass = CreateForm<FormBattlePass>(canvas);
  menu.formDragonMemberHuman = CreateForm<FormDragonMemberHuman>(canvas);
  menu.formLuckyWheel = CreateForm<FormLuckyWheel>(canvas);
}

void CreateOffers(MenuManager& menu, GameObject& canvas) {
  // What can come up over any page: the subscription, the gift code, the invitation and the flash sale's notice.
  menu.formSubscription = CreateForm<UISubcription>(canvas);
  menu.formGetRewardSub = CreateForm<FormGetRewardSub>(canvas);
  menu.formGiftCode = CreateForm<FormGiftCode>(canvas);
  FormInvitePvp& invite = CreateForm<FormInvitePvp>(canvas);
  menu.formInvitePvp = invite;
  // The pages that an accepted invitation closes on its way to the lobby: every page that it can come over and that
  // would stand over the hero pick.
  const auto closes = [&invite](std::initializer_list<FormBase*> pages) {
    for (FormBase* page : pages) {
      if (page) invite.arrFormbaseChecker.emplace_back(*page);
    }
  };
  closes({menu.formSelectMode.Get(), menu.formSelectDifficult.Get(), menu.formStory.Get(), menu.formPopupPlay.Get()});
  closes({menu.formVerus.Get(), menu.formSelectHeroStory.Get(), menu.formSelectMap.Get()});
  closes({menu.formHero.Get(), menu.formSoulManager.Get(), menu.formSetting.Get()});
  closes({menu.formPopupChangeInforUser.Get(), menu.formPackVip.Get(), menu.formShopPvp.Get(), menu.formShop.Get()});
  closes({menu.formSelectPack.Get(), menu.formSelectPackHuman.Get(), menu.formPack.Get(), menu.formPackHuman.Get()});
  closes({menu.formFlashSale.Get(), menu.formFlashSaleReview.Get(), menu.formDailyGift.Get()});
  closes({menu.formWatchAds.Get(), menu.formFreeCoin.Get(), menu.formBattlePass.Get()});
  closes({menu.formDragonMemberHuman.Get(), menu.formLuckyWheel.Get()});
  PopupNotifyFlashSale& notice = CreateForm<PopupNotifyFlashSale>(canvas);
  menu.popupNotifyFlashSale = notice;
  notice.formFlashsale = menu.formFlashSale;
  menu.formFlashSale->popupNotifyFlashSale = notice;
}

void CreateVersusIntro(MenuManager& menu, GameObject& canvas) {
  // It covers whichever screen started the fight.
  menu.formVS = CreateForm<FormVS>(canvas);
}

void CreatePopups(MenuManager& menu, GameObject& canvas) {
  // Grants and refusals.
  menu.formPopupGetCoin = CreateForm<PopupGetCoin>(canvas);
  menu.formPopupGetSoul = CreateForm<PopupGetCoin>(canvas, PopupGetCoin::Shows::Souls);
  menu.formPopupGetMoreGift = CreateForm<PopupGetCoin>(canvas, PopupGetCoin::Shows::GiftCode);
  menu.popupGetCoinPvp = CreateForm<PopupGetCoinPvp>(canvas);
  menu.popupGiftEndRank = CreateForm<PopupGiftEndRank>(canvas);
  menu.formGiftHero = CreateForm<PopupGiftHero>(canvas);
  menu.formGiftPack = CreateForm<PopupGiftPack>(canvas);
  menu.formPopupNoCoin = CreateForm<PopupNoCoin>(canvas, PopupNoCoin::Lacks::Coins);
  menu.popupNotEnoughSoul = CreateForm<PopupNoCoin>(canvas, PopupNoCoin::Lacks::Souls);
  menu.popupTitleNotify = CreateForm<PopupTitleNotify>(canvas);
}

void CreateOverlays(MenuManager& menu, GameObject& canvas) {
  // Tutorials, notices and covers.
  menu.formTutorialUpgrade = CreateForm<FormTutorialUpgrade>(canvas);
  menu.formUpdate = CreateForm<FormUpdate>(canvas);
  // The notice for a purchase that lacks PvP coins; the figures' outline, which the buyer turned off, comes back with
  // its going.
  GameObject& noPvpCoins = kit::Notice(Key::NotEnoughCoinPvp)
                               .Pin(Anchor::Top, {0, theme::kHeaderHeight + theme::kGap})
                               .Hidden()
                               .AttachTo(canvas);
  auto& hider = noPvpCoins.Add<kit::HideAfter>(kNoticeSeconds);
  hider.hidden.Connect(hider, [] {
    if (MenuManager* shown = MenuManager::Instance(); shown && shown->outline) shown->outline->SetEnabled(true);
  });
  menu.objPopupNoCoinPvp = noPvpCoins;
  kit::WaitCover(Caption{"store.waiting"}).Bind(menu.objLoadingIAP).Hidden().AttachTo(canvas);
  menu.formLoading = CreateForm<FormLoading>(canvas);
}

}  // namespace

void BuildMenuScene() {
  CreateServices();
  GameObject::Create("Camera").Add<Camera>();
  GameObject& canvas = Canvas::Create().Owner();
  canvas.Add<FixResolutionCanvas>();

  MenuManager& menu = GameObject::Create("MenuManager").Add<MenuManager>();
  for (const auto create :
       {CreateMainMenu, CreateStoryScreens, CreateModeScreens, CreatePvpScreens, CreatePickScreens, CreateHeroScreens,
        CreateShopScreens, CreateRewardScreens, CreateOffers, CreateVersusIntro, CreatePopups, CreateOverlays}) {
    create(menu, canvas);
  }
}

}  // namespace brawlora
