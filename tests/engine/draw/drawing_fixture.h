// A small black screen to paint on and probe.
#pragma once

#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/draw/screenshot.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

constexpr Color kPureRed = Color::Hex(0xFF0000);
constexpr Color kPureGreen = Color::Hex(0x00FF00);
constexpr Color kPureBlue = Color::Hex(0x0000FF);

/// The camera shows one pixel for each unit, with the origin at the bottom left corner.
class Drawing : public testing::Test {
 protected:
  static constexpr float kSide = 100;

  Drawing() {
    camera.background = kBlack;
    camera.fieldOfView = 2 * Degrees(std::atan(kSide / 2 / Camera::kDistance));
    camera.Owner().position = Vec2(kSide / 2);
  }

  static GameObject& At(Vec2 position) {
    GameObject& object = GameObject::Create();
    object.position = position;
    return object;
  }

  static Screenshot Paint(std::function<void(Painter&)> painting) {
    GameObject& object = At({});
    object.Add<Shape>(std::move(painting));
    Screenshot shot = Screenshot::Take();
    object.SetActive(false);
    return shot;
  }

  /// How many pixels' worth of red there is.
  static float RedArea(const Screenshot& shot) {
    float sum = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) sum += shot.At({x, y}).r;
    }
    return sum;
  }

  /// Red on the left half, blue on the top right quarter, and nothing on the rest.
  static Picture Flag() {
    return Picture::FromSvg(R"(<svg viewBox="-5 -5 10 10"><rect x="-5" y="-5" width="5" height="10" fill="#FF0000"/>)"
                            R"(<rect y="-5" width="5" height="5" fill="#0000FF"/></svg>)");
  }

  Engine engine{{.screenSize = Vec2(kSide)}};
  Camera& camera = GameObject::Create().Add<Camera>();
};

}  // namespace engine
