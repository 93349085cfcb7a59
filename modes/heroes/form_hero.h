// The hero screen: the player browses the roster on a carousel, and unlocks heroes, raises their level with coins and
// breaks through their cap with souls. It stores nothing of its own; all progress is in the hero table.
//
// Every public operation is safe before the screen has been built. Opening and closing it within one tick lays out and
// paints nothing.
#pragma once

#include <array>
#include <optional>

#include "foundation/data/character_data.h"
#include "foundation/ui/form_base.h"

namespace engine {
class AudioSource;
}

namespace brawlora {

class HeroCarousel;
class HeroSheet;
class HeroStage;
class PopupEffectStar;
class PopupInforSkill;
class PopupSkillUpgrade;

class FormHero : public FormBase {
 public:
  /// What the upgrade tutorial points at, by its steps' "idobject".
  enum class Landmark { RecruitTile, UnlockButton, FirstHeroTile, UpgradeButton, Stats, Skills };

  void Open() override;
  void Close() override;
  /// Refreshes the tiles and the count of heroes owned.
  void _Init();
  void SetInfor(const CharacterData& hero);
  /// Shows the present hero again, as the table now has it.
  void SetInforCharCurrent();
  void SetTextCoin();
  /// The carousel and the figure, which screens that open over this one hide and bring back.
  void ShowHeroList(bool shown);

  void OnPurchaseSuccessfull();
  /// Starts the upgrade tutorial, the first time only.
  void CheckTutorial();
  /// The widget, never null. A tile is first slid into view, which takes a moment: follow its `WorldRect`.
  GameObject* Reveal(Landmark landmark);

  /// The battle-power factor of the last breakthrough that a rank can take; 0 for a rank that no hero has.
  static float GetLimitBreakthrough(RankID rank);

  Ref<GameObject> objLstHero;
  Ref<Label> txtCoin;

 private:
  void Build() override;
  View BuildActions();
  void LateUpdate() override;

  void _OnClickUnlock();
  void _OnClickUpgrade();
  void _OnClickBreakThrough();
  void _OnShowInforSkill();
  void _OnShowInforLockSkill();
  void _OpenShop();

  void OnTileCentred(HeroID id);
  void OnSnapped(HeroID id);
  void ShowDetails();
  void ShowUnlockOffer();
  void ShowGrowthOffer();
  void BuyWithCurrency();
  void Unlock(HeroID id);
  void CheckShowSkillUpgrade(const CharacterData& hero);
  void ShowEffChar(bool blockInput);
  void ResetEff();

  CharacterData dataCharCurrent;
  SoulsID soulsCurrent = SoulsID::Soul1;
  int soulsNeedToBreak = 0;
  int limitBreakThrough = 0;
  /// The skill levels last shown, against which a level-up is compared.
  std::array<int, 4> arrLevelSkill{};
  /// The hero for which the store was asked.
  std::optional<HeroID> heroOnOrder_;
  bool hasHero_ = false;
  /// The sheet and the figure lag behind `dataCharCurrent` while the carousel rushes.
  bool detailsStale_ = false;
  RoutineHandle charge_;

  Ref<HeroCarousel> carousel_;
  Ref<HeroSheet> sheet_;
  Ref<HeroStage> stage_;
  Ref<CanvasGroup> canvasGroup, details_;
  Ref<AudioSource> audio, audioChargeKI;
  Ref<Label> txtCountHeroes, txtCoinUnlock, txtSoulsUnlock, txtCoinUpgrade, txtOldCoinHuman, txtCountSoulBreak;
  Ref<Image> imgSoulUnlock, imgSoulBreak;
  Ref<GameObject> objIconCountHero, objBtnBuy, objCoin, btnUnlockBySoul, objBtnUpgrade, objCoinUpgrade, objArrowUpgrade,
      objLabelVip, btnBreakThrough, actions_;
  Ref<kit::ButtonFace> imgBtnUp;
  Ref<PopupSkillUpgrade> popupSkillUpgrade;
  Ref<PopupInforSkill> popupInforSkill;
  Ref<PopupEffectStar> popupEffStar;
};

}  // namespace brawlora
