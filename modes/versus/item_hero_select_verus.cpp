/*
 * Turns a click on a hero's tile into a pick for whichever side the form is picking, and keeps the
 * tile's locked look and its two marks. The click sets this tile's mark first, then hands the hero
 * to the form, which shows it.
 */
#include "modes/versus/item_hero_select_verus.h"

#include "foundation/fighters/portrait.h"
#include "menus/menu_manager.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "modes/select/hero_looks.h"
#include "modes/versus/form_verus.h"

namespace brawlora {

FormVerus& ItemHeroSelectVerus::Form() {
  if (!formVerus) formVerus = MenuManager::Instance()->formVerus;
  return *formVerus;
}

void ItemHeroSelectVerus::_Init(HeroID id, bool unlocked) {
  ID = id;
  isUnlock = unlocked;
  if (isUnlock) {
    imgAvt->silhouette.reset();
    imgAvt->color = HeroTint(ID);
  } else {
    imgAvt->silhouette = kBlack;
    imgAvt->color = kWhite;
  }
  objLock->SetActive(!isUnlock);
}

void ItemHeroSelectVerus::_OnClickSelected() {
  if (!isUnlock) return;
  FormVerus& form = Form();
  if (form.IsPlayerSelect) {
    FormTutorialVersus::AdvanceFrom(0);
    objSelected->SetActive(true);
  } else {
    // Once the opponent is locked in, or already is this hero, the click ends here, before the
    // lesson advances or the form is told.
    if (form.isLockSelectedEnemy || ID == form.idSelectEnemy) return;
    FormTutorialVersus::AdvanceFrom(2);
    objSelectEnemy->SetActive(true);
  }
  form.OnClickSelectHero(ID, false, false);
}

void ItemHeroSelectVerus::OpenSelectedFirst(bool isOpen) { OnChangeState(isOpen, Form().IsPlayerSelect); }

void ItemHeroSelectVerus::OnDeselected() { OpenSelectedFirst(false); }

void ItemHeroSelectVerus::OnChangeState(bool isActive, bool isPlayer) {
  (isPlayer ? objSelected : objSelectEnemy)->SetActive(isActive);
}

}  // namespace brawlora
