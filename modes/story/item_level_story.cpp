/*
 * Turns a level's state into what its tile shows. _Init lights the stars and then picks the open
 * or locked look, and both looks write isUnlock along with the objects they toggle.
 */
#include "modes/story/item_level_story.h"

#include "engine/ui/image.h"
#include "foundation/ui/kit/face.h"

namespace brawlora {

void ItemLevelStory::_Init(bool _isUnlock, int counStar) {
  isUnlock = _isUnlock;
  OnShowStar(counStar);
  isUnlock ? Opened() : Lock();
}

void ItemLevelStory::OnShowStar(int count) {
  // The count falls by one per star: 2 lights the first two and leaves the third dark. Zero or
  // less darkens all three.
  for (const Ref<GameObject>& star : arrObjStarsOn) star->SetActive(count-- > 0);
}

void ItemLevelStory::Opened() { ShowOpen(Look::Reached); }
void ItemLevelStory::OnSelect() { ShowOpen(Look::Current); }

void ItemLevelStory::ShowOpen(Look look) {
  isUnlock = true;
  objEnemy->SetActive(true);
  objTxtNumber->SetActive(true);
  objLock->SetActive(false);
  imgButton->SetAccent(arrSttBtn[std::size_t(look)]);
}

void ItemLevelStory::Lock() {
  isUnlock = false;
  objEnemy->SetActive(false);
  objTxtNumber->SetActive(false);
  objLock->SetActive(true);
  imgButton->SetAccent(arrSttBtn[std::size_t(Look::Locked)]);
}

void ItemLevelStory::SetEffect(Color color) { imgEff->color = color; }

}  // namespace brawlora
