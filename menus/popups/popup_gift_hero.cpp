#include "menus/popups/popup_gift_hero.h"

#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/presentation.h"
#include "foundation/ui/kit.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "modes/heroes/hero_numbers.h"

namespace brawlora {

namespace {

/// The first display ids are named by those who give the heroes: the calendar's hero days (0 to 4 and 7), the lucky
/// wheel's two heroes (5 and 6) and the PvP-coin shop's (8 to 14). Later ids stand for hero 59 + id.
constexpr HeroID kNamedDisplays[] = {32, 19, 26, 44, 34, 15, 33, 39, 55, 56, 57, 58, 59, 64, 65};

}  // namespace

std::optional<HeroID> PopupGiftHero::HeroShownAs(int id) {
  if (id < 0) return std::nullopt;
  const HeroID hero = id < std::ssize(kNamedDisplays) ? kNamedDisplays[id] : kFirstHero + id;
  if (hero >= static_cast<int>(Roster::Get().heroes.size())) return std::nullopt;
  return hero;
}

void PopupGiftHero::Init(int id) {
  ID = id;
  Open();
}

void PopupGiftHero::Open() {
  FormBase::Open();
  SetGiftHero();
  if (MenuManager* menu = MenuManager::Instance(); menu) {
    menu->formMenu->SetEnableOutline(false, 0, false);
  }
}

void PopupGiftHero::SetGiftHero() {
  EnsureBuilt();
  stage_->SetActive(false);
  const std::optional<HeroID> hero = HeroShownAs(ID);
  if (!hero) return;
  // The hero given is a row of the table in use: in the review presentation, its human.
  const RosterEntry& entry = IsForReview() ? Roster::Get().Human(*hero) : Roster::Get().Hero(*hero);
  // A name is written only for the named ids; past them the name of the hero before stays.
  if (ID < kNamedIds) txtName->SetText(entry.name);
  figure_->SetLook(entry.look);
  figure_->Play("idle_fly_L", true, 0);
  rank_->SetRank(heroes::RankText(entry.rank, *hero));
  stage_->SetActive(true);
}

bool PopupGiftHero::ShowsPicture() const { return stage_ && stage_->IsActiveSelf(); }

void PopupGiftHero::Close() {
  if (stage_) stage_->SetActive(false);
  // The PvP-coin shop cleared its shelf for this presentation.
  if (MenuManager* menu = MenuManager::Instance()) {
    if (FormShopPvp* shop = menu->formShopPvp.Get(); shop && shop->isOpened) shop->_Init();
  }
  FormBase::Close();
}

void PopupGiftHero::Build() {
  const View stage = Stack({kit::Rays(480), kit::Glow(360), FighterPreview(300).Bind(figure_).Offset({0, -10}),
                            kit::RankBadge("S", 70).Bind(rank_).Pin(Anchor::TopLeft, {30, 10})})
                         .Size(320)
                         .Bind(stage_);
  MountPopup(kit::PopupFrame({.title = Key::NewHero, .onClose = HANDLER(Close), .width = 560},
                             {kit::Text(Key::YouUnlocked, theme::kOverline), Stack({stage}).Size(320),
                              kit::Text("", theme::kTitle.Golden()).Bind(txtName),
                              kit::Button(Tone::Primary, Caption{"heroes.claim"}, HANDLER(Close))}),
             HANDLER(Close));
}

}  // namespace brawlora
