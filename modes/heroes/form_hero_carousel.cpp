// The hero screen's row of tiles: the tile nearest its middle is the hero shown, and a fling settles on one.
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/tutorials/form_tutorial_upgrade.h"
#include "modes/heroes/form_hero.h"
#include "modes/heroes/item_hero_shop.h"

namespace brawlora {
namespace {

/// The menu clip of a tile coming to the middle.
constexpr int kTileClip = 0;
/// The upgrade tutorial's steps that the row coming to rest on a hero ends: the recruit, then the first hero.
constexpr int kTutorialPickStep = 1, kTutorialBackStep = 4;

}  // namespace

void FormHero::CreateTiles() {
  const bool review = IsForReview();
  if (arrItemCurrent.size() == DataCache::arrCharData.size() && tilesForReview_ == review) return;
  // A change of presentation brings another roster.
  tilesForReview_ = review;
  itemHeroCurrent = {};
  arrItemCurrent.clear();
  GameObject& row = *contentPanel;
  // The spacers at both ends let the first and the last tile come to the middle.
  GameObject* tail = row.Children().empty() ? nullptr : row.Children().back();
  for (GameObject* child : row.Children()) {
    if (child != row.Children().front() && child != tail) child->Destroy();
  }
  if (tail) tail->SetParent(nullptr);
  for (std::size_t id = 0; id < DataCache::arrCharData.size(); ++id) {
    const View tile = ItemHeroShop::Make(static_cast<int>(id), HANDLER(_OnClickTile, id));
    tile.AttachTo(row);
    arrItemCurrent.emplace_back(*tile.Object().Get<ItemHeroShop>());
  }
  if (tail) tail->SetParent(&row);
}

void FormHero::_OnClickTile(int id) {
  if (id >= 0 && id < std::ssize(arrItemCurrent)) SnapTo(*arrItemCurrent[static_cast<std::size_t>(id)]);
}

void FormHero::_OnClickPrev() {
  if (hasHero_ && dataCharCurrent_.id > 0) _OnClickTile(dataCharCurrent_.id - 1);
}

void FormHero::_OnClickNext() {
  if (hasHero_) _OnClickTile(dataCharCurrent_.id + 1);
}

void FormHero::FollowCarousel() {
  // The tile nearest the middle of the row is the hero shown.
  const float middle = Widget::Of(scrollRect->Owner()).WorldCenter().x;
  ItemHeroShop* nearest = nullptr;
  float best = 0;
  for (const Ref<ItemHeroShop>& tile : arrItemCurrent) {
    const float distance = std::abs(Widget::Of(tile->Owner()).WorldCenter().x - middle);
    if (nearest && distance >= best) continue;
    nearest = tile.Get();
    best = distance;
  }
  if (nearest && nearest != itemHeroCurrent.Get()) Centre(*nearest);

  // A fling that slows down, or a finger that lets go, settles the row on that tile.
  const float speed = std::abs(scrollRect->velocity);
  if (scrollRect->IsHeld() || speed > kFlingSpeed) {
    isDragging = true;
  } else if (isDragging && itemHeroCurrent) {
    isDragging = false;
    SnapTo(*itemHeroCurrent);
  }
}

void FormHero::Centre(ItemHeroShop& tile) {
  if (itemHeroCurrent) itemHeroCurrent->OnLeft();
  itemHeroCurrent = Ref<ItemHeroShop>(tile);
  tile.OnCentred(*contentPanel);
  if (isOpened && VariableSystem::IsSound) {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(kTileClip);
  }
  SetInfor(tile.charData);
  ResetEff();
}

void FormHero::SnapTo(ItemHeroShop& tile) {
  scrollRect->CenterOn(tile.Owner(), kSnapSeconds);
  // The lesson asks for a hero to be chosen at these steps.
  if (IsForReview()) return;
  for (const int step : {kTutorialPickStep, kTutorialBackStep}) {
    if (FormTutorialUpgrade* tutorial = TutorialAt(step)) tutorial->OnNextGuide(true);
  }
}

GameObject* FormHero::Reveal(Landmark landmark) {
  if (!IsBuilt()) return nullptr;
  const auto tile = [this](HeroID id) -> GameObject* {
    if (id >= std::ssize(arrItemCurrent)) return nullptr;
    ItemHeroShop& item = *arrItemCurrent[static_cast<std::size_t>(id)];
    // Not as the player's choice, which the lesson waits for.
    scrollRect->CenterOn(item.Owner(), kSnapSeconds);
    return &item.Owner();
  };
  switch (landmark) {
    case Landmark::RecruitTile:
      return tile(kTutorialRecruit);
    case Landmark::FirstHeroTile:
      return tile(kTutorialFirstHero);
    case Landmark::UnlockButton:
      return objBtnBuy.Get();
    case Landmark::UpgradeButton:
      return objBtnUpgrade.Get();
    case Landmark::Stats:
      return statsPanel_.Get();
    case Landmark::Skills:
      return skillsPanel_.Get();
  }
  return nullptr;
}

}  // namespace brawlora
