#include "engine/ui/canvas.h"

#include "engine/core/service.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

/// How far a widget is assumed to draw beyond its rectangle, with its badges and glows.
constexpr float kOverhang = 80;
/// How far beyond its clip the items of a list have their pictures made ahead, so that a fling finds them ready: a
/// few items' worth, which a worker keeps up with at any speed that a finger gives.
constexpr float kLookAhead = 480;

struct Canvases {
  std::vector<Ref<Canvas>> awake;
};

float ScreenAspect() {
  const Vec2 screen = Engine::Current().ScreenSize();
  return screen.x / std::max(1.0f, screen.y);
}

void DrawTree(const GameObject& object, Painter& painter, int depthInClip);

/// The object in its own space, and its children.
void DrawContents(const GameObject& object, const Widget* widget, Painter& painter, int depthInClip) {
  if (const auto* control = object.Get<Control>()) painter.Transform(Affine::Of({}, 0, Vec2(control->DrawnScale())));
  painter.Tint(kWhite.WithAlpha(object.opacity));

  for (const auto& component : object.Components()) {
    const auto* drawable = component->AsDrawable();
    if (!drawable || !drawable->IsEnabled() || drawable->color.a <= 0) continue;
    const Painter::Scope own(painter);
    painter.Tint(drawable->color);
    drawable->Draw(painter);
  }

  const bool clips = widget && widget->clips;
  if (clips) painter.Clip(widget->PlacedRect());
  for (const GameObject* child : object.Children()) {
    DrawTree(*child, painter, clips ? 1 : depthInClip > 0 ? depthInClip + 1 : 0);
  }
}

/// `depthInClip` counts the steps down from a clipping widget. The items of a list are two steps down, and are skipped
/// when they are out of sight; those about to come into sight have their pictures made ahead.
void DrawTree(const GameObject& object, Painter& painter, int depthInClip) {
  if (!object.IsActiveSelf() || object.IsDoomed() || object.opacity <= 0) return;
  auto* widget = object.Get<Widget>();
  if (widget && !object.Parent()->Get<Widget>()) widget->Settle();

  const Painter::Scope scope(painter);
  painter.Transform(object.LocalTransform());
  if (widget && depthInClip >= 2 && widget->PlacedRect().Size().x > 0 &&
      !painter.IsVisible(widget->PlacedRect().Grown(kOverhang))) {
    if (painter.IsVisible(widget->PlacedRect().Grown(kOverhang + kLookAhead))) {
      painter.LookAhead(kLookAhead * painter.PixelsPerUnit(),
                        [&](Painter& ahead) { DrawContents(object, widget, ahead, depthInClip); });
    }
    return;
  }
  DrawContents(object, widget, painter, depthInClip);
}

bool HidesWhatIsBelow(const GameObject& object) {
  const auto* screen = object.IsActiveSelf() ? object.Get<Screen>() : nullptr;
  if (!screen || !screen->backdrop || !screen->backdrop->IsActiveInScene()) return false;
  for (const GameObject* part = screen->backdrop; part && part != object.Parent(); part = part->Parent()) {
    if (part->opacity < 1 || part->position != Vec2(0) || part->scale != Vec2(1)) return false;
  }
  return true;
}

}  // namespace

Canvas& Canvas::Create(std::string name, int order) {
  GameObject& object = GameObject::Create(std::move(name));
  Widget::Of(object);
  Canvas& canvas = object.Add<Canvas>();
  canvas.order = order;
  return canvas;
}

void Canvas::Awake() {
  Widget::Of(Owner());
  auto& awake = Service<Canvases>().awake;
  std::erase_if(awake, [](const Ref<Canvas>& canvas) { return !canvas; });
  awake.emplace_back(this);
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> live;
  for (Canvas* canvas : Service<Canvases>().awake) {
    if (canvas && canvas->IsLive()) live.push_back(canvas);
  }
  std::ranges::stable_sort(live, {}, &Canvas::order);
  return live;
}

void Canvas::SetMatch(float widthOrHeight) {
  match_ = Clamp01(widthOrHeight);
  matchedAspect_ = ScreenAspect();
}

float Canvas::PixelsPerUnit() const {
  const Vec2 screen = Engine::Current().ScreenSize();
  const Vec2 ratio = Vec2(std::max(1.0f, screen.x), std::max(1.0f, screen.y)) / kDesignSize;
  if (!match_ || matchedAspect_ != ScreenAspect()) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - *match_) * std::pow(ratio.y, *match_);
}

Vec2 Canvas::Size() const { return Engine::Current().ScreenSize() / PixelsPerUnit(); }

Affine Canvas::ToPixels() const { return Affine::Of(Engine::Current().ScreenSize() * 0.5f, 0, Vec2(PixelsPerUnit())); }

void Canvas::Settle() { Widget::Of(Owner()).Settle(); }

std::span<GameObject* const> Canvas::UncoveredChildren() const {
  const auto children = Owner().Children();
  for (std::size_t i = children.size(); i-- > 0;) {
    if (HidesWhatIsBelow(*children[i])) return children.subspan(i);
  }
  return children;
}

void Canvas::DrawOverlay(Painter& painter) {
  Settle();
  const Painter::Scope scope(painter);
  painter.Transform(ToPixels() * Owner().WorldTransform());
  painter.Tint(kWhite.WithAlpha(Owner().opacity));
  for (const GameObject* child : UncoveredChildren()) DrawTree(*child, painter, 0);
}

}  // namespace engine
