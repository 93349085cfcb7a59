/*
 * Shows a hero tile's state by switching its lock, frame and mark and by repainting its portrait.
 * _Init must store the id before it calls Opened, which tints by ID.
 */
#include "modes/pvp/item_hero_pvp.h"

#include "engine/scene/game_object.h"
#include "foundation/fighters/portrait.h"
#include "modes/select/hero_looks.h"

namespace brawlora {

void ItemHeroBase::_Init(HeroID id, bool unlocked) {
  ID = id;
  isUnlock = unlocked;
  isUnlock ? Opened() : Locked();
}

void ItemHeroBase::Opened() {
  // Locked leaves a black silhouette behind, so clearing it has to go with the tint.
  imgAvt->silhouette.reset();
  imgAvt->color = HeroTint(ID);
  objLock->SetActive(false);
}

void ItemHeroBase::Locked() {
  imgAvt->silhouette = kBlack;
  imgAvt->color = kWhite;
  objLock->SetActive(true);
}

void ItemHeroBase::_OnClickSelected() { objSelected->SetActive(true); }

void ItemHeroBase::OnDeselected() { objSelected->SetActive(false); }

void ItemHeroPvP::OnCannotSelect() {
  imgNotSelected->SetActive(true);
  isCannotSelected = true;
}

void ItemHeroPvP::DisableCannotSelect() {
  imgNotSelected->SetActive(false);
  isCannotSelected = false;
}

}  // namespace brawlora
