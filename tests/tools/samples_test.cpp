#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "tools/samples/samples.h"

namespace brawlora::samples {
namespace {

using namespace engine;

/// The sheets that show the widget kit must show it whole: no text cut off or outside its box, no missing glyph or
/// picture, no buttons that overlap or leave the screen.
TEST(Samples, TheKitAndItsScreensHaveNoLayoutProblemsInAnyShape) {
  for (const std::string name : {"kit", "page", "popup"}) {
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2100, 900)}) {
      Engine engine({.screenSize = size});
      for (const Sample& sample : All()) Scene::Register(std::string(sample.name), sample.build);
      Scene::Load(name);
      engine.RunFor(1);
      for (const std::string& problem : Inspection::Problems())
        ADD_FAILURE() << name << " at " << size.x << "x" << size.y << ": " << problem;
    }
  }
}

}  // namespace
}  // namespace brawlora::samples
