// Sheets for judging the fighters: every clip as a strip of frames, everyone in the roster, and a bout in motion.
#include <array>

#include "battle/arena/arena.h"
#include "battle/arena/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/ghost_trail.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/draw/text.h"
#include "engine/time/time.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/portrait.h"

namespace brawlora::samples {
namespace {

constexpr Color kBackdrop = Color::Hex(0x9A62A8);
constexpr int kFramesPerStrip = 7;
constexpr int kStripsPerRow = 2;
constexpr float kCaptionSize = 14;

/// Equal square cells that fill the view, row by row, over a plain backdrop unless the scene has its own.
class Sheet {
 public:
  // With no column count given, the square root of the count times the aspect makes the cells
  // nearly fill the view: 20 cells at 16:9 give ceil(5.96) = 6 columns and 4 rows. The count must
  // then be at least 1, or there would be no columns to divide by.
  explicit Sheet(int count, int columns = 0, bool backdrop = true) {
    GameObject::Create("Camera").Add<Camera>().background = backdrop ? kBackdrop : kClear;
    // The view can be measured only once the camera above exists.
    view_ = Camera::MainView().VisibleRect();
    columns_ = columns ? columns : int(std::ceil(std::sqrt(float(count) * Camera::Aspect())));
    const int rows = (count + columns_ - 1) / columns_;
    // The tighter direction sets the size, so that square cells fit both ways.
    cell_ = std::min(view_.Size().x / float(columns_), view_.Size().y / float(rows));
  }

  float Cell() const { return cell_; }

  /// An object at the centre of the next cell.
  GameObject& Next() {
    GameObject& object = GameObject::Create();
    // The remainder is the column and the whole quotient the row, and the half leads to the
    // centre. With 6 columns, the cell after 8 used ones has its centre 2.5 cells from the left
    // and 1.5 from the top.
    const Vec2 place = Vec2(used_ % columns_, used_ / columns_) + 0.5f;
    object.position = {view_.min.x + place.x * cell_, view_.max.y - place.y * cell_};
    ++used_;
    return object;
  }

  // Puts the figure's origin 0.05 of a cell above the cell's lower edge; a height of 0.72 then
  // leaves 0.23 above it, where a caption fits.
  FighterFigure& NextFigure(const FighterLook& look) {
    GameObject& object = Next();
    object.position.y -= cell_ * 0.45f;
    FighterFigure& figure = object.Add<FighterFigure>(look);
    figure.SetHeight(cell_ * 0.72f);
    figure.shadowY = object.position.y;
    return figure;
  }

 private:
  Rect view_;
  int columns_ = 1;
  float cell_ = 1;
  int used_ = 0;
};

// Text pinned to a point relative to its object. Undoing the pixels-per-unit scale keeps it at the
// same size in pixels however large the cells come out.
class Caption : public Drawable {
 public:
  Caption(std::string_view text, Vec2 topLeft) : text_(text, {.size = kCaptionSize}), topLeft_(topLeft) {}

  void Draw(Painter& painter) const override {
    painter.Transform(Affine::Of(topLeft_, 0, Vec2(1 / painter.PixelsPerUnit())));
    painter.DrawText(text_, {});
  }

 private:
  TextLayout text_;
  Vec2 topLeft_;
};

/// Shows the clips on the ground or their airborne forms. It needs a tall picture, such as 1680x2600.
void BuildStrips(const FighterLook& look, bool airborne) {
  std::vector<const Clip*> clips;
  for (const auto& [name, clip] : Rig::Load(look.isApe ? "ape" : "fighter").Clips()) {
    if (name.ends_with("_air") == airborne) clips.push_back(&clip);
  }
  // Two strips of seven share a row of 14 cells, so 9 clips take 63 cells in 5 rows.
  Sheet sheet(int(clips.size()) * kFramesPerStrip, kFramesPerStrip * kStripsPerRow);
  for (const Clip* clip : clips) {
    for (int frame = 0; frame < kFramesPerStrip; ++frame) {
      FighterFigure& figure = sheet.NextFigure(look);
      figure.Play(clip->name, false, 0);
      // Dividing by one less than the frame count puts the first frame at the clip's start and the
      // last at its end: a clip of 1.2 s is shown at 0, 0.2 and so on up to 1.2. The speed of 0
      // then holds that pose.
      figure.Advance(clip->Length() * float(frame) / (kFramesPerStrip - 1));
      figure.speed = 0;
      // Since the figure's origin lies 0.45 of a cell below the centre, 0.95 up reaches the cell's
      // top left corner.
      if (frame == 0) figure.Owner().Add<Caption>(clip->name, Vec2(-0.5f, 0.95f) * sheet.Cell());
    }
  }
}

void BuildLineUp(const std::vector<const RosterEntry*>& entries, bool backdrop = true) {
  constexpr std::array kIdles = {"idle", "idle_fly_L", "idle2", "idle_fly_L2", "idle_fly_R"};
  Sheet sheet(int(entries.size()), 0, backdrop);
  for (std::size_t place = 0; place < entries.size(); ++place) {
    sheet.NextFigure(entries[place]->look).Play(kIdles[place % kIdles.size()], true, 0);
  }
}

// Joins the lists in the order given. The result points into them, so they must outlive it and
// must not grow meanwhile.
std::vector<const RosterEntry*> Everyone(std::initializer_list<const std::vector<RosterEntry>*> lists) {
  std::vector<const RosterEntry*> entries;
  for (const auto* list : lists) {
    for (const RosterEntry& entry : *list) entries.push_back(&entry);
  }
  return entries;
}

/// Flies in, strikes three times and is knocked down, over and over, through the real state machine.
class Sparring : public Component {
 public:
  Sparring(Animator& animator, GhostTrail& trail) : anim_(animator), trail_(trail) {}

 private:
  void Start() override { Run(Spar()); }
  void Update() override { Owner().position.x += velocity_ * Time::Delta(); }

  // Sets `velocity_`, which `Update` turns into movement. The flight in covers 7 * 0.7 = 4.9
  // units, from -3 to about 1.9, and the fall takes the fighter the same way back.
  Routine Spar() {
    constexpr float kFlightSpeed = 7;
    for (int round = 0;; ++round) {
      Owner().position.x = -3;
      anim_->SetFloat("idMeleeAttack", float(round % 2));
      anim_->SetFloat("Movement", 1);
      velocity_ = kFlightSpeed;
      trail_->emitting = true;
      co_await Seconds(0.7f);
      anim_->SetFloat("Movement", 0);
      velocity_ = 0;
      for (int strike = 1; strike <= 3; ++strike) {
        // The flag stays on through all three strikes; only the count steps from 1 to 3.
        anim_->SetBool("Attack1", true);
        anim_->SetFloat("attackCount", float(strike));
        co_await Seconds(0.28f);
      }
      anim_->SetBool("Attack1", false);
      trail_->emitting = false;
      co_await Seconds(0.8f);
      Owner().Get<Skeleton>()->Flash();
      velocity_ = -kFlightSpeed;
      for (const char* flag : {"isHitFalling", "isStandUp"}) {
        anim_->SetBool(flag, true);
        co_await Seconds(0.7f);
        anim_->SetBool(flag, false);
        // Stops the slide after the fall, so that the second pass, getting up, happens on the
        // spot.
        velocity_ = 0;
      }
    }
  }

  Ref<Animator> anim_;
  Ref<GhostTrail> trail_;
  float velocity_ = 0;
};

}  // namespace

void BuildFighterClips() { BuildStrips(Roster::Get().Hero(0).look, false); }
void BuildFighterAirClips() { BuildStrips(Roster::Get().Ally(AllyRole::HeroCutIn).look, true); }
void BuildApeClips() { BuildStrips(Roster::Get().Ape(0).look, false); }
void BuildHeroes() { BuildLineUp(Everyone({&Roster::Get().heroes, &Roster::Get().humans})); }
void BuildEnemies() { BuildLineUp(Everyone({&Roster::Get().enemies})); }

/// Every hero and enemy over one arena, so that each can be seen to stand out from it wherever it flies.
void BuildCrowdIn(int arena) {
  Arena& scenery = GameObject::Create("Arena").Add<Arena>();
  scenery.index = arena;
  scenery.layer = StageLayer::kArena;
  const Roster& roster = Roster::Get();
  BuildLineUp(Everyone({&roster.heroes, &roster.humans, &roster.enemies}), false);
}

void BuildPortraits() {
  const Roster& roster = Roster::Get();
  // The count has to cover the same three lists as the loop below, or the last portraits could
  // fall outside the view.
  Sheet sheet(int(roster.heroes.size() + roster.humans.size() + roster.apes.size()));
  for (const auto* list : {&roster.heroes, &roster.humans, &roster.apes}) {
    for (const RosterEntry& entry : *list) sheet.Next().Add<Portrait>(sheet.Cell() * 0.9f).SetLook(entry.look);
  }
}

void BuildSparring() {
  GameObject::Create("Camera").Add<Camera>().background = kBackdrop;
  const Roster& roster = Roster::Get();
  for (const auto& [look, groundY] : {std::pair(&roster.Hero(0).look, 1.6f), std::pair(&roster.Ape(0).look, -5.2f)}) {
    GameObject& object = GameObject::Create();
    object.position.y = groundY;
    FighterFigure& figure = object.Add<FighterFigure>(*look);
    figure.shadowY = groundY;
    GhostTrail& trail = object.Add<GhostTrail>(figure);
    trail.color = look->palette.accent;
    // `Sparring` drives the animator and the trail, so both are added before it.
    object.Add<Sparring>(object.Add<Animator>(FighterFigure::States(), figure), trail);
  }
}

}  // namespace brawlora::samples
