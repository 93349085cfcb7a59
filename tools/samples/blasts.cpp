// Contact sheets of the Ki blasts in flight and of the hit effects as they play, to tell them apart at a glance.
#include "battle/effects/hit_effects.h"
#include "battle/projectiles/blast_templates.h"
#include "engine/draw/camera.h"
#include "engine/draw/line.h"
#include "engine/draw/sprite.h"
#include "engine/time/time.h"
#include "tools/samples/contact_sheet.h"

namespace brawlora::samples {
namespace {

constexpr Color kDusk = Color::Hex(0xB0608E);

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
  const Grid grid(int(templates.size()), 5, kDusk);
  for (int i = 0; i < std::ssize(templates); ++i) {
    const Vec2 center = grid.Place(i);
    GameObject& blast = templates[std::size_t(i)].Instantiate(center);
    constexpr float kCrossing = 4;
    blast.Add<Flyer>(center, grid.Cell().x * 0.3f, grid.Cell().x * kCrossing);
  }
}

void BuildHits() {
  static const std::vector<ObjectTemplate> templates = HitEffectTemplates();
  const Grid grid(int(templates.size()), 6, kDusk);
  for (int i = 0; i < std::ssize(templates); ++i) {
    GameObject& effect = templates[std::size_t(i)].Instantiate(grid.Place(i));
    constexpr float kStagger = 0.013f;
    GameObject::Create().Add<Replay>(effect, kStagger * float(i));
  }
}

}  // namespace brawlora::samples
