/*
 * Draws a figure's outline as six flat copies shifted round it. The effect enabled last is
 * remembered per run and is used while it is live.
 */
#include "engine/draw/outline.h"

#include <array>

#include "engine/core/service.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

void OutlineEffect::OnEnable() { Service<Ref<OutlineEffect>>() = this; }

const OutlineEffect* OutlineEffect::For(const Drawable& drawable) {
  const OutlineEffect* effect = Service<Ref<OutlineEffect>>();
  if (!effect || !effect->IsLive()) return nullptr;
  const auto* mark = drawable.Owner().Get<Outlined>();
  return mark && mark->IsLive() ? effect : nullptr;
}

void OutlineEffect::DrawAround(Painter& painter, const Drawable& drawable) const {
  constexpr int kCopies = 6;
  constexpr float kDesignHeight = 720;
  // A width of 2 becomes 4 pixels on a screen 1440 high.
  const float pixels = width * Engine::Current().ScreenSize().y / kDesignHeight;
  std::array<Vec2, kCopies> shifts{};
  for (int i = 0; i < kCopies; ++i) shifts[i] = Direction(360.0f * float(i) / kCopies) * pixels;
  const Painter::Scope scope(painter);
  // Set before the drawable runs, because the painter keeps the first silhouette it is given.
  painter.Silhouette(color);
  painter.DrawCopies(shifts, [&](Painter& copy) { drawable.Draw(copy); });
}

}  // namespace engine
