/*
 * Fills, opens and closes the hero screen's three popups. Methods that hand content to a popup
 * first call EnsureBuilt, because the widgets they write to come from Build. For a skill upgrade
 * the caller sets icons, level texts and visible rows, and closing hides the rows again. The star
 * popup runs a timed routine that either closes it or leaves it open with an OK button.
 */
#include "modes/heroes/skill_popups.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/localization/localize.h"
#include "foundation/ui/kit/words.h"
#include "menus/menu_manager.h"
#include "modes/heroes/form_hero.h"

namespace brawlora {
namespace {

/// The star lands from twice its size.
constexpr float kStarStart = 2;
// The share of the star's time spent landing: 1 s times 0.35 is a 0.35 s drop, after which it
// rests for 0.65 s.
constexpr float kStarPunch = 0.35f;
constexpr int kRewardClip = 1;

void ShowHeroList(bool shown) {
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formHero) menu->formHero->ShowHeroList(shown);
}

}  // namespace

void PopupSkillUpgrade::Open() {
  EnsureBuilt();
  ShowHeroList(false);
  FormBase::Open();
}

void PopupSkillUpgrade::Close() {
  // Hidden on the way out, so that the next showing displays only the rows switched on through
  // SetSttObjItem.
  for (const Ref<GameObject>& row : objItems) row->SetActive(false);
  ShowHeroList(true);
  FormBase::Close();
}

void PopupSkillUpgrade::SetImageSkill(const Picture& skill1, const Picture& power1, const Picture& power2) {
  EnsureBuilt();
  const std::array<const Picture*, 3> icons{&skill1, &power1, &power2};
  for (std::size_t row = 0; row < icons.size(); ++row) {
    arrImgFirst[row]->SetPicture(*icons[row]);
    arrImgAfter[row]->SetPicture(*icons[row]);
  }
}

// `level` is the level reached: 5 writes 4 on the left and 5 on the right. A row outside 0 to 3
// throws from at(), a negative one too, since the cast makes it huge.
void PopupSkillUpgrade::SetTxtSkill(int row, int level) {
  EnsureBuilt();
  const std::string word = Localize(Key::Level);
  arrTxtFisrt.at(static_cast<std::size_t>(row))->SetText(fmt::format("{} {}", word, level - 1));
  arrTxtAfter.at(static_cast<std::size_t>(row))->SetText(fmt::format("{} {}", word, level));
}

void PopupSkillUpgrade::SetSttObjItem(int row) {
  EnsureBuilt();
  objItems.at(static_cast<std::size_t>(row))->SetActive(true);
}

void PopupInforSkill::_Init(const Picture& icon, const std::string& text) {
  EnsureBuilt();
  imgSkill->SetPicture(icon);
  txtInfor->SetText(text);
  Open();
}

void PopupInforSkill::Close() {
  PlaySoundClick();
  FormBase::Close();
}

void PopupEffectStar::_Init(bool isChangeStar, bool unlocksSkill, const Picture& skillIcon) {
  EnsureBuilt();
  starHolder_->scale = Vec2(kStarStart);
  starHolder_->position = {};
  objBreakthrough->SetActive(true);
  objUnlock->SetActive(false);
  objBtnOk->SetActive(false);
  isUnlockSkill = unlocksSkill;
  // A landing still running from an earlier showing would go on changing the scale that was just
  // reset.
  starTween_.Kill();
  imgStar->SetPicture(kit::Art(isChangeStar ? "star_red" : "star").picture);
  imgSkill->SetPicture(skillIcon);
  Open();
}

void PopupEffectStar::Open() {
  FormBase::Open();
  sequence_.Stop();
  sequence_ = Run(IEShow());
}

Routine PopupEffectStar::IEShow() {
  co_await Seconds(kBeforeStar);
  // The star drops into place with a flash, and rings once.
  starTween_ = Tween::Scale(*starHolder_, 1, kStarShown * kStarPunch).Ease(Ease::OutBack);
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(kRewardClip);
  co_await Seconds(kStarShown);
  // Without an unlock the popup closes 1.5 + 1 = 2.5 s after opening; with one, the OK button
  // appears a second later, at 3.5 s.
  if (!isUnlockSkill) {
    Close();
    co_return;
  }
  objBreakthrough->SetActive(false);
  objUnlock->SetActive(true);
  co_await Seconds(kBeforeOk);
  objBtnOk->SetActive(true);
}

void PopupEffectStar::_OnClickOk() {
  PlaySoundClick();
  Close();
}

}  // namespace brawlora
