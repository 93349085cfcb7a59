#include "foundation/fighters/fighter_figure.h"

#include "engine/animation/state_machine.h"
#include "engine/draw/painter.h"
#include "foundation/fighters/fighter_skin.h"

namespace brawlora {

namespace {

/// From the soles to the top of the head, in the units of each rig.
constexpr float kFighterRigHeight = 190;
constexpr float kApeRigHeight = 165;

/// Of a preview's side: the figure's height, which leaves room for horns and halos, and the gap under its feet.
constexpr float kPreviewFigureShare = 0.74f;
constexpr float kPreviewFloorShare = 0.02f;

constexpr Color kShadowColor = Color::Hex(0x0D0A22, 0.15f);
/// The shadow is a few nested ellipses, which soften its edge. The half-width of each, in rig units.
constexpr std::array kShadowRadii = {72.0f, 60.0f, 46.0f};
constexpr float kShadowFlatness = 0.15f;
/// The height in the world at which the shadow is half its size.
constexpr float kShadowHalvingHeight = 6;

const Rig& RigOf(bool isApe) { return Rig::Load(isApe ? "ape" : "fighter"); }

}  // namespace

const StateMachine& FighterFigure::States() { return StateMachine::Load("fighter_states"); }

FighterFigure::FighterFigure() : Skeleton(RigOf(false)) {
  UpdateUnit();
  Play("idle");
}

FighterFigure::FighterFigure(const FighterLook& look) : FighterFigure() { SetLook(look); }

void FighterFigure::SetLook(const FighterLook& look) {
  look_ = look;
  SetRig(RigOf(look.isApe));
  Wear(MakeFighterSkin(look, GetRig()));
  UpdateUnit();
}

void FighterFigure::ChangeLook(const FighterLook& look) {
  // Another rig takes off the old skin, and no pose of it would fit the new one.
  if (&RigOf(look.isApe) != &GetRig()) return SetLook(look);
  look_ = look;
  WearWhenReady(MakeFighterSkin(look, GetRig()), UnitFor(look));
}

void FighterFigure::SetHeight(float height) {
  height_ = height;
  UpdateUnit();
}

float FighterFigure::UnitFor(const FighterLook& look) const {
  const float height = height_.value_or(look.isApe ? kApeHeight : kHeight);
  return look.scale * height / (look.isApe ? kApeRigHeight : kFighterRigHeight);
}

void FighterFigure::UpdateUnit() { unit = UnitFor(look_); }

void FighterFigure::Draw(Painter& painter) const {
  if (shadowY) DrawShadow(painter, *shadowY);
  Skeleton::Draw(painter);
}

void FighterFigure::DrawShadow(Painter& painter, float groundY) const {
  const Affine world = Owner().WorldTransform();
  const float altitude = std::max(0.0f, world.origin.y - groundY);
  const float size = kShadowHalvingHeight / (kShadowHalvingHeight + altitude);
  const Painter::Scope scope(painter);
  painter.Transform(world.Inverse() *
                    Affine::Of({BonePosition("hip").x, groundY}, 0, Vec2(1, kShadowFlatness) * (unit * size)));
  for (const float radius : kShadowRadii) painter.FillCircle({}, radius, kShadowColor.WithAlpha(kShadowColor.a * size));
}

View FighterPreview(float size) {
  const View preview = View("FighterPreview").Size(size);
  GameObject& stand = preview.Object().AddChild("Figure");
  stand.position.y = size * (kPreviewFloorShare - 0.5f);
  FighterFigure& figure = stand.Add<FighterFigure>();
  figure.SetHeight(size * kPreviewFigureShare);
  figure.Play("idle_fly_L", true, 0);
  return preview;
}

View FighterPreview(float size, const FighterLook& look) {
  const View preview = FighterPreview(size);
  preview.Object().GetInChildren<FighterFigure>()->SetLook(look);
  return preview;
}

}  // namespace brawlora
