/*
 * Draws one calendar day. SetGift fills the card, and Opened, NotOpen and OnGet each set the
 * button, the glow and the tick veil together, so a card can move between the three states in any
 * order.
 */
#include "menus/rewards/item_daily_reward.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/localization/localize.h"
#include "foundation/ui/kit.h"

namespace brawlora {
namespace {

constexpr float kEmblem = 54;

}  // namespace

void ItemDailyReward::SetTextDay(int day) { txtDay->SetText(Localize(Key::Day) + " " + std::to_string(day)); }

void ItemDailyReward::SetGift(const Prize& gift, const Prize* hero) {
  txtGift->SetText(gift.kind == Prize::Kind::Nothing ? std::string() : gift.Title());
  // The old emblems are removed first, so a second call does not pile them up. With a hero the
  // gift's emblem is still built but hidden, which lets OnChangeNextWeek swap the two without a
  // new SetGift.
  objGiftNext->DestroyChildren();
  gift.Emblem(kEmblem).AttachTo(*objGiftNext);
  objHeroes->DestroyChildren();
  if (hero) hero->Emblem(kEmblem).AttachTo(*objHeroes);
  objHeroes->SetActive(hero != nullptr);
  objGiftNext->SetActive(hero == nullptr);
  // A hero's day stands out in gold.
  face_->SetAccent(theme::Darker(hero ? theme::kGold : theme::kViolet, hero ? 0.5f : 0.35f));
}

void ItemDailyReward::Opened() {
  btnGet->SetActive(false);
  objLight->SetActive(false);
  objDone->SetActive(true);
}

void ItemDailyReward::NotOpen() {
  btnGet->SetActive(false);
  objLight->SetActive(false);
  objDone->SetActive(false);
}

void ItemDailyReward::OnGet() {
  btnGet->SetActive(true);
  objLight->SetActive(true);
  objDone->SetActive(false);
}

void ItemDailyReward::OnChangeNextWeek() {
  objHeroes->SetActive(false);
  objGiftNext->SetActive(true);
}

}  // namespace brawlora
