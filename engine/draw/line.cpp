/*
 * Builds strokes whose width and colour change along them, by distance for a line and by age for a
 * trail, and hands them to the painter.
 */
#include "engine/draw/line.h"

#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {

void LineRenderer::Draw(Painter& painter) const {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  // Keeps the division by `length` below from meeting zero, as when all points coincide.
  if (length <= 0) return;

  std::vector<StrokePoint> stroke;
  float along = 0;
  for (const Vec2 point : points) {
    if (!stroke.empty()) along += Distance(stroke.back().position, point) / length;
    stroke.push_back({point, Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along)});
  }
  if (worldSpace) painter.Transform(Owner().WorldTransform().Inverse());
  painter.SetBlend(blend);
  painter.Stroke(stroke, softness);
}

void Trail::LateUpdate() {
  const double now = Time::Elapsed();
  const Vec2 position = Owner().WorldPosition();
  // A resting object adds no marks; the loop below always keeps one to compare with.
  if (marks_.empty() || marks_.front().position != position) marks_.push_front({position, now});
  while (marks_.size() > 1 && now - marks_.back().time > seconds) marks_.pop_back();
}

void Trail::Draw(Painter& painter) const {
  std::vector<StrokePoint> stroke;
  for (const Mark& mark : marks_) {
    const float age = seconds > 0 ? float(Time::Elapsed() - mark.time) / seconds : 1;
    stroke.push_back({mark.position, Lerp(width, 0.0f, age), Lerp(kWhite, tailColor, age)});
  }
  // The marks are in the world, so this cancels the object's own transform.
  painter.Transform(Owner().WorldTransform().Inverse());
  painter.SetBlend(blend);
  painter.Stroke(stroke, softness);
}

}  // namespace engine
