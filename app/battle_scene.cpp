#include "app/scenes.h"
#include "battle/allies/char_help.h"
#include "battle/allies/char_teammates.h"
#include "battle/arena/stage.h"
#include "battle/effects/hit_effects.h"
#include "battle/match/game_manager.h"
#include "battle/projectiles/blast_templates.h"
#include "battle/projectiles/power1_templates.h"
#include "battle/skills/power2/power2_templates.h"
#include "battle/specials/skill_vornex.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/ui/fix_resolution_canvas.h"
#include "foundation/ui/form_base.h"
#include "foundation/ui/kit.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/shop/form_shop.h"
#include "menus/subscription/form_get_reward_sub.h"
#include "menus/subscription/ui_subcription.h"
#include "menus/system/form_control.h"
#include "menus/system/form_loading.h"
#include "menus/system/form_pause.h"
#include "menus/system/form_text_notify.h"
#include "menus/tutorials/form_tutorial_in_game.h"
#include "modes/ape_planet/form_result_ape_planet.h"
#include "modes/daily_challenge/form_result_challenge_daily.h"
#include "modes/pvp/form_gift_card.h"
#include "modes/pvp/form_result_pvp.h"
#include "modes/results/form_lose.h"
#include "modes/results/form_win.h"
#include "modes/souls/form_shop_special.h"
#include "modes/tower/form_result_power_challenge.h"
#include "modes/tower/popup_more_item.h"
#include "modes/tower/popup_select_item.h"
#include "online/promotion/form_push.h"
#include "online/promotion/form_rate.h"

namespace brawlora {
namespace {

/// How long a short notice of the results stays.
constexpr float kNoticeSeconds = 2;

/// A line near the top that goes by itself.
GameObject& Notice(Key words, GameObject& canvas) {
  GameObject& notice =
      kit::Notice(words).Pin(Anchor::Top, {0, theme::kHeaderHeight + theme::kGap}).Hidden().AttachTo(canvas);
  notice.Add<kit::HideAfter>(kNoticeSeconds);
  return notice;
}

/// Each lies over those before it: `game.formPause = CreateForm<FormPause>(canvas);`.
void CreateScreens(GameManager& game, GameObject& canvas) {
  // During the fight.
  game.formTextNotify = CreateForm<FormTextNotify>(canvas);
  game.formTutorial = CreateForm<FormTutorialInGame>(canvas);
  game.formPause = CreateForm<FormPause>(canvas);
  game.formcontrol = CreateForm<FormControl>(canvas);
  game.formSaveMe = CreateForm<FormSaveMe>(canvas);
  // The soul offer may come with an item offer, and lies over it.
  PopupSelectItem& picker = CreateForm<PopupSelectItem>(canvas);
  game.popupSelectItem = picker;
  picker.popupMoreItems = CreateForm<PopupMoreItem>(canvas);
  game.formShopSpecial = CreateForm<FormShopSpecial>(canvas);

  // Results.
  game.formWin = CreateForm<FormWin>(canvas);
  game.formLose = CreateForm<FormLose>(canvas);
  game.formResultChallenge = CreateForm<FormResultChallengeDaily>(canvas);
  game.formResultApePlanet = CreateForm<FormResultApePlanet>(canvas);
  game.formResultPvp = CreateForm<FormResultPvp>(canvas);
  game.formGiftCard = CreateForm<FormGiftCard>(canvas);
  game.formResultPCMode = CreateForm<FormResultPowerChallenge>(canvas);

  // Offers and rewards. The coin shop lies over the tower's soul offer, which opens it, and the coin popup over
  // the cross-promotion that pays it.
  game.formShop = CreateForm<FormShop>(canvas);
  game.formRate = CreateForm<FormRate>(canvas);
  game.formPush = CreateForm<FormPush>(canvas);
  game.popupGetGift = CreateForm<PopupGetCoin>(canvas);
  game.popupGetSouls = CreateForm<PopupGetCoin>(canvas, PopupGetCoin::Shows::Souls);
  game.formSubcription = CreateForm<UISubcription>(canvas);
  game.formGetRewardSub = CreateForm<FormGetRewardSub>(canvas);

  // Notices and overlays, the loading screen last: the soul offer's refusal for want of PvP coins, the double-coin
  // pack just bought on the win screen.
  game.popupNotEnoughCoinPvp = Notice(Key::NotEnoughCoinPvp, canvas);
  game.popupPackDoubleCoin = Notice(Key::DoubleCoinPack, canvas);
  kit::WaitCover(Caption{"store.waiting"}).Bind(game.objLoadingIAP).Hidden().AttachTo(canvas);
  game.formLoading = CreateForm<FormLoading>(canvas);
}

}  // namespace

void BuildBattleScene() {
  GameObject::Create("Sound").Add<SoundControlInGame>();
  CreateSceneServices();
  GameManager& game = GameObject::Create("GameManager").Add<GameManager>();
  BuildStage(game);
  game.arrPrefabSkill1 = BlastTemplates();
  game.arrPrefabSkillPower1 = Power1Templates();
  game.arrPrefabSkillPower2 = Power2Templates();
  game.lstEffHit = HitEffectTemplates();
  game.arrcharHelp = CharHelp::Templates();
  game.objVornex = SkillVornex::Template();
  game.charTeammates = CharTeammates::Create(*game.playerContainer);

  GameObject& canvas = Canvas::Create().Owner();
  canvas.Add<FixResolutionCanvas>();
  BuildBattleHud(game, canvas);
  CreateScreens(game, canvas);
}

}  // namespace brawlora
