#include "battle/hud/damage_numbers.h"

#include <cmath>

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "engine/draw/camera.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"

namespace brawlora {
namespace {

/// Blows closer together than this add to the same number.
constexpr float kSumWindow = 0.35f;
constexpr float kRise = 70, kRiseSeconds = 0.9f, kFadeSeconds = 0.3f, kMakeWaySeconds = 0.12f;
/// Above the feet, in world units, as a share of an average fighter.
constexpr float kAboveHead = FighterFigure::kHeight + 0.35f;
/// To the side of its head away from the opponent, so that two numbers at close quarters do not cover each other.
constexpr float kSideways = 0.9f;
/// From the top of the canvas to the middle of a number: the panels and half a number.
constexpr float kHighestFromTop = 190;

/// Each blow that adds to a number keeps it up a while longer.
void FadeLater(GameObject& popup) {
  Tween::KillAll(popup);
  popup.opacity = 1;
  Tween::Fade(popup, 0, kFadeSeconds).Delay(kRiseSeconds).OnComplete([&popup] { popup.Destroy(); });
}

std::string Amount(float sum) { return fmt::format("-{}", std::max(1, static_cast<int>(std::lround(sum)))); }

}  // namespace

void DamageNumbers::Update() {
  const GameManager* game = GameManager::Instance();
  if (!game) return;
  Follow(watches_[0], game->charController.Get(), true);
  Follow(watches_[1], game->enemyController.Get(), false);
}

void DamageNumbers::Follow(Watch& watch, FighterBehaviour* fighter, bool isHero) {
  // A new floor's enemy, or the ape taking the hero's place, starts from what it has.
  if (watch.fighter.Get() != fighter) {
    watch = {};
    watch.fighter = fighter;
    if (fighter) watch.lastHp = fighter->Hp;
  }
  if (!fighter) return;

  const float lost = watch.lastHp - fighter->Hp;
  watch.lastHp = fighter->Hp;
  watch.sinceBlow += Time::Delta();
  if (lost > 0) {
    if (!watch.popup || watch.sinceBlow > kSumWindow) Spawn(watch, isHero, fighter->isBlock);
    watch.sum += lost;
    watch.sinceBlow = 0;
    watch.amount->SetText(Amount(watch.sum));
    FadeLater(*watch.popup);
    Tween::KillAll(watch.amount->Owner());
    watch.amount->Owner().scale = Vec2(1.3f);
    Tween::Scale(watch.amount->Owner(), 1, 0.15f).Ease(Ease::OutBack);
  }
  if (!watch.popup) return;
  watch.age += Time::Delta();
  Place(watch);
}

void DamageNumbers::Spawn(Watch& watch, bool isHero, bool blocked) {
  // The number before makes way at once.
  if (watch.popup) {
    GameObject& older = *watch.popup;
    Tween::KillAll(older);
    Tween::Fade(older, 0, kMakeWaySeconds).OnComplete([&older] { older.Destroy(); });
  }
  const FighterFigure* figure = watch.fighter->Owner().GetInChildren<FighterFigure>();
  float size = 1;
  if (figure) size = figure->Look().isApe ? FighterFigure::kApeHeight / FighterFigure::kHeight : figure->Look().scale;
  const Vec2 at = watch.fighter->Position();
  const float away = at.x < watch.fighter->Opponent().Position().x ? -1 : 1;
  watch.from = at + Vec2(away * kSideways, kAboveHead * size);
  watch.sum = 0;
  watch.age = 0;

  const theme::Type number = theme::kHeading.Sized(44).Colored(isHero ? theme::kRed : kWhite);
  const View amount = kit::Text("", number).Bind(watch.amount);
  const View popup = blocked
                         ? Column(-10, {kit::Text(Caption{"battle.block"}, theme::kHeading.Sized(24).Golden()), amount})
                         : Column(0, {amount});
  watch.popup = popup.Pin(Anchor::Center).AttachTo(Owner());
}

void DamageNumbers::Place(Watch& watch) const {
  const Camera* camera = Camera::Main();
  if (!camera || !canvas_) return;
  const Vec2 pixel = camera->WorldToScreen(watch.from);
  const float rise = kRise * std::min(1.0f, watch.age / kRiseSeconds);
  Vec2 at = canvas_->ToPixels().Inverse() * pixel + Vec2(0, rise);
  // A giant's number stays below the fighters' panels.
  at.y = std::min(at.y, canvas_->Size().y / 2 - kHighestFromTop);
  Widget::Of(*watch.popup).Edit().inset = at;
}

}  // namespace brawlora
