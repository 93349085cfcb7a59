/*
 * Switches a tile between its plain, locked and chosen looks by toggling the frame and the lock
 * together; isUnlock must be set before _Init, which reads it and never changes it.
 */
#include "modes/story/item_chapter_saga.h"

#include "engine/ui/label.h"

namespace brawlora {

void ItemChapterSaga::_Init() { isUnlock ? Open() : OnLocked(); }

void ItemChapterSaga::Open() {
  objSelected->SetActive(false);
  objLock->SetActive(false);
}

void ItemChapterSaga::OnLocked() {
  objSelected->SetActive(false);
  objLock->SetActive(true);
}

void ItemChapterSaga::OnSelected() {
  if (!isUnlock) return;
  objSelected->SetActive(true);
  objLock->SetActive(false);
}

void ItemChapterSaga::SetStar(const std::string& text) {
  if (txtStar) txtStar->SetText(text);
}

}  // namespace brawlora
