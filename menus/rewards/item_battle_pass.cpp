/*
 * Shows one pass level's state by switching its widgets; each isFree argument picks the free or
 * the members' track through Of, and nothing here decides which state applies.
 */
#include "menus/rewards/item_battle_pass.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"

namespace brawlora {

void ItemBattlePass::SetCondition(int count) { txtCondition->SetText(Core::Util::Utils::formatStringWithDot(count)); }

void ItemBattlePass::SetCountGift(int count, bool isFree) {
  if (const Ref<Label>& text = Of(isFree).txtCount) text->SetText("+" + Core::Util::Utils::formatStringWithDot(count));
}

void ItemBattlePass::ShowEffCanGift(bool isShow, bool isFree) { Of(isFree).objEffGift->SetActive(isShow); }

void ItemBattlePass::SetLock(bool isShow, bool isFree) { Of(isFree).objLock->SetActive(isShow); }

// The glow goes out with the tick, since a gift that has been taken can no longer be claimed.
void ItemBattlePass::ShowObjDone(bool isFree) {
  Track& track = Of(isFree);
  track.objGifted->SetActive(true);
  track.objEffGift->SetActive(false);
}

}  // namespace brawlora
