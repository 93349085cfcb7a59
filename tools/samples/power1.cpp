// A contact sheet of power skill 1 in flight: every template of the skill and the dash strike, each in a cell of its
// own, so that the families and their variants can be told apart at a glance.
#include "battle/projectiles/power1_look.h"
#include "battle/projectiles/power1_templates.h"
#include "engine/draw/camera.h"
#include "engine/draw/line.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "tools/samples/contact_sheet.h"

namespace brawlora::samples {
namespace {

constexpr Color kDusk = Color::Hex(0x3A3558);
constexpr int kColumns = 4;

/// A beam grows out along its line, holds, and starts again, as it does when fired.
class Growth : public Component {
 public:
  explicit Growth(float length) : length_(length) {}

 private:
  void Update() override {
    constexpr float kGrowSeconds = 0.25f, kCycle = 1.6f;
    const float age = std::fmod(float(Time::Elapsed()), kCycle);
    auto& line = *Owner().Get<LineRenderer>();
    line.points[1].x = length_ * std::min(1.0f, age / kGrowSeconds);
  }

  float length_;
};

/// Side by side the objects would strike each other, and there is no fight to take the hits. It switches their hit
/// boxes off once they have come into the scene, which switches them on as their templates have them.
class Harmless : public Component {
  void Start() override {
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->SetEnabled(false);
  }
};

enum class Shown { Beam, Flying, Ray, Ball };

struct Cell {
  int index;
  Shown shown;
  /// The scale that its skill gives it in flight.
  float scale = 1;
};

// clang-format off
constexpr Cell kCells[] = {
    {0, Shown::Beam}, {1, Shown::Beam}, {2, Shown::Beam}, {3, Shown::Beam},
    {5, Shown::Beam}, {7, Shown::Beam}, {8, Shown::Beam}, {9, Shown::Beam},
    {12, Shown::Beam}, {14, Shown::Beam}, {15, Shown::Beam}, {18, Shown::Beam},
    {4, Shown::Flying, 3}, {13, Shown::Flying}, {17, Shown::Flying}, {11, Shown::Ray},
    {6, Shown::Ball, 2}, {10, Shown::Ball, 2}, {16, Shown::Ball, 2},
};
// clang-format on

}  // namespace

void BuildPower1() {
  static const std::vector<ObjectTemplate> templates = Power1Templates();
  GameObject::Create("Camera").Add<Camera>().background = kDusk;
  const Rect view = Camera::MainView().VisibleRect();
  constexpr int kCount = std::size(kCells) + 1;
  const int rows = (kCount + kColumns - 1) / kColumns;
  const Vec2 cell{view.Size().x / kColumns, view.Size().y / float(rows)};
  const auto place = [&](int i) {
    const Vec2 at = Vec2(i % kColumns, i / kColumns) + 0.5f;
    return Vec2(view.min.x + at.x * cell.x, view.max.y - at.y * cell.y);
  };

  for (int i = 0; i < std::ssize(kCells); ++i) {
    const Cell& c = kCells[i];
    const Vec2 center = place(i);
    GameObject& shown = templates.at(std::size_t(c.index)).Instantiate(center);
    shown.Add<Harmless>();
    switch (c.shown) {
      case Shown::Beam:
        shown.position = center - Vec2(cell.x * 0.42f, 0);
        shown.Add<Growth>(cell.x * 0.8f);
        break;
      case Shown::Flying: {
        shown.scale = Vec2(c.scale);
        constexpr float kCrossing = 2.5f;
        shown.Add<Flyer>(center, cell.x * 0.3f, cell.x * kCrossing);
        break;
      }
      case Shown::Ray: {
        constexpr float kRayLength = 14, kTilt = 8;
        shown.position = center - Vec2(cell.x * 0.45f, cell.y * 0.3f);
        shown.rotation = kTilt;
        shown.scale = Vec2(cell.x * 0.9f / kRayLength);
        shown.Children()[1]->SetActive(true);
        break;
      }
      case Shown::Ball:
        shown.Children()[0]->scale = Vec2(c.scale);
        break;
    }
  }
  GameObject& dash = GameObject::Create("Dash");
  dash.position = place(std::ssize(kCells));
  DressDashHitBox(dash, Color::Hex(0xB45CFF));
}

}  // namespace brawlora::samples
