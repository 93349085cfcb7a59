// A contact sheet of the objects of power skill 2 in flight, one cell each in the order of their templates, so that
// the families can be told apart at a glance and each colour checked against the others.
#include "battle/projectiles/ultimate_look.h"
#include "battle/skills/power2/power2_templates.h"
#include "engine/draw/camera.h"
#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/time/time.h"

namespace brawlora::samples {
namespace {

constexpr Color kDusk = Color::Hex(0x2A1F48);
constexpr int kColumns = 6;
/// How much smaller than in a fight everything is drawn, so that a beam or a blade fits its cell.
constexpr float kShrink = 0.45f;

/// Moves its object through its cell again and again: across, up, or round a loop.
class Mover : public Component {
 public:
  enum class Way { Across, Up, Loop, Swing };

  Mover(Vec2 center, Vec2 halfSize, Way way) : center_(center), half_(halfSize), way_(way) {}

 private:
  void Update() override {
    GameObject& object = Owner();
    const auto t = float(Time::Elapsed());
    switch (way_) {
      case Way::Across:
        object.position = center_ + Vec2(Mix(-half_.x, half_.x, std::fmod(t * 0.9f, 1.0f)), 0);
        break;
      case Way::Up:
        object.position = center_ + Vec2(0, Mix(-half_.y, half_.y, std::fmod(t * 0.9f, 1.0f)));
        break;
      case Way::Loop: {
        const float angle = t * 260;
        object.position = center_ + Vec2(std::cos(Radians(angle)) * half_.x, std::sin(Radians(angle * 2)) * half_.y);
        break;
      }
      case Way::Swing:
        object.rotation = 40 + 60 * std::sin(t * 4);
        break;
    }
  }

  Vec2 center_, half_;
  Way way_;
};

/// The cell's family, as its template shows it.
enum class Family { Ball, Orb, Beam, Blade, Dragon, Rising, Shot };

Family FamilyOf(const GameObject& object) {
  if (object.Get<LineRenderer>()) return Family::Beam;
  if (object.Children().size() > 1 && object.Children()[0]->Get<UltimateLook>()) return Family::Ball;
  if (const auto* look = object.Get<UltimateLook>()) {
    switch (look->style.shape) {
      case UltimateShape::Orb:
        return Family::Orb;
      case UltimateShape::Blade:
        return Family::Blade;
      case UltimateShape::Dragon:
        return Family::Dragon;
      default:
        break;
    }
  }
  if (!object.Children().empty() && object.Children()[0]->Get<UltimateLook>()) return Family::Rising;
  return Family::Shot;
}

void ShowInFlight(GameObject& object, Vec2 center, Vec2 cell) {
  const Vec2 half = cell * 0.32f;
  using Way = Mover::Way;
  switch (FamilyOf(object)) {
    case Family::Ball:
      object.scale = Vec2(kShrink);
      object.Children()[0]->scale = Vec2(4.5f);
      object.Add<Mover>(center, half, Way::Across);
      break;
    case Family::Orb:
      object.scale = Vec2(4 * kShrink);
      object.Add<Mover>(center, half, Way::Across);
      break;
    case Family::Beam: {
      object.scale = Vec2(kShrink);
      object.position = center - Vec2(cell.x * 0.42f, 0);
      const float length = cell.x * 0.84f / kShrink;
      for (LineRenderer* line : object.GetAllInChildren<LineRenderer>()) line->points[1].x = length;
      break;
    }
    case Family::Blade:
      object.scale = Vec2(2.3f * kShrink);
      object.position = center - Vec2(cell.x * 0.3f, cell.y * 0.3f);
      object.Add<Mover>(center, half, Way::Swing);
      break;
    case Family::Dragon:
      object.scale = Vec2(1.6f * kShrink);
      object.Add<Mover>(center, half, Way::Loop);
      break;
    case Family::Rising:
      object.scale = Vec2(kShrink);
      object.Add<Mover>(center, half, Way::Up);
      break;
    case Family::Shot:
      object.scale = Vec2(kShrink * 1.4f);
      object.Add<Mover>(center, half, Way::Across);
      break;
  }
}

/// Turns its object to face the way it moves.
class FaceTheWay : public Component {
 private:
  void LateUpdate() override {
    const Vec2 at = Owner().position;
    if (Distance(at, last_) > 1e-4f) Owner().rotation = AngleOf(at - last_);
    last_ = at;
  }
  Vec2 last_{};
};

}  // namespace

void BuildPower2() {
  static const std::vector<ObjectTemplate> templates = Power2Templates();
  GameObject::Create("Camera").Add<Camera>().background = kDusk;
  const Rect view = Camera::MainView().VisibleRect();
  const int rows = (int(templates.size()) + kColumns - 1) / kColumns;
  const Vec2 cell{view.Size().x / kColumns, view.Size().y / float(rows)};
  for (int i = 0; i < std::ssize(templates); ++i) {
    const Vec2 at = Vec2(i % kColumns, i / kColumns) + 0.5f;
    const Vec2 center{view.min.x + at.x * cell.x, view.max.y - at.y * cell.y};
    GameObject& object = templates[std::size_t(i)].Instantiate(center);
    ShowInFlight(object, center, cell);
    const Family family = FamilyOf(object);
    if (family == Family::Dragon) object.Add<FaceTheWay>();
    if (family == Family::Orb) {
      if (auto* sparkles = object.Children().front()->Get<ParticleEmitter>()) sparkles->Play();
    }
  }
}

}  // namespace brawlora::samples
