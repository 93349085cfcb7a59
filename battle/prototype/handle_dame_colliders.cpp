/*
 * Switches boxes in pairs: ActiveCollider sets both boxes of the chosen slot and leaves the other
 * slot as it was, and an empty entry is skipped.
 */
#include "battle/prototype/handle_dame_colliders.h"

namespace brawlora::prototype {
namespace {

void Show(const Ref<GameObject>& box, bool shown) {
  if (box) box->SetActive(shown);
}

}  // namespace

void HandleDameColliders::ActiveCollider(int id, bool isPunch) const {
  const std::size_t slot = id != 0 ? 1 : 0;
  Show(collPunchs[slot], isPunch);
  Show(collKicks[slot], !isPunch);
}

void HandleDameColliders::CloseAllCollider() const {
  // Both arrays have the same length, so one bound serves for both.
  for (std::size_t slot = 0; slot < collPunchs.size(); ++slot) {
    Show(collPunchs[slot], false);
    Show(collKicks[slot], false);
  }
}

}  // namespace brawlora::prototype
