/*
 * Switches a hero's tile between its open and locked looks and toggles the frame of the chosen
 * one.
 */
#include "modes/select/item_hero_select_story.h"

#include "foundation/fighters/portrait.h"
#include "modes/select/hero_looks.h"

namespace brawlora {

void ItemHeroSelectStory::_Init(HeroID _id, bool _isUnlock) {
  ID = _id;
  isUnlock = _isUnlock;
  isUnlock ? Opened() : Locked();
}

void ItemHeroSelectStory::Opened() {
  // Both looks set the same three things, so _Init may run again on a tile in either state.
  imgAvt->silhouette.reset();
  imgAvt->color = HeroTint(ID);
  objLock->SetActive(false);
}

void ItemHeroSelectStory::Locked() {
  imgAvt->silhouette = kBlack;
  imgAvt->color = kWhite;
  objLock->SetActive(true);
}

void ItemHeroSelectStory::_OnClickSelected() { objSelected->SetActive(true); }
void ItemHeroSelectStory::OnDeselected() { objSelected->SetActive(false); }

}  // namespace brawlora
