// Contact sheets of the Ki blasts in flight and of the hit effects as they play, to tell them apart at a glance.
#include "battle/effects/hit_effects.h"
#include "battle/projectiles/blast_templates.h"
#include "engine/draw/camera.h"
#include "engine/draw/line.h"
#include "engine/draw/sprite.h"
#include "engine/time/time.h"

namespace brawlora::samples {
namespace {

constexpr Color kDusk = Color::Hex(0xB0608E);

/// Equal cells that fill the view, row by row, each with a centre that `Place` hands out.
class Grid {
 public:
  Grid(int count, int columns) : columns_(columns) {
    GameObject::Create("Camera").Add<Camera>().background = kDusk;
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

/// Flies across its cell again and again, so that its streak and sparks show.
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

/// Plays its effect again every so often, from a phase of its own.
class Replay : public Component {
 public:
  Replay(GameObject& effect, float delay) : effect_(effect), delay_(delay) {}

 private:
  void Start() override { Run(Loop()); }
  Routine Loop() {
    constexpr float kEvery = 0.7f;
    effect_->SetActive(false);
    co_await Seconds(delay_);
    for (;;) {
      effect_->SetActive(true);
      co_await Seconds(kEvery);
      effect_->SetActive(false);
      co_await NextTick();
    }
  }

  Ref<GameObject> effect_;
  float delay_;
};

}  // namespace

void BuildBlasts() {
  static const std::vector<ObjectTemplate> templates = BlastTemplates();
  const Grid grid(int(templates.size()), 5);
  for (int i = 0; i < std::ssize(templates); ++i) {
    const Vec2 center = grid.Place(i);
    GameObject& blast = templates[std::size_t(i)].Instantiate(center);
    constexpr float kCrossing = 4;
    blast.Add<Flyer>(center, grid.Cell().x * 0.3f, grid.Cell().x * kCrossing);
  }
}

void BuildHits() {
  static const std::vector<ObjectTemplate> templates = HitEffectTemplates();
  const Grid grid(int(templates.size()), 6);
  for (int i = 0; i < std::ssize(templates); ++i) {
    GameObject& effect = templates[std::size_t(i)].Instantiate(grid.Place(i));
    constexpr float kStagger = 0.013f;
    GameObject::Create().Add<Replay>(effect, kStagger * float(i));
  }
}

}  // namespace brawlora::samples
