/*
 * Checks the painter by what reaches the pixels: areas of filled shapes, scoped state, pictures,
 * copies, text and image files. Most tests hand a painting to Paint, which shows it for one
 * screenshot and then switches its object off, so that the next painting starts on an empty
 * screen. The tests of rasters and of filled pixels read the statistics that SubmitFrame returns,
 * and those that wait for pictures keep submitting frames until a deadline.
 */
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "engine/core/error.h"
#include "engine/draw/text.h"
#include "engine/services/resources.h"
#include "tests/engine/draw/drawing_fixture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST_F(Drawing, ShapesCoverTheirTrueAreaWithNoGapOrOverlap) {
  // Half-transparent paint shows both a seam and a pixel that is filled twice.
  constexpr Color kPaint = kPureRed.WithAlpha(0.5f);
  const std::vector<StrokePoint> line{{{20, 30}, 10, kPaint}, {{44, 48}, 10, kPaint}, {{68, 66}, 10, kPaint}};
  const std::vector<Vec2> clockwise{{10, 10}, {30, 70}, {90, 10}};
  const std::pair<std::function<void(Painter&)>, float> cases[] = {
      {[&](Painter& p) { p.FillCircle({50, 50}, 30, kPaint); }, kPi * 900},
      {[&](Painter& p) { p.FillPolygon(clockwise, kPaint); }, 2400},
      {[&](Painter& p) { p.FillLimb({30, 30}, {60, 70}, 10, 10, kPaint); }, 1000 + kPi * 100},
      {[&](Painter& p) { p.Stroke(line); }, 600 + kPi * 25},
      {[&](Painter& p) { p.StrokeArc({50, 50}, 30, 6, kPaint); }, 2 * kPi * 30 * 6},
  };
  // Paint of half opacity on black gives 0.5 of red a pixel, hence the doubling. A pixel filled
  // twice would count 0.75, and enough of them would push the sum past the 2 percent allowed.
  for (const auto& [painting, area] : cases) EXPECT_NEAR(RedArea(Paint(painting)) * 2, area, area * 0.02f);

  // The right edge lies at 80.5, through the middle of pixel 80, so smoothing must leave it about
  // half red.
  const float rim = Paint([](Painter& p) { p.FillCircle({50, 50.5f}, 30.5f, kPureRed); }).At({80, 50}).r;
  EXPECT_NEAR(rim, 0.5f, 0.2f);
}

TEST_F(Drawing, ScopeUndoesClipTintAndBlend) {
  const Screenshot shot = Paint([](Painter& painter) {
    painter.FillRect({{0, 0}, {100, 100}}, kPureRed);
    {
      const Painter::Scope scope(painter);
      painter.Clip({{10, 10}, {20, 20}});
      painter.SetBlend(Blend::Additive);
      painter.Tint(Color::Hex(0xFFFF00));
      painter.FillRect({{0, 0}, {100, 100}}, kWhite);
    }
    painter.FillRect({{50, 50}, {60, 60}}, kPureBlue);
  });
  // The yellow tint turns white into FFFF00, and adding that to red leaves red at its limit and
  // brings in green. The clip ends before 20, so row 19 is the last one painted.
  EXPECT_EQ(shot.At({10, 19}).ToHex(), "#FFFF00");
  EXPECT_EQ(shot.At({10, 20}), kPureRed);
  // This shows that all three were undone: the clip would hide the square, additive blending would
  // turn it FF00FF and the tint would remove its blue.
  EXPECT_EQ(shot.At({55, 55}), kPureBlue);
}

TEST_F(Drawing, PicturesStandUprightAndSilhouettesKeepOnlyTheirShape) {
  Screenshot shot = Paint([](Painter& painter) { painter.DrawPicture(Flag(), {{10, 30}, {90, 70}}); });
  // The SVG's y runs down and the screen's runs up, so the blue top right quarter must end at the
  // larger y.
  EXPECT_EQ(shot.At({20, 35}), kPureRed);
  EXPECT_EQ(shot.At({80, 65}), kPureBlue);
  EXPECT_EQ(shot.At({80, 35}), kBlack);

  shot = Paint([](Painter& painter) {
    painter.Silhouette(kPureGreen);
    painter.DrawPicture(Flag(), {{10, 30}, {90, 70}});
  });
  EXPECT_EQ(shot.At({80, 65}), kPureGreen);
  EXPECT_EQ(shot.At({80, 35}), kBlack);

  // An outlined picture asks for its silhouette first, then for its colours at the same size.
  const Picture fresh = Picture::FromSvg(R"(<svg viewBox="0 0 2 1"><rect width="1" height="1" fill="#FF0000"/></svg>)");
  shot = Paint([&](Painter& painter) {
    {
      const Painter::Scope scope(painter);
      painter.Silhouette(kPureGreen);
      painter.DrawPicture(fresh, {{10, 10}, {50, 30}});
    }
    painter.DrawPicture(fresh, {{10, 60}, {50, 80}});
  });
  EXPECT_EQ(shot.At({20, 20}), kPureGreen);
  EXPECT_EQ(shot.At({40, 20}), kBlack);
  EXPECT_EQ(shot.At({20, 70}), kPureRed);
  EXPECT_EQ(shot.At({40, 70}), kBlack);
}

TEST_F(Drawing, CopiesLookAsIfEachWereDrawnApart) {
  // Apart from one another, so that each copy can be told by its area.
  const std::vector<Vec2> shifts{{0, 0}, {50, 0}, {0, 55}, {50, 55}};
  const auto figure = [](Painter& painter) {
    painter.FillLimb({15, 15}, {25, 20}, 4, 2, kPureRed.WithAlpha(0.5f));
    painter.DrawPicture(Flag(), {{30, 10}, {40, 20}});
    painter.Stroke(std::vector<StrokePoint>{{{10, 30}, 3, kPureBlue}, {{25, 33}, 3, kPureBlue}});
  };
  const Screenshot one = Paint(figure);
  const Screenshot copied = Paint([&](Painter& painter) { painter.DrawCopies(shifts, figure); });
  const Screenshot apart = Paint([&](Painter& painter) {
    for (const Vec2 shift : shifts) {
      const Painter::Scope scope(painter);
      painter.Shift(shift);
      figure(painter);
    }
  });
  float difference = 0;
  for (int y = 0; y < apart.Height(); ++y) {
    for (int x = 0; x < apart.Width(); ++x) {
      const Color a = copied.At({x, y});
      const Color b = apart.At({x, y});
      difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
  }
  EXPECT_LT(difference, 1.0f);
  // Catches copies that are missing from both drawings, which the comparison above cannot see.
  EXPECT_NEAR(RedArea(copied), 4 * RedArea(one), 1.0f);
}

TEST_F(Drawing, CrispPicturesFitThePixelsAndTurnedOnesHaveNoDarkFringe) {
  Screenshot shot = Paint([](Painter& painter) {
    painter.SetCrisp(true);
    painter.DrawPicture(Flag(), {{10.3f, 10.3f}, {52.3f, 52.3f}});
  });
  // The rectangle snaps to 10 to 52, which puts the border between red and blue at 31. At 31.3,
  // unsnapped, pixel 31 would be a mixture.
  EXPECT_EQ(shot.At({30, 40}), kPureRed);
  EXPECT_EQ(shot.At({31, 40}), kPureBlue);

  camera.background = kPureRed;
  shot = Paint([](Painter& painter) {
    painter.Transform(Affine::Of({50, 50}, 20));
    painter.DrawPicture(Picture::SoftDot(), {{-40, -40}, {40, 40}}, kWhite, 0.2f);
  });
  // White over red leaves the red channel full, so the sum stays at 100 * 100; a dark fringe along
  // the turned edges would lower it.
  EXPECT_NEAR(RedArea(shot), kSide * kSide, 10);
}

TEST_F(Drawing, NineSliceKeepsItsCornersAtTheirSize) {
  const Screenshot shot = Paint([](Painter& painter) {
    painter.DrawNineSlice(
        Picture::FromSvg(R"(<svg viewBox="0 0 30 30"><rect width="6" height="6" fill="#FF0000"/></svg>)"),
        {{0, 0}, {100, 60}}, 10);
  });
  EXPECT_EQ(shot.At({2, 57}), kPureRed);
  // 6 by 6, as in the picture: the corner is not stretched with the 100 by 60 rectangle.
  EXPECT_NEAR(RedArea(shot), 36, 3);
}

TEST_F(Drawing, TextHasItsOutlineRoundItAndItsDropBelow) {
  const TextLayout text("<color=#FF0000>I</color>", {.size = 60, .outline = 5, .drop = 10, .outlineColor = kPureBlue});
  // The position is the text's top left corner, so this puts its middle at (50, 50).
  const Screenshot shot = Paint([&](Painter& p) { p.DrawText(text, Vec2(50) + text.Size() * Vec2(-0.5f, 0.5f)); });
  // A capital of this size reaches 22 to either side of the middle.
  EXPECT_EQ(shot.At({50, 70}), kPureRed);
  // The letter ends at 72 and its outline at 77. Below, the letter ends at 28 and its outline at
  // 23, so blue at 16 can only come from the drop of 10, which reaches 13.
  EXPECT_EQ(shot.At({50, 74}), kPureBlue);
  EXPECT_EQ(shot.At({50, 79}), kBlack);
  EXPECT_EQ(shot.At({50, 16}), kPureBlue);
}

TEST_F(Drawing, PictureFilesTakeTheirPaletteOrSayWhatIsWrong) {
  const TempFolder folder;
  folder.Write("art/tile.svg",
               R"svg(<svg width="4" height="2"><rect width="4" height="2" fill="var(--main)"/></svg>)svg");
  folder.Write("art/broken.svg", "not a picture");
  Resources::Overlay(folder.Path());

  const Screenshot shot = Paint([](Painter& painter) {
    painter.DrawPicture(Picture("tile", {{"main", kPureRed}}), {{0, 0}, {40, 20}});
    painter.DrawPicture(Picture("tile", {{"main", kPureGreen}}), {{0, 50}, {40, 70}});
    // Covers the whole screen and comes last, so the probes below also show that a missing picture
    // draws nothing.
    painter.DrawPicture(Picture("absent"), {{0, 0}, {100, 100}});
  });
  EXPECT_EQ(shot.At({20, 10}), kPureRed);
  EXPECT_EQ(shot.At({20, 60}), kPureGreen);
  EXPECT_TRUE(Picture("absent").IsMissing());
  // The file uses var(--main), and no palette gives it a value here.
  EXPECT_THROW(Picture("tile").Size(), InputError);
  EXPECT_THROW(Picture("broken").Size(), InputError);
}

TEST_F(Drawing, SavedScreenshotDecodesAgainButDamagedOrHugeFilesDoNot) {
  const TempFolder folder;
  Resources::Overlay(folder.Path());
  Paint([](Painter& painter) { painter.FillRect({{0, 0}, {100, 50}}, kPureGreen); }).Save(folder.Path() / "shot.png");
  const std::string png = Resources::Read("shot.png");

  const Picture picture = Picture::Decode(png).value();
  const Screenshot shot = Paint([&](Painter& painter) { painter.DrawPicture(picture, {{0, 0}, {20, 20}}); });
  EXPECT_EQ(shot.At({10, 5}), kPureGreen);
  EXPECT_EQ(shot.At({10, 15}), kBlack);

  for (const std::string& bytes : {std::string(), png.substr(0, 60), std::string("<svg width='9' height='9'/>")}) {
    EXPECT_FALSE(Picture::Decode(bytes));
  }
  // The file is small, but its width of 5000 is more than Decode accepts.
  engine.SetScreenSize({5000, 2});
  Screenshot::Take().Save(folder.Path() / "huge.png");
  EXPECT_FALSE(Picture::Decode(Resources::Read("huge.png")));
  EXPECT_THROW(shot.Save(folder.Path() / "absent/shot.png"), InputError);
}

TEST_F(Drawing, GrowingPictureReusesRastersAndMemoryStaysBounded) {
  Sprite& sprite = At({50, 50}).Add<Sprite>(Flag());
  for (int frame = 0; frame < 100; ++frame) {
    sprite.size = Vec2(40 + float(frame) * 0.4f);
    SubmitFrame();
  }
  // The size passes through 100 values from 40 to 79.6, so one raster must serve many sizes.
  EXPECT_LE(SubmitFrame().rastersMade, 4);

  sprite.size = Vec2(125);
  for (int i = 0; i < 800; ++i) {
    sprite.picture = Picture::FromSvg("<svg viewBox='0 0 1 1' id='" + std::to_string(i) + "'/>");
    SubmitFrame();
  }
  // 800 rasters of 125 by 125 at four bytes a pixel would take 50 million bytes; the bound is
  // about 36.7 million, so older ones must have been dropped.
  EXPECT_LT(SubmitFrame().rasterBytes, 35U << 20);
}

TEST_F(Drawing, ALiveFrameMakesNewPicturesOnlyWithinItsBudgetAndTheRestFollowSoon) {
  constexpr int kPictures = 64;
  constexpr int kColumns = 8;
  constexpr float kPitch = 12;
  // Enough shapes that reading one picture takes a while, as a fighter's pieces do.
  std::string shapes;
  for (int i = 0; i < 300; ++i) shapes += fmt::format("<circle cx='{}' cy='{}' r='3' fill='#FF0000'/>", i % 50, i / 6);
  const int before = SubmitFrame().rastersMade;
  for (int i = 0; i < kPictures; ++i) {
    const Vec2 place(5 + float(i % kColumns) * kPitch, 5 + float(i / kColumns) * kPitch);
    const std::string svg = fmt::format("<svg viewBox='0 0 50 50' id='{}'>{}</svg>", i, shapes);
    At(place).Add<Sprite>(Picture::FromSvg(svg)).size = Vec2(10);
  }
  // The counter runs on from frame to frame, so the earlier count is taken off.
  EXPECT_LT(SubmitFrame().rastersMade - before, kPictures);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int made = 0;
  // Pictures keep arriving as frames are submitted. The deadline turns a picture that does not
  // come into a failed check instead of an endless wait.
  while ((made = SubmitFrame().rastersMade - before) < kPictures && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(made, kPictures);
}

TEST_F(Drawing, APictureWithClearStretchesIsFilledOnlyWhereItShowsAndLooksTheSame) {
  const auto picture = [](std::string_view under) {
    return Picture::FromSvg(fmt::format(R"(<svg viewBox="0 0 100 100">{}<rect x="4" y="6" width="10" height="12" )"
                                        R"(fill="#FF0000"/><circle cx="80" cy="75" r="9" fill="#00FF00"/></svg>)",
                                        under));
  };
  const Picture sparse = picture("");
  // Black so faint that it changes no pixel here, but leaves no texel clear: this one is drawn whole.
  const Picture whole = picture(R"(<rect width="100" height="100" fill="#000000" fill-opacity="0.004"/>)");
  const auto drawn = [](const Picture& art, float degrees, float scale) {
    // Holds the picture by reference, so it must outlive each frame that runs this painting.
    return [&art, degrees, scale](Painter& painter) {
      painter.Transform(Affine::Of({50, 50}, degrees, Vec2(scale)));
      painter.DrawPicture(art, Rect::Around({}, {96, 96}));
    };
  };
  for (const auto& [degrees, scale] : {std::pair{0.0f, 1.0f}, {30.0f, 0.8f}, {-90.0f, 1.3f}}) {
    const Screenshot parts = Paint(drawn(sparse, degrees, scale));
    const Screenshot reference = Paint(drawn(whole, degrees, scale));
    int differing = 0;
    for (int y = 0; y < parts.Height(); ++y) {
      for (int x = 0; x < parts.Width(); ++x) {
        const Color a = parts.At({x, y}), b = reference.At({x, y});
        const float most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        ASSERT_LE(most, 3.0f / 255) << x << "," << y << " turned " << degrees;
        differing += most > 0;
      }
    }
    EXPECT_LT(differing, 50) << degrees;
  }

  // The frame fills the two shapes and their surroundings, not the whole square.
  At({}).Add<Shape>(drawn(sparse, 0, 1));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  FrameStatistics frame;
  // A picture drawn whole is two triangles, so more than two mean that its parts are in use.
  while ((frame = SubmitFrame(true)).triangles <= 2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GT(frame.triangles, 2);
  EXPECT_LT(frame.pixelsFilled, 96 * 96 / 2);
}

}  // namespace
}  // namespace engine
