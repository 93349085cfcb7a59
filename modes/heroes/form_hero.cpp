/*
 * Fills the hero screen from the hero table and runs its opening, closing and charge animation.
 * Open refreshes the tiles, then centres one of them; SetInfor takes a hero's record, keeps a copy
 * of it and hands it to the helpers that show the figure, prices, stats and skills. The buttons
 * are decided in two steps, first by whether the hero is owned and then by whether it is at its
 * level cap, so SetInfor's order matters. LateUpdate ends the charge animation and follows the
 * carousel while it is shown.
 */
#include "modes/heroes/form_hero.h"

#include <algorithm>

#include "engine/services/store.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_ingame.h"
#include "foundation/data/story_data.h"
#include "foundation/data/tables.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/displays.h"
#include "foundation/ui/kit/words.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_no_coin.h"
#include "menus/shop/localize_price.h"
#include "menus/system/popup_title_notify.h"
#include "modes/heroes/hero_looks.h"
#include "modes/heroes/hero_numbers.h"
#include "modes/heroes/item_hero_shop.h"
#include "modes/heroes/skill_popups.h"
#include "modes/select/hero_looks.h"

namespace brawlora {
namespace {

using heroes::IsAtCap;

// Dereferences without a test, so the callers below count on the menu manager being there.
MenuManager& Menu() { return *MenuManager::Instance(); }

/// The menu clip of the Ki charge.
constexpr int kChargeClip = 3;
/// Breakthrough steps above this turn the stars red.
constexpr int kGoldenSteps = 5;
/// Heroes that float in their second idle pose.
constexpr std::array kSecondIdle{27, 28, 29, 64};

// With 3 souls of 10 the 3 is red; from 10 of 10 on, the count is green.
std::string SoulsText(int have, int need) {
  return fmt::format("<color={}>{}</color>/{}", have < need ? "red" : "green", have, need);
}

// The pictures are numbered from 1 and the enum's values from 0, so value 0 takes soul_1.
kit::Art SoulArt(SoulsID soul) { return kit::Art(fmt::format("soul_{}", static_cast<int>(soul) + 1)); }

/// What the special skill does at a breakthrough step, in the player's language.
std::string EffectText(const BreakThroughData& row) {
  // Each sentence takes its numbers in its own order: the Japanese one names the duration first,
  // so t is passed before p. A language outside 0 to 4 gets an empty text, not a fallback to
  // English.
  const int p = row.percentIncrease, t = row.timeDuring, u = row.limitUse;
  switch (Prefs().GetInt(KeyData::keyLanguage)) {
    case 0:
      return fmt::format("Increases ATK by {}% for {} seconds. Use up to {} times in a battle.", p, t, u);
    case 1:
      return fmt::format("Tăng {}% ATK trong {} giây. Sử dụng tối đa {} lần trong 1 trận.", p, t, u);
    case 2:
      return fmt::format("{}秒間ATKが{}％増加します。 1戦で{}回まで使用する。", t, p, u);
    case 3:
      return fmt::format("Aumenta ATK em {}% por {} segundos. Use até {} vezes em uma batalha.", p, t, u);
    case 4:
      return fmt::format("Aumenta el ATQ en un {}% durante {} segundos. Úselo hasta {} veces en una batalla.", p, t, u);
    default:
      return {};
  }
}

struct SpecialSkillWords {
  const char* colour;
  Key name;
  Key description;
};

// Indexed by a hero's skillId, so the order of the rows is fixed. The lookups use at(), which
// throws for an id outside 0 to 4.
constexpr std::array<SpecialSkillWords, 5> kSpecialSkills{{
    {"red", Key::Ravolt, Key::RavoltDes},
    {"blue", Key::Gorvan, Key::GorvanDes},
    {"purple", Key::Villainous, Key::VillaniousDes},
    {"green", Key::Berserk, Key::BersekDes},
    {"magenta", Key::GodlyAura, Key::GodlyAuraDes},
}};

}  // namespace

void FormHero::Open() {
  EnsureBuilt();
  countHeroes = 0;
  objLstHero->SetActive(true);
  const bool review = IsForReview();
  txtTitleKI->SetText(review ? "Mana :" : "KI :");
  FormBase::Open();
  // Clears a charge left over from an earlier visit, so the screen does not open with its input
  // blocked.
  ResetEff();
  _Init();
  SetTextCoin();
  objTagList->SetActive(!review);
  objInforSpecial->SetActive(!review);
  if (Menu().formMenu) Menu().formMenu->SetEnableOutline(false);
  // The row opens on the hero last shown, or on the first.
  if (arrItemCurrent.empty()) return;
  // The start tile is read before itemHeroCurrent is cleared; the other way round, the hero last
  // shown would be lost and the row would open on the first one each time.
  ItemHeroShop* start = itemHeroCurrent ? itemHeroCurrent.Get() : arrItemCurrent.front().Get();
  itemHeroCurrent = {};
  Centre(*start);
  scrollRect->CenterOn(start->Owner());
}

void FormHero::Close() {
  // A second call does nothing, so the click sounds once and the menu's outline is not switched on
  // by a form that is already closed.
  if (!isOpened) return;
  PlaySoundClick();
  ResetEff();
  MenuManager& menu = Menu();
  // When the loading screen or the missing-souls popup is up, the menu is still covered, so its
  // outline stays off.
  const bool covered =
      (menu.objLoadingStartGame && menu.objLoadingStartGame->IsActiveSelf()) || menu.popupNotEnoughSoul->isOpened;
  if (!covered && menu.formMenu) menu.formMenu->SetEnableOutline(true);
  FormBase::Close();
}

void FormHero::_OnClickBack() { Close(); }

// Counts the owned heroes afresh on each call, so it can be repeated without the total growing. A
// tile whose ID lies outside the hero table is skipped. The second number is the size of the table
// and not the number of tiles: 12 owned of 60 records reads "12/60".
void FormHero::_Init() {
  EnsureBuilt();
  countHeroes = 0;
  CreateTiles();
  objIconCountHero->SetActive(!IsForReview());
  for (const Ref<ItemHeroShop>& tile : arrItemCurrent) {
    const auto id = static_cast<std::size_t>(tile->ID);
    if (id >= DataCache::arrCharData.size()) continue;
    tile->_Init(DataCache::arrCharData[id]);
    if (tile->isUnlock) ++countHeroes;
  }
  txtCountHeroes->SetText(fmt::format("{}/{}", countHeroes, DataCache::arrCharData.size()));
}

// dataCharCurrent_ is a copy and goes stale when the table changes, so the record is read again by
// its id. Before any hero has been shown there is nothing to refresh.
void FormHero::SetInforCharCurrent() {
  if (hasHero_) SetInfor(DataCache::arrCharData.at(static_cast<std::size_t>(dataCharCurrent_.id)));
}

void FormHero::SetTextCoin() {
  if (txtCoin) GetCoin(txtCoin.Get());
}

void FormHero::ShowHeroList(bool shown) {
  if (objLstHero) objLstHero->SetActive(shown);
}

// The order of the steps counts. The buttons are first set for an owned or a locked hero, and the
// soul limits are read from the rank; ShowPrices then relies on both when it swaps the upgrade
// button for the breakthrough one. Calling it earlier would compare against the previous hero's
// limit, and the swap would be undone by the lines that set the buttons.
void FormHero::SetInfor(const CharacterData& hero) {
  EnsureBuilt();
  dataCharCurrent_ = hero;
  hasHero_ = true;
  // Exactly one of these three buttons is on: buy for a locked hero, unlock by souls for a locked
  // hero of that type, upgrade for an owned one.
  objBtnBuy->SetActive(!hero.isUnlock && hero.typeUnlock != TypeUnlock::Souls);
  btnUnlockBySoul->SetActive(!hero.isUnlock && hero.typeUnlock == TypeUnlock::Souls);
  objBtnUpgrade->SetActive(hero.isUnlock);
  btnBreakThrough->SetActive(false);
  ShowFigure(hero);

  txtLevel->SetText(fmt::format("{}/<size=16>{}</size>", hero.level, hero.levelMax));
  // Level 30 of 40 fills three quarters of the bar. A maximum of 0 shows a full bar and avoids the
  // division.
  levelBar_->FillTo(hero.levelMax > 0 ? static_cast<float>(hero.level) / static_cast<float>(hero.levelMax) : 1, 0.2f);
  txtNameHero->SetText(hero.name);

  if (const DataPriceSoulRank* souls = Tables::Ingame().SoulPriceOf(hero.rank)) {
    soulsCurrent = souls->soulsID;
    limitBreakThrough = souls->limitBreakThrough;
    soulsNeedToBreak = souls->value;
  } else {
    soulsCurrent = SoulsID::Soul1;
  }
  imgSoulUnlock->SetPicture(SoulArt(soulsCurrent).picture);
  imgSoulBreak->SetPicture(SoulArt(soulsCurrent).picture);
  const int souls = VariableSystem::GetCountSouls(soulsCurrent);
  // For a hero unlocked with souls, coinUnlock holds the number of souls needed, not coins.
  txtSoulsUnlock->SetText(SoulsText(souls, hero.coinUnlock));
  txtCountSoulBreak->SetText(SoulsText(souls, soulsNeedToBreak));

  const auto& tagNames = DataStarStoryMode::Instance()->dataTagNames;
  // There are three tag labels: further tags are not shown, and unused labels are hidden. A tag
  // with no entry in the name table leaves its label empty.
  for (std::size_t i = 0; i < arrTxtTags.size(); ++i) {
    const bool has = i < hero.lstTagLists.size();
    arrTxtTags[i]->Owner().SetActive(has);
    if (!has) continue;
    const auto tag = static_cast<std::size_t>(hero.lstTagLists[i]);
    arrTxtTags[i]->SetText(tag < tagNames.size() ? tagNames[tag].name : std::string());
  }
  imgSpecialSkill->SetPicture(heroes::SpecialSkillIcon(hero.skillId));
  const SpecialSkillWords& special = kSpecialSkills.at(static_cast<std::size_t>(hero.skillId));
  txtNameSpecial_->SetText(fmt::format("{}: <color={}>{}</color>", Localize(Key::SpecialSkilLDes), theme::kSun.ToHex(),
                                       Localize(special.name)));

  ShowPrices(hero);
  objLockSpecialSkill->SetActive(hero.indexBreakthrough == 0);
  txtLevelBreak->SetText(hero.indexBreakthrough > 0 ? fmt::format("{} {}", Localize(Key::Level), hero.indexBreakthrough)
                                                    : Localize(Caption{"heroes.evolveToUnlock"}));
  // The five stars fill in gold first and then turn red from the left. At breakthrough 3 the first
  // three are gold and two are empty; at 7 the first two are red and three are gold; at 10 all
  // five are red.
  for (int step = 0; step < static_cast<int>(stars_.size()); ++step) {
    Image& star = *stars_[static_cast<std::size_t>(step)];
    const bool red = hero.indexBreakthrough > kGoldenSteps + step;
    star.SetPicture(kit::Art(red ? "star_red" : hero.indexBreakthrough > step ? "star" : "star_empty").picture);
  }
  ShowStats(hero);
  ShowSkills(hero);

  const heroes::RankLook& rank = heroes::LookOf(hero.rank);
  txtRank->SetRank(heroes::RankText(hero.rank, hero.id));
  // The rank's words are drawn in the rank's colour, as its badge is.
  txtNameRank->SetText(fmt::format("<color={}>{}</color>", heroes::RankColour(hero.rank).ToHex(), rank.label));
  arrLevelSkill = {hero.levelSkill1, hero.levelPower1, hero.levelPower2, hero.levelTele};
}

void FormHero::ShowFigure(const CharacterData& hero) {
  const RosterEntry& entry = HeroLook(hero.id);
  objHeroCurrent->ChangeLook(entry.look);
  // While a charge is playing, the new look is put on but the animation is left alone; LateUpdate
  // returns the figure to its idle pose when the charge ends.
  if (!isShowEff) {
    const bool second = std::ranges::find(kSecondIdle, hero.id) != kSecondIdle.end() && !IsForReview();
    objHeroCurrent->Play(second ? "idle_fly_L2" : "idle_fly_L", true, 0);
  }
  const std::array<Picture, 3> icons = heroes::SkillIcons(entry.buttonSkin);
  // The first three icons follow the hero's button skin. The fourth, the teleport, is the same for
  // every hero and changes only with the presentation.
  for (std::size_t i = 0; i < icons.size(); ++i) skillIcons_[i]->SetPicture(icons[i]);
  skillIcons_[3]->SetPicture(kit::Art(IsForReview() ? "teleport_0" : "teleport_1").picture);
}

void FormHero::ShowPrices(const CharacterData& hero) {
  const bool review = IsForReview();
  // This is the starting text, with a price of 0 shown as free. Coin and Hero keep it, while the
  // PvP, VIP, money and flash-sale cases below write over it.
  txtCoinUnlock->SetText(hero.coinUnlock == 0 ? Localize(Key::Free) : Utils::formatStringWithDot(hero.coinUnlock));
  // The store's price speaks only for a hero sold for money; on any other it would hide the price in coins.
  LocalizePrice& storePrice = LocalizePrice::On(*txtCoinUnlock);
  storePrice.SetEnabled(hero.typeUnlock == TypeUnlock::Dollar);
  switch (hero.typeUnlock) {
    case TypeUnlock::Coin:
    case TypeUnlock::Hero:
      objCoin->SetActive(true);
      break;
    case TypeUnlock::CoinPvp:
      objCoin->SetActive(false);
      txtCoinUnlock->SetText(Localize(Key::ShopPvp));
      break;
    case TypeUnlock::VipMember:
      objCoin->SetActive(false);
      // With the battle pass, coinUnlock is a number put in place of the X in the sentence;
      // without it, the button names the membership instead.
      txtCoinUnlock->SetText(VariableSystem::IsVipBattlePass
                                 ? Substitute(Localize(Key::CollectStar), "X", hero.coinUnlock)
                                 : Localize(Key::DragonMember));
      break;
    case TypeUnlock::Dollar:
      objCoin->SetActive(false);
      storePrice.Show(hero.iapPrice);
      break;
    case TypeUnlock::FlashSale:
      objCoin->SetActive(false);
      txtCoinUnlock->SetText(Localize(Key::Flashsale));
      break;
    // Nothing is set here because SetInfor hides the buy button for these heroes.
    case TypeUnlock::Souls:
      break;
  }

  const bool halfPrice = review && VariableSystem::IsVipPvp.Get() != 0;
  objLabelVip->SetActive(halfPrice);
  const bool atCap = IsAtCap(hero);
  objArrowUpgrade->SetActive(!atCap);
  objCoinUpgrade->SetActive(!atCap);
  objMaxLevel->SetActive(atCap);
  txtCoinUpgrade->SetText(atCap ? "MAX" : Utils::formatStringWithDot(heroes::LevelUpPrice(hero, halfPrice)));
  // An owned hero at its cap trades the upgrade button for the breakthrough one while steps
  // remain. With a limit of 10, step 9 still gets it; at step 10 the upgrade button stays, reading
  // "MAX" and not clickable.
  if (atCap && hero.isUnlock && !review && hero.indexBreakthrough < limitBreakThrough) {
    objBtnUpgrade->SetActive(false);
    btnBreakThrough->SetActive(true);
  }
  if (auto* button = objBtnUpgrade->GetInChildren<Button>()) button->interactable = !atCap;
}

void FormHero::ShowStats(const CharacterData& hero) {
  const heroes::StatTexts stats = heroes::TextsOf(hero);
  txtHealth->SetText(stats.health);
  txtAttack->SetText(stats.attack);
  txtPower->SetText(stats.ki);
  txtSpeed->SetText(stats.speed);
  // Only a hero the player owns can be the strongest; the breakthrough factor is not counted here.
  const double power = heroes::BasePower(hero);
  // The record only rises. It is stored without its fraction, so a hero of power 1234.7 is kept as
  // 1234, passes this test again at the next showing and writes the same 1234.
  if (hero.isUnlock && power > VariableSystem::StrongestHeroBP.Get()) {
    VariableSystem::StrongestHeroBP = TruncateToInt(power);
  }
  txtBP->SetText(Utils::formatStringWithDot(heroes::ShownPower(hero)));
}

// The damage figures are worked out from the rank's damageStep. A step of 20 gives 70% for the
// blast, 600% for the wave, 900% for the ultimate and 200% for the teleport.
void FormHero::ShowSkills(const CharacterData& hero) {
  const int s = heroes::LookOf(hero.rank).damageStep;
  const std::string cooldown = Localize(Key::Cooldown), cost = Localize(Key::Cost);
  const auto title = [](const char* name, int level, int cap) {
    return fmt::format("<color='red'>{}</color> Lv{} (Max Lv: {})", name, level, cap);
  };
  const auto damage = [&cooldown](int percent, const std::string& seconds) {
    return fmt::format("DMG: {}% ATK | {}: {}s", percent, cooldown, seconds);
  };
  const std::array<std::string, 4> names{title("Power Blast", hero.levelSkill1, hero.maxLvSkill1),
                                         title("Energy Wave", hero.levelPower1, hero.maxLvPower1),
                                         title("Ultimate Skill", hero.levelPower2, hero.maxLvPower2),
                                         title("Teleport", hero.levelTele, hero.maxLvTele)};
  // The "g" format drops trailing zeros, so a cooldown of 5 reads "5s", while the ultimate keeps
  // two decimals and reads "5.00s". The blast's cooldown is always written as 0.
  const std::array<std::string, 4> damages{damage(s + 50, "0"),
                                           damage(10 * s + 400, fmt::format("{:g}", hero.timeCdPower1)),
                                           damage(10 * s + 700, fmt::format("{:.2f}", hero.timeCdPower2)),
                                           damage(5 * s + 100, fmt::format("{:g}", hero.timeCdTele))};
  // Names, damages, costs and the label arrays share one order, blast, wave, ultimate and
  // teleport, because the loop below pairs them by index.
  const std::array<float, 4> costs{hero.kiUsingSkill1, hero.kiUsingPower1, hero.kiUsingPower2, hero.kiUsingTele};
  for (std::size_t i = 0; i < names.size(); ++i) {
    skillNames_[i]->SetText(names[i]);
    skillDamage_[i]->SetText(damages[i]);
    skillCost_[i]->SetText(fmt::format("{}: {:g}", cost, costs[i]));
  }
}

void FormHero::LateUpdate() {
  if (isShowEff) {
    timershowEff += Time::Delta();
    if (timershowEff > kChargeSeconds) {
      objHeroCurrent->Play("idle_fly_L", true);
      ResetEff();
    }
  }
  if (objLstHero && objLstHero->IsActiveSelf() && !arrItemCurrent.empty()) FollowCarousel();
}

// Starts the charge, or restarts its full time if one is already running. With blockInput the
// screen takes no input until ResetEff, which LateUpdate calls once more than 1.5 seconds have
// passed.
void FormHero::ShowEffChar(bool blockInput) {
  isShowEff = true;
  timershowEff = 0;
  if (blockInput) canvasGroup->interactable = false;
  objHeroCurrent->Play("gong_ki", true);
  if (VariableSystem::IsSound) {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(kChargeClip);
  }
}

// Gives input back whether or not the charge had blocked it. The test on canvasGroup lets this run
// before the screen is built.
void FormHero::ResetEff() {
  isShowEff = false;
  timershowEff = 0;
  if (canvasGroup) canvasGroup->interactable = true;
}

void FormHero::_OnShowInforSkill() {
  if (!hasHero_ || !popupInforSkill) return;
  PlaySoundClick();
  const CharacterData& hero = dataCharCurrent_;
  // The numbers come from the row of the hero's present breakthrough step, so the popup's text
  // changes with each step.
  const BreakThroughData& row = Tables::Ingame().BreakThroughAt(hero.indexBreakthrough);
  const SpecialSkillWords& words = kSpecialSkills.at(static_cast<std::size_t>(hero.skillId));
  const std::string text = fmt::format("<color='{}'>{}</color>: {} {}", words.colour, Localize(words.name),
                                       Localize(words.description), EffectText(row));
  popupInforSkill->_Init(heroes::SpecialSkillIcon(hero.skillId), text);
}

void FormHero::_OnShowInforLockSkill() {
  PlaySoundClick();
  // If the notice popup is not there, the tap only makes its click sound.
  if (PopupTitleNotify* notice = Menu().popupTitleNotify.Get()) notice->_Init(Key::TitleUnlockSpecial);
}

}  // namespace brawlora
