/*
 * Checks where the layout puts things and what is drawn, in canvas units from the centre with y
 * upward. The tests build small trees of views, look them up by name and compare their centres and
 * sizes with figures worked out by hand. Fills and clipping are judged by the colour of single
 * points in a screenshot, and mistakes in a layout by the list of texts that Inspection::Problems
 * returns.
 */
#include "engine/draw/screenshot.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using Layout = UiTest;

TEST_F(Layout, RowsShareTheirRoomAndCloseUpAroundChildrenThatGo) {
  Row(10, {View("a").Size(100, 40), View("b").Grow().Height(20), View("c").Grow(3).FillHeight()})
      .Size(540, 100)
      .Padding(10)
      .AlignItems(Align::Start)
      .AttachTo(canvas);
  EXPECT_EQ(Named("a").WorldCenter(), Vec2(-210, 20));
  // Inside the padding 520 units remain; less 100 for a and two gaps of 10 that leaves 400, shared
  // 1 to 3 as 100 and 300.
  EXPECT_EQ(Named("b").Size(), Vec2(100, 20));
  EXPECT_EQ(Named("c").Size(), Vec2(300, 80));

  Named("b").SetActive(false);
  // An inactive child gives up its gap as well as its width: 520 - 100 - 10 = 410.
  EXPECT_EQ(Named("c").Size().x, 410);
  // Moved to the end, a stands against the right padding: 260 - 50 = 210.
  Named("a").Owner().SetSiblingIndex(2);
  EXPECT_EQ(Named("a").WorldCenter().x, 210);
  Named("a").Owner().Destroy();
  EXPECT_EQ(Named("c").Size().x, 520);
}

TEST_F(Layout, AShortLastRowOfAGridKeepsLeftOrGoesWhereItIsTold) {
  // Three columns of 100 with gaps of 10: the grid is 320 wide, its cells' middles at -110, 0 and 110.
  const auto grid = [this](const std::string& name, Align along) {
    Grid(3, {100, 50}, {10, 10}, Repeat(5, [&](int i) { return View(name + std::to_string(i)); }))
        .Justify(along)
        .AttachTo(canvas);
  };
  // The first entry spells out its types because the element type of the braced list is deduced
  // from it alone.
  for (const auto& [name, along, lastRow] : {std::tuple(std::string("start"), Align::Start, std::pair(-110, 0)),
                                             {"center", Align::Center, {-55, 55}},
                                             {"end", Align::End, {0, 110}}}) {
    SCOPED_TRACE(name);
    grid(name, along);
    EXPECT_EQ(Named(name + "0").WorldCenter(), Vec2(-110, 30));
    EXPECT_EQ(Named(name + "2").WorldCenter(), Vec2(110, 30));
    // Two cells and a gap are 210 wide. Centred, their middles lie at -55 and 55; at the end,
    // under the last two columns.
    EXPECT_EQ(Named(name + "3").WorldCenter(), Vec2(lastRow.first, -30));
    EXPECT_EQ(Named(name + "4").WorldCenter(), Vec2(lastRow.second, -30));
  }

  // A lone card, once the others have gone, stands in the middle of a centred grid's row.
  grid("lone", Align::Center);
  for (const int gone : {1, 2, 3, 4}) Named("lone" + std::to_string(gone)).Owner().SetActive(false);
  EXPECT_EQ(Named("lone0").WorldCenter(), Vec2(0, 0));
}

TEST_F(Layout, TheDesignAreaFitsEveryShapeAndPinsFollowTheEdges) {
  View("corner").Size(100).Pin(Anchor::BottomRight, {20, 10}).AttachTo(canvas);
  canvas.Get<Canvas>()->SetMatch(0);
  for (const auto& [screen, size] : {std::pair(Vec2(640, 480), Vec2(1280, 960)), {Vec2(3360, 1440), Vec2(1680, 720)}}) {
    engine.SetScreenSize(screen);
    // Half the pad plus the inset: 50 + 20 = 70 from the right edge and 50 + 10 = 60 from the
    // bottom. The canvas grows beyond 1280 by 720 in one direction, so neither side of that area
    // is cut.
    EXPECT_EQ(Named("corner").WorldCenter(), Vec2(size.x / 2 - 70, 60 - size.y / 2));
  }
}

TEST_F(Layout, TextWrapsOrShrinksBeforeItIsAProblem) {
  Ref<Label> line, paragraph;
  const std::string text = "several words that need some room";
  Column(0, {Row(0, {View().Size(100, 10), ui::Text(text, {.size = 24}).Bind(line)}),
             ui::Text(text, {.size = 24, .wrap = true}).Bind(paragraph)})
      .Width(360)
      .AttachTo(canvas);
  EXPECT_EQ(Inspection::Problems(), Names());
  // The row is 360 wide and 100 are taken, so the line has to shrink into 260.
  EXPECT_LE(line->TextRect().Size().x, 261);
  // The paragraph may wrap instead, and grows in height.
  EXPECT_NEAR(paragraph->TextRect().Size().y, 60, 1);

  line->SetText(text + text);
  // Twice the text in the same room is more than shrinking can make up for.
  EXPECT_EQ(Inspection::Problems(), Names{"text \"" + text + text + "\" does not fit its box"});
}

TEST_F(Layout, FillsAndClipsShowOnlyTheirPart) {
  Ref<Image> dial;
  Stack({ui::Image().Size(400).Tint(Color::Hex(0xFF0000)).Bind(dial)}).Size(200).Clip().AttachTo(canvas);
  dial->fillKind = Image::FillKind::Clockwise;
  dial->FillTo(0.3f, 0.1f);
  // Outlasts the 0.1 seconds of FillTo, so the picture shows the final amount.
  engine.RunFor(0.2f);
  const Screenshot shot = Screenshot::Take();
  const auto isRed = [&](Vec2 point) { return shot.At(canvas.Get<Canvas>()->ToPixels() * point).r > 0.9f; };
  EXPECT_TRUE(isRed({50, 50}));
  // 0.3 of a turn is 108 degrees clockwise from the top. This point lies at about 99 and is
  // filled; the next one, at 135, is not.
  EXPECT_TRUE(isRed({90, -15}));
  EXPECT_FALSE(isRed({50, -50}));
  EXPECT_FALSE(isRed({-50, 50}));
  // Within the image and its filled part, but past the clip's edge at x = 100.
  EXPECT_FALSE(isRed({150, 50}));
}

TEST_F(Layout, EachFillShowsItsShareFromItsOwnSide) {
  using enum Image::FillKind;
  // A quarter of a square 200 units wide: what must show, and a point beside it that must not.
  const std::tuple<Image::FillKind, Vec2, Vec2> fills[] = {
      {FromLeft, {-80, 0}, {-20, 0}}, {FromRight, {80, 0}, {20, 0}},    {FromBottom, {0, -80}, {0, -20}},
      {FromTop, {0, 80}, {0, 20}},    {Clockwise, {50, 50}, {50, -50}}, {CounterClockwise, {-50, 50}, {-50, -50}},
  };
  Ref<Image> bar;
  ui::Image().Size(200).Tint(Color::Hex(0xFF0000)).Bind(bar).AttachTo(canvas);
  // For the straight kinds a quarter is a strip 50 wide along one side, so a point 20 from the
  // edge shows and one 80 away does not. For the turning kinds it is the quadrant beside the top.
  bar->fill = 0.25f;
  for (const auto& [kind, shown, hidden] : fills) {
    bar->fillKind = kind;
    const Screenshot shot = Screenshot::Take();
    const auto isRed = [&](Vec2 point) { return shot.At(canvas.Get<Canvas>()->ToPixels() * point).r > 0.9f; };
    EXPECT_TRUE(isRed(shown)) << static_cast<int>(kind);
    EXPECT_FALSE(isRed(hidden)) << static_cast<int>(kind);
  }
}

TEST_F(Layout, InspectionNamesEachKindOfProblem) {
  // Written in small letters but found in "NOT FOUND" below, so the case of letters does not
  // matter.
  Inspection::ForbidText("not found");
  // Each problem has its own cause here: the pads a and b are 100 wide but only 60 apart, and edge
  // is pinned 30 units beyond the left side.
  Stack({Pad("a"), Pad("b").Offset({60, 0}), Pad("edge").Pin(Anchor::Left, {-30, 0}), ui::Text("NOT FOUND", {}),
         ui::Text("ก", {}), ui::Image(Picture("icons/nothing")).Size(10), ui::Text("outside", {}).Offset({640, 0})})
      .Fill()
      .With<Screen>("S")
      .AttachTo(canvas);
  // The whole list is compared, so a problem too many or a change of order fails as well.
  EXPECT_EQ(Inspection::Problems(),
            (Names{"S/a overlaps S/b", "S/edge leaves the screen", "S: text \"NOT FOUND\" is forbidden",
                   "S: text \"ก\" has a missing glyph", "S: picture \"icons/nothing\" is missing",
                   "S: text \"outside\" is cut off"}));
}

}  // namespace
}  // namespace engine
