/*
 * Builds the battle HUD as one tree of views and binds its widgets to fields of the GameManager,
 * through which they are filled and shown later. Both top panels come from the same helpers, which
 * mirror places, pictures and text order for the right half. The tree starts transparent and deaf
 * to touches. Once it is attached, the camera gets a callback that reports where the visible
 * controls lie, so that step has to follow the binding of the canvas group. The countdown and the
 * floor cover hang on the canvas beside the HUD and do not share its opacity.
 */
#include "battle/hud/battle_hud.h"

#include "battle/camera/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/controls/see_through.h"
#include "battle/controls/stick.h"
#include "battle/hud/countdown.h"
#include "battle/hud/damage_numbers.h"
#include "battle/match/game_manager.h"
#include "engine/draw/sprite.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "foundation/fighters/portrait.h"
#include "foundation/platform/presentation.h"
#include "foundation/ui/kit.h"

namespace brawlora {
namespace {

constexpr float kBarLean = 20;
constexpr int kKiSegments = 5;
constexpr float kStripHeight = 150;
constexpr float kNotch = 60;

/// Lets the pale stretch behind a health bar linger after a blow, and then catch up.
class LossTrail : public Component {
  // A drop in the fill restarts the wait, so quick blows hold the trail in place until they stop.
  // After a fall from 1.0 to 0.7 the trail stays at 1.0 for 0.45 seconds, then closes the gap of
  // 0.3 in 0.6 seconds.
  void Animate() override {
    constexpr float kLinger = 0.45f, kCatchUpPerSecond = 0.5f;
    kit::BarWidget& bar = *Owner().GetInChildren<kit::BarWidget>();
    sinceLoss_ = bar.fill < lastFill_ ? 0 : sinceLoss_ + Time::Delta();
    lastFill_ = bar.fill;
    if (sinceLoss_ > kLinger) bar.trail -= kCatchUpPerSecond * Time::Delta();
    // Stops the trail at the fill, and lifts it at once when the fill grows.
    bar.trail = std::max(bar.trail, bar.fill);
  }

  // Starting from zero keeps the first filling of the bar from counting as a loss.
  float lastFill_ = 0;
  float sinceLoss_ = 0;
};

/// One half of the top strip. The enemy's half mirrors the hero's, so places are measured from the outer top corner.
struct Side {
  bool right = false;

  View At(const View& view, float x, float y) const {
    return view.Pin(right ? Anchor::TopRight : Anchor::TopLeft, {x, y});
  }

  theme::Type Outward(const theme::Type& type) const { return right ? type.Right() : type.Left(); }

  // The picture is flipped through its object's scale, so the same art serves both halves.
  View Art(const Picture& picture, float width, float height) const {
    const View image = ui::Image(picture).Size(width, height);
    if (right) image.Object().scale.x = -1;
    return image;
  }

  // Bind comes first because the lines after it set up the new widget through `field`.
  View Bar(Color color, Vec2 size, Ref<kit::BarWidget>& field, int segments = 0) const {
    const View bar = kit::Bar(color, size, 0).Bind(field);
    field->lean = kBarLean;
    field->mirrored = right;
    field->segments = segments;
    return bar;
  }

  /// With the fighter's level on a tag below it, when `level` is given.
  View Avatar(Color color, Ref<Portrait>& field, Ref<Label>* level = nullptr) const {
    const Palette shades{{"pale", theme::Lighter(color, 0.7f)}, {"main", color}, {"deep", theme::Darker(color, 0.65f)}};
    const View frame = Art(Picture("hud/avatar_frame", shades), 116, 100);
    const View portrait = FighterPortrait(90).Bind(field);
    field->flipX = right;
    field->openTop = true;
    Views parts{frame, At(portrait, 7, 1)};
    if (level) parts.push_back(kit::Pill("", theme::kInk, 24).Bind(*level).Pin(Anchor::Bottom, {right ? 4 : -4, -10}));
    return At(Stack(parts), 14, 14);
  }

  /// With the nation's flag before it, which only PvP shows.
  View Name(Ref<Label>& name, const View& flag) const {
    // A row runs from left to right, so its parts are swapped on the right half to keep the flag
    // at the outer edge.
    const View text = kit::Text("", Outward(theme::kHeading.Sized(22).Verbatim())).Grow().Bind(name);
    return At(Row(8, right ? Views{text, flag} : Views{flag, text}).Size(420, 30), 136, 8);
  }

  // The bar ends at 118 + 334 = 452 from the outer edge and the row of words starts at 466, which
  // leaves a gap of 14. A wider bar needs the row moved as well.
  View Ki(Ref<kit::BarWidget>& bar, Ref<Label>& amount) const {
    const View bolt = kit::Icon("bolt", 22);
    const theme::Type type = theme::kValue.Sized(17).Slanted().Colored(theme::kKi);
    const View text = kit::Text("", Outward(type)).Bind(amount);
    const kit::Words name = IsForReview() ? kit::Words("Mana") : kit::Words(Caption{"battle.ki"});
    const View word = kit::Text(name, type.Sized(15)).Grow();
    return Stack({At(Bar(theme::kKi, {334, 14}, bar, kKiSegments), 118, 78),
                  At(Row(3, right ? Views{word, text, bolt} : Views{bolt, text, word}).Size(110, 24), 466, 79)})
        .Fill();
  }

  // Placed 132 down and 90 high, the counter reaches to 222, well past the strip's own 150. A
  // strip that clipped its children would cut it off. `counter` is bound to the whole stack, so
  // showing or hiding it takes the streak along.
  View HitCounter(Color streak, Ref<GameObject>& counter, Ref<Label>& count) const {
    const View number = kit::Text("0", theme::kDisplay).Bind(count);
    const View word = kit::Text(Caption{"battle.hits"}, theme::kHeading).Offset({0, -12});
    const View row = Row(2, {number, word}).Height(90);
    return At(Stack({At(Art(Picture("hud/streak"), 220, 50).Tint(streak), 0, 26), At(row, 22, 0)}).Size(260, 90), 22,
              132)
        .Rotation(right ? -6 : 6)
        .Bind(counter)
        .Hidden();
  }
};

constexpr Side kLeft{false}, kRight{true};

View Flag(Ref<Image>& field) { return kit::Icon({}, 0).Size(33, 22).Bind(field).Hidden(); }

View HeroPanel(GameManager& game) {
  return Stack({
                   kLeft.At(kLeft.Art(Picture("hud/plate"), 492, 66), 92, 36),
                   kLeft.At(kLeft.Bar(theme::kHealth, {440, 26}, game.imgHealthChar).With<LossTrail>(), 126, 44),
                   kLeft.At(kit::Text("", theme::kValue.Sized(17).Left()).Size(90, 26).Bind(game.txtPercentHPPlayer),
                            140, 44),
                   kLeft.Ki(game.imgKiChar, game.txtKiPlayer),
                   kLeft.Name(game.txtNamePlayer, Flag(game.imgNationalPlayer)),
                   kLeft.Avatar(theme::kBlue, game.avtPlayer, &game.txtLevelPlayer),
               })
      .Fill();
}

View EnemyPanel(GameManager& game) {
  return Stack({
                   kRight.At(kRight.Art(Picture("hud/plate"), 492, 66), 92, 36),
                   kRight.At(kRight.Bar(theme::kRed, {440, 26}, game.imgHealthEnemy).With<LossTrail>(), 126, 44),
                   kRight.Ki(game.imgKIEnemy, game.txtKiEnemy),
                   kRight.Name(game.txtNameBot, Flag(game.imgNationalBot)),
                   kRight.Avatar(theme::kRed, game.avtEnemy, &game.txtLevelEnemy),
               })
      .Fill()
      .Bind(game.objUIEnemyNormal);
}

// Takes the same place as the enemy's panel, so only one of the two should show at a time. This
// one starts hidden, and each has its own object field for the switch.
View BossPanel(GameManager& game) {
  return Stack({
                   kRight.At(kRight.Art(Picture("hud/boss_plate"), 492, 66), 92, 36),
                   kRight.At(kRight.Bar(theme::kEmber, {440, 36}, game.imgHealthGorvan).With<LossTrail>(), 122, 44),
                   kRight.At(kit::Text("", theme::kValue.Right()).Size(110, 36).Bind(game.txtPercentHpGorvan), 140, 44),
                   kRight.Name(game.txtNameGorvan, kit::Icon("skull", 26)),
                   kRight.Avatar(theme::kEmber, game.avtGorvan),
               })
      .Fill()
      .Bind(game.objUIEnemyGorvan)
      .Hidden();
}

/// The story shows its clock here, the tower its floor, and the other modes crossed swords.
View Badge(GameManager& game) {
  // The clock, the stage column and the swords share the middle of the badge, and none is hidden
  // here. Each has its own field, so that the unwanted ones can be turned off before the HUD
  // shows.
  return Stack({
                   ui::Image(Picture("hud/badge")).Size(124, 86),
                   kit::Text("0", theme::kValue.Sized(44)).Size(88, 60).Bind(game.txtTimer),
                   Column(-8, {kit::Text(Key::Stage, theme::kOverline.Sized(14)).Size(84, 22),
                               kit::Text("", theme::kValue.Sized(36)).Size(80, 46).Bind(game.txtStage)})
                       .Bind(game.objStage),
                   kit::Icon("swords", 56).Bind(game.objVersusMark),
               })
      .Pin(Anchor::Top, {0, 10});
}

// `imgPause` and `objPause` are the same widget, once as a button and once as an object. The click
// handler holds a reference to `game`, which must therefore outlive the HUD.
View PauseButton(GameManager& game) {
  // It takes touches well beyond what it shows.
  return Stack({ui::Image(Picture("hud/small_button")).Size(52), kit::Icon("pause", 30)})
      .Size(84, 64)
      .OnClick({"pause", [&game] { game.OnClickPause(); }})
      .Shortcut(KeyCode::Escape)
      .Pin(Anchor::Top, {0, 91})
      .Bind(game.imgPause)
      .Bind(game.objPause);
}

View MoveModeToggle(GameManager& game) {
  return Stack({kit::Pill("Move 4 Dir", theme::kInk.WithAlpha(0.55f), 26).Bind(game.txtModeMove)})
      .Size(124, 44)
      .OnClick({"moveMode", [&game] { game.OnChangeMoveDir(); }})
      .Pin(Anchor::BottomLeft, {300, 6});
}

// For a review build the word is replaced inside the translated notice, to match the label beside
// the ki bar. Pinned at 170, the notices start 20 below the strip.
View Notices(GameManager& game) {
  const kit::Words noKi = IsForReview() ? kit::Words(Key::NotEnoughKI).Replace("Ki", "Mana") : Key::NotEnoughKI;
  return Column(8, {kit::Notice(noKi).Bind(game.objNotEnoughKI).Hidden(),
                    kit::Notice(Caption{"battle.aiStopped"}).Bind(game.objTxtStopAI).Hidden()})
      .Pin(Anchor::Top, {0, 170});
}

/// Keeps the bars readable against a bright sky.
View TopShade() {
  return View()
      .With<Shape>([](Painter& painter) {
        // The strip is only as wide as the canvas design. Painting 2000 to either side of its
        // middle lets the shade reach the edges of wider screens too.
        constexpr float kBeyondAnyScreen = 2000;
        painter.FillGradient(Rect::Around({}, {2 * kBeyondAnyScreen, kStripHeight}), theme::kInk.WithAlpha(0.6f),
                             theme::kInk.WithAlpha(0));
      })
      .Fill();
}

// Blocks touches while it shows, so that nothing beneath it can be pressed during the change of
// floor.
View FloorCover() {
  return Stack({ui::Image().Tint(theme::kNight).Fill(), kit::Rays(620, theme::kViolet),
                Column(theme::kGap, {kit::Icon("tower", 150), kit::Text(Key::StageCleared, theme::kTitle.Golden()),
                                     kit::Spinner(44)})
                    .With<kit::PopIn>()})
      .Fill()
      .BlockTouches();
}

/// Tells the camera where the controls lie, once the HUD shows.
void KeepFightersClearOfTheControls(GameManager& game, Canvas& canvas) {
  // The controls are gathered once, so one that is added to the HUD later would not be reported to
  // the camera.
  std::vector<Ref<SeeThrough>> controls;
  for (SeeThrough* control : game.canvasGroup->Owner().GetAllInChildren<SeeThrough>()) controls.emplace_back(*control);
  game.cameraController->covers = [hud = game.canvasGroup, canvas = Ref<Canvas>(canvas),
                                   controls = std::move(controls)] {
    std::vector<CameraController::Cover> covers;
    // The camera may still call this after the HUD is gone, hence the checks on the references. A
    // fully transparent HUD covers nothing, which is the case until it is first faded in.
    if (!hud || !canvas || hud->Alpha() <= 0) return covers;
    // Worked out on each call, so that a change in the canvas's size or scale is followed. Both
    // the centre and the radius of a cover are given in pixels.
    const Affine toPixels = canvas->ToPixels();
    for (const Ref<SeeThrough>& control : controls) {
      if (!control || !control->Owner().IsActiveInScene()) continue;
      covers.push_back({toPixels * control->Owner().WorldPosition(), control->Radius() * canvas->PixelsPerUnit()});
    }
    return covers;
  };
}

}  // namespace

// `canvas` must carry a Canvas component, as it is dereferenced unchecked. The order matters: the
// lines after the tree use fields that building it has bound.
void BuildBattleHud(GameManager& game, GameObject& canvas) {
  const View strip = Stack({TopShade(), HeroPanel(game), EnemyPanel(game), BossPanel(game), Badge(game),
                            PauseButton(game), kLeft.HitCounter(theme::kRed, game.objTxtHitPlayer, game.txtHitPlayer),
                            kRight.HitCounter(theme::kViolet, game.objTxtHitEnemy, game.txtHitEnemy)})
                         .Size(Canvas::kDesignSize.x, kStripHeight)
                         .Pin(Anchor::Top);
  // First in the stack below, so that the panels and controls are drawn over the numbers.
  const View damageNumbers = View("damage numbers").Fill().With<DamageNumbers>(*canvas.Get<Canvas>());
  Stack({damageNumbers, strip, Notices(game), Stick().Bind(game.joystick), MoveModeToggle(game),
         ButtonSkillCanvas::Build(game)})
      .Named("HUD")
      .Fill()
      .Opacity(0)
      .With<CanvasGroup>()
      .Bind(game.canvasGroup)
      .AttachTo(canvas);
  // Opacity alone would leave the unseen controls open to touches.
  game.canvasGroup->blocksRaycasts = false;
  // The stick moves 60 to the right and the fight buttons 60 to the left, each away from its own
  // edge of the screen.
  game.arrObjResizeIpX = {{game.joystick->Owner(), {kNotch, 0}}, {game.btnSkillCanvas->Owner(), {-kNotch, 0}}};
  KeepFightersClearOfTheControls(game, *canvas.Get<Canvas>());

  // Hidden before it is attached, because the countdown begins whenever its object becomes active,
  // and its end can start the match clock.
  Countdown::Build().Bind(game.imgCountdown).Hidden().AttachTo(canvas);
  FloorCover().Bind(game.objLoadingPCMode).Hidden().AttachTo(canvas);
}

}  // namespace brawlora
