// The hero screen: the player browses the roster on a carousel, sees a hero's rank, stats, skills and battle power, and
// unlocks heroes, raises their level with coins and breaks through their cap with souls. It stores nothing of its own;
// all progress is in the hero table. It also raises the stored strongest battle power when it shows an owned hero that
// is stronger than any before.
//
// Every public operation is safe before the screen has been built.
#pragma once

#include <array>
#include <vector>

#include "foundation/data/character_data.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FighterFigure;
class FormTutorialUpgrade;
class ItemHeroShop;
class PopupEffectStar;
class PopupInforSkill;
class PopupSkillUpgrade;

class FormHero : public FormBase {
 public:
  /// What the upgrade tutorial points at.
  enum class Landmark { RecruitTile, UnlockButton, FirstHeroTile, UpgradeButton, Stats, Skills };
  /// The hero whose unlock and the one whose level the upgrade tutorial teaches.
  static constexpr HeroID kTutorialRecruit = 7, kTutorialFirstHero = 0;
  /// The carousel's speed, in units a second, below which a fling has ended and the row settles on a tile.
  static constexpr float kFlingSpeed = 20;
  static constexpr float kSnapSeconds = 0.2f;
  /// How long the Ki charge that follows an unlock or a level-up lasts.
  static constexpr float kChargeSeconds = 1.5f;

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

  void _OnClickUnlock();
  void _OnClickUpgrade();
  void _OnClickBreakThrough();
  void _OnShowInforSkill();
  void _OnShowInforLockSkill();
  void OnPurchaseSuccessfull();
  /// Offers the upgrade tutorial, the first time only.
  void CheckTutorial();
  /// A new player's hero screen still has its lesson to give: it has not been offered, the first hero has no level
  /// yet and the eighth is locked, in the normal presentation.
  static bool IsTutorialDue();
  /// What the tutorial points at; null before the screen is built. A tile is first slid to the middle.
  GameObject* Reveal(Landmark landmark);

  /// The battle-power factor of the last breakthrough that a rank can take; 0 for a rank with no soul price.
  static float GetLimitBreakthrough(RankID rank);

  const CharacterData& dataCharCurrent() const { return dataCharCurrent_; }
  bool IsShowingEffect() const { return isShowEff; }

  Ref<GameObject> objLstHero;
  Ref<Label> txtCoin;
  Ref<PopupSkillUpgrade> popupSkillUpgrade;
  Ref<PopupInforSkill> popupInforSkill;
  Ref<PopupEffectStar> popupEffStar;

 private:
  void Build() override;
  View BuildDetails();
  View BuildSkills();
  View BuildActions();
  View BuildCarousel();
  void LateUpdate() override;

  void _OnClickBack();
  void _OnClickTile(int id);
  void _OnClickPrev();
  void _OnClickNext();
  void _OpenShop();

  void CreateTiles();
  void FollowCarousel();
  void SnapTo(ItemHeroShop& tile);
  void Centre(ItemHeroShop& tile);
  void ShowFigure(const CharacterData& hero);
  void ShowPrices(const CharacterData& hero);
  void ShowStats(const CharacterData& hero);
  void ShowSkills(const CharacterData& hero);
  void CheckShowSkillUpgrade(const CharacterData& hero);
  void ShowEffChar(bool blockInput);
  void ResetEff();
  void Unlock();
  /// The upgrade tutorial, when it runs and stands at this step.
  static FormTutorialUpgrade* TutorialAt(int step);
  /// Hides the carousel and opens the popup that says what is lacking.
  void Refuse(bool souls);

  CharacterData dataCharCurrent_;
  bool hasHero_ = false;
  SoulsID soulsCurrent = SoulsID::Soul1;
  int soulsNeedToBreak = 0;
  int limitBreakThrough = 0;
  /// The skill levels last shown, against which a level-up is compared.
  std::array<int, 4> arrLevelSkill{};
  int countHeroes = 0;
  bool isShowEff = false;
  float timershowEff = 0;
  bool isDragging = false;
  /// The tiles were made for this presentation.
  bool tilesForReview_ = false;

  std::vector<Ref<ItemHeroShop>> arrItemCurrent;
  Ref<ItemHeroShop> itemHeroCurrent;
  Ref<ScrollView> scrollRect;
  Ref<GameObject> contentPanel;
  Ref<CanvasGroup> canvasGroup;
  Ref<FighterFigure> objHeroCurrent;

  Ref<Label> txtCountHeroes, txtNameHero, txtLevel, txtHealth, txtAttack, txtPower, txtTitleKI, txtSpeed, txtBP,
      txtNameRank, txtLevelBreak;
  Ref<kit::RankWidget> txtRank;
  Ref<kit::BarWidget> levelBar_;
  std::array<Ref<Image>, 5> stars_;
  std::array<Ref<Label>, 3> arrTxtTags;
  Ref<GameObject> objTagList, objInforSpecial, objLockSpecialSkill, objIconCountHero, statsPanel_, skillsPanel_;

  // The skills: the blast, the beam, the ultimate and the teleport, then the special skill.
  std::array<Ref<Label>, 4> skillNames_, skillDamage_, skillCost_;
  std::array<Ref<Image>, 4> skillIcons_;
  Ref<Image> imgSpecialSkill;
  Ref<Label> txtNameSpecial_;

  // What can be done with the hero: unlock it with coins or another currency, or with souls; raise its level; break
  // through its cap.
  Ref<GameObject> objBtnBuy, objCoin, btnUnlockBySoul, objBtnUpgrade, objCoinUpgrade, objArrowUpgrade, objLabelVip,
      btnBreakThrough, objMaxLevel;
  Ref<Label> txtCoinUnlock, txtSoulsUnlock, txtCoinUpgrade, txtCountSoulBreak;
  Ref<Image> imgSoulUnlock, imgSoulBreak;
};

}  // namespace brawlora
