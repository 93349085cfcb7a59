/*
 * Paints each wheel piece round its own object's origin, with y pointing up, by laying flat shapes
 * over one another from back to front. The drawing keeps no state: a piece reads its sizes and
 * public flags at each call, and anything that moves is worked out from the real elapsed time.
 * Angles are in degrees, so 90 is the top and smaller angles lie clockwise of it.
 */
#include "menus/wheel/wheel_art.h"

#include <cmath>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/time/time.h"
#include "foundation/ui/theme.h"

namespace brawlora::wheel_art {
namespace {

/// Arc points every few degrees.
constexpr float kArcStep = 3;
// While `lively`, the lit half of the lights swaps this often, so a single light completes three
// on-and-off cycles a second.
constexpr float kLightsPerSecond = 6;
/// A won slice brightens and dims this often, and the rim's lights blink together this often.
constexpr float kWinPulsesPerSecond = 2.5f;
// While `cheering`, the lights switch on or off together this often, which makes two full blinks a
// second.
constexpr float kCheersPerSecond = 4;

Color Lighter(Color color, float amount) { return Mix(color, kWhite, amount); }
Color Darker(Color color, float amount) { return Mix(color, kBlack, amount); }

/// The sector of a disc that starts at the top and runs clockwise over `sweep` degrees.
std::vector<Vec2> Sector(float radius, float sweep) {
  // The polygon starts at the hub, so the arc points that follow close into a wedge.
  std::vector<Vec2> points{{}};
  // Rounding up keeps steps at three degrees or less: a sweep of 100 gives 34 steps of about 2.94
  // degrees. The minimum of one avoids a division by zero below.
  const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kArcStep)));
  for (int i = 0; i <= steps; ++i) {
    points.push_back(Direction(90 - sweep * static_cast<float>(i) / static_cast<float>(steps)) * radius);
  }
  return points;
}

}  // namespace

void Slice::Draw(Painter& painter) const {
  // A `fill` of 0.1 sweeps 36 degrees. The clamp stops larger values from overlapping the slice
  // with itself.
  const float sweep = std::clamp(fill, 0.0f, 1.0f) * 360;
  if (sweep <= 0) return;
  // Light at the hub and deep at the rim, with a bright band just inside the rim.
  painter.FillPolygon(Sector(radius_, sweep), Darker(base_, 0.25f));
  painter.FillPolygon(Sector(radius_ * 0.86f, sweep), base_);
  painter.FillPolygon(Sector(radius_ * 0.42f, sweep), Lighter(base_, 0.22f));
  // The same edges as the sector's, but given from the lower angle to the upper: a sweep of 36
  // runs from 54 to 90.
  painter.StrokeArc({}, radius_ * 0.88f, radius_ * 0.035f, Lighter(base_, 0.35f), 90 - sweep, 90);
  if (!won) return;
  // The sine is moved from -1..1 to 0..1, so the white veil's alpha swings between 0.12 and 0.32
  // and never quite vanishes.
  const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(Time::RealElapsed()) * 2 * kPi * kWinPulsesPerSecond);
  painter.FillPolygon(Sector(radius_, sweep), kWhite.WithAlpha(0.12f + 0.2f * pulse));
  painter.StrokeArc({}, radius_ * 0.97f, radius_ * 0.05f, theme::kSun, 90 - sweep, 90);
}

void Separator::Draw(Painter& painter) const {
  const std::vector<StrokePoint> line{{{0, radius_ * 0.16f}, 5, theme::kGold}, {{0, radius_}, 3, theme::kSun}};
  painter.Stroke(line, 1);
}

void Rim::Draw(Painter& painter) const {
  painter.Glow({}, Vec2(radius_ * 1.18f), theme::kGold.WithAlpha(0.35f));
  painter.FillCircle({}, radius_ + 26, Darker(theme::kPanel, 0.45f));
  painter.StrokeArc({}, radius_ + 24, 5, theme::kGold);
  painter.StrokeArc({}, radius_ + 3, 6, Darker(theme::kGold, 0.35f));
  // The parity of the lights that are on. Without `lively` it stays 0, so the even lights burn
  // steadily.
  const int lit = lively ? static_cast<int>(Time::RealElapsed() * kLightsPerSecond) % 2 : 0;
  const bool allOn = static_cast<int>(Time::RealElapsed() * kCheersPerSecond) % 2 == 0;
  for (int i = 0; i < lights_; ++i) {
    // Half a step of offset puts the top between two lights: with 12 of them, light 0 sits at 105
    // degrees and light 1 at 75.
    const Vec2 at = Direction(90 - 360.0f * static_cast<float>(i) / lights_ + 180.0f / lights_) * (radius_ + 14);
    // `cheering` wins over `lively`. The alternation only closes neatly with an even count, since
    // with an odd one the first and last lights are neighbours of the same parity.
    const bool on = cheering ? allOn : (i % 2) == lit;
    if (on) painter.Glow(at, Vec2(13), theme::kSun.WithAlpha(0.7f));
    painter.FillCircle(at, 5.5f, on ? kWhite : Darker(theme::kSun, 0.45f));
  }
}

void Peg::Draw(Painter& painter) const {
  painter.FillCircle({0, -1.5f}, radius_, Darker(theme::kGold, 0.5f));
  painter.FillCircle({}, radius_, theme::kGold);
  painter.FillCircle({-radius_ * 0.3f, radius_ * 0.3f}, radius_ * 0.38f, theme::kSun);
}

void Pointer::Draw(Painter& painter) const {
  const float w = halfWidth_;
  const std::vector<Vec2> shadow{{-w, 2}, {w, 2}, {0, -length_ - 4}};
  painter.FillPolygon(shadow, Darker(theme::kRed, 0.6f).WithAlpha(0.6f));
  const std::vector<Vec2> blade{{-w, 0}, {w, 0}, {0, -length_}};
  painter.FillPolygon(blade, theme::kRed);
  const std::vector<Vec2> shine{{-w * 0.55f, -2}, {0, -2}, {0, -length_ * 0.85f}};
  painter.FillPolygon(shine, Lighter(theme::kRed, 0.35f));
  // A little wider than the blade's half width, so the cap covers both corners of its flat top.
  painter.FillCircle({}, w * 1.05f, theme::kGold);
  painter.FillCircle({}, w * 0.5f, Darker(theme::kGold, 0.45f));
}

void Hub::Draw(Painter& painter) const {
  painter.Glow({}, Vec2(radius_ * 1.7f), theme::kSun.WithAlpha(0.45f));
  painter.FillCircle({}, radius_, Darker(theme::kGold, 0.4f));
  painter.FillCircle({}, radius_ * 0.86f, theme::kGold);
  // The highlight reaches about 0.8 of the radius from the centre, so it stays inside the gold
  // face at 0.86.
  painter.FillCircle({-radius_ * 0.25f, radius_ * 0.25f}, radius_ * 0.45f, theme::kSun);
}

}  // namespace brawlora::wheel_art
