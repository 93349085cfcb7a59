// The pieces of the contact sheets that show many effects at once: a grid of equal cells over the view, and a mover
// that flies an object across its cell again and again so that its trail shows.
#pragma once

#include "engine/draw/camera.h"
#include "engine/draw/line.h"
#include "engine/time/time.h"
#include "foundation/prelude.h"

namespace brawlora::samples {

/// Equal cells that fill the view, row by row, each with a centre that `Place` hands out. It makes the camera too.
class Grid {
 public:
  Grid(int count, int columns, Color background) : columns_(columns) {
    GameObject::Create("Camera").Add<Camera>().background = background;
    view_ = Camera::MainView().VisibleRect();
    const int rows = (count + columns - 1) / columns;
    cell_ = {view_.Size().x / float(columns), view_.Size().y / float(rows)};
  }

  Vec2 Cell() const { return cell_; }

  Vec2 Place(int index) const {
    const Vec2 at = Vec2(index % columns_, index / columns_) + 0.5f;
    return {view_.min.x + at.x * cell_.x, view_.max.y - at.y * cell_.y};
  }

 private:
  int columns_;
  Rect view_;
  Vec2 cell_;
};

/// Flies across its cell again and again, starting over with a clean trail.
class Flyer : public Component {
 public:
  Flyer(Vec2 center, float halfWidth, float speed) : center_(center), halfWidth_(halfWidth), speed_(speed) {}

 private:
  void Update() override {
    GameObject& object = Owner();
    object.position.x += speed_ * Time::Delta();
    if (object.position.x < center_.x + halfWidth_) return;
    object.position = center_ - Vec2(halfWidth_, 0);
    if (auto* trail = object.Get<Trail>()) trail->Clear();
  }

  Vec2 center_;
  float halfWidth_, speed_;
};

}  // namespace brawlora::samples
