/*
 * Drives buttons, a joystick, text input, scrolling lists and animated screens with simulated
 * fingers, pointer moves and keys. Controls attached to the canvas add names to the events list as
 * they react, so the tests compare the order of presses, releases and clicks. Points are in canvas
 * units with the origin in the middle, and y grows upward. Inspection is asked which controls a
 * finger could reach, and its answer is checked with a real tap.
 */
#include "engine/time/time.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using Inspection::Reach;

class Controls : public UiTest {
 protected:
  Button& Watched(View view) {
    // The handlers record the stages of a press; the click itself arrives under the name given to
    // Pad.
    Button& button = *view.AttachTo(canvas).Get<Button>();
    button.pressed.Connect(button, [this] { events.push_back("down"); });
    button.held.Connect(button, [this] { events.push_back("held"); });
    button.released.Connect(button, [this] { events.push_back("up"); });
    return button;
  }

  ScrollView& List() {
    const Views rows = Repeat(20, [this](int i) { return Pad(HandlerName("row", i)); });
    return *ui::Scroll(kVertical, Column(0, rows)).Size(200, 300).AttachTo(canvas).Get<ScrollView>();
  }
};

TEST_F(Controls, TwoFingersWorkAtOnceAndEachControlKeepsItsOwn) {
  Ref<Joystick> stick;
  View().Size(300).Offset({-400, 0}).With<Joystick>(100.0f).Bind(stick).AttachTo(canvas);
  Watched(Pad("hit"));

  Finger(1, Phase::Began, {-400, 0});
  Finger(2, Phase::Began, {0, 0});
  Finger(1, Phase::Moved, {0, 0});
  // The finger has gone 400 units to the right, far past the stick's 100, so the axis stops at 1.
  // It is over the button by now but still belongs to the stick.
  EXPECT_NEAR(stick->Horizontal(), 1, 1e-3);
  EXPECT_NEAR(stick->Angle(), 90, 0.1);
  Finger(2, Phase::Ended, {0, 0});
  EXPECT_EQ(events, (Names{"down", "held", "up", "hit"}));

  // Another finger on the stick must neither take it over nor end the first finger's hold.
  Tap({-450, 0});
  EXPECT_GT(stick->Horizontal(), 0.9f);
  EXPECT_FALSE(stick->touchEnded);
  Finger(1, Phase::Ended, {0, 0});
  EXPECT_EQ(stick->Axes(), Vec2(0));
  EXPECT_TRUE(stick->touchEnded);
  // Lifting the stick's finger over the button must not click it.
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(Controls, AButtonGrowsUnderTheMousePointerButNotUnderACoverOrAFinger) {
  Button& button = Watched(Pad("hit"));
  // Pointer reports are in pixels, so canvas units are converted first.
  const auto point = [this](Vec2 at) { return canvas.Get<Canvas>()->ToPixels() * at; };
  const auto rest = [&](std::optional<Vec2> at) {
    Input::ReportPointer(at ? std::optional(point(*at)) : std::nullopt);
    engine.Tick();
  };
  rest(Vec2(0));
  EXPECT_TRUE(button.IsHovered());
  EXPECT_GT(button.DrawnScale(), 1);
  rest(Vec2(300, 0));
  EXPECT_FALSE(button.IsHovered());
  rest(Vec2(0));
  Finger(0, Phase::Began, {});
  // The pointer still rests on the button, but the scale must drop below 1, not stay enlarged.
  EXPECT_LT(button.DrawnScale(), 1) << "a press shows over a hover";
  Finger(0, Phase::Ended, {});
  rest(std::nullopt);
  EXPECT_FALSE(button.IsHovered()) << "the pointer left the window";

  button.interactable = false;
  rest(Vec2(0));
  EXPECT_FALSE(button.IsHovered());
  button.interactable = true;
  View().Fill().BlockTouches().AttachTo(canvas);
  rest(Vec2(1, 0));
  EXPECT_FALSE(button.IsHovered()) << "under a cover";
}

TEST_F(Controls, APressThatIsCutShortIsReleasedOnceWithoutAClick) {
  Button& button = Watched(Pad("hit"));
  const Callback interruptions[] = {
      [&] { button.SetActive(false); },
      [&] { button.interactable = false; },
      [&] { Input::ReleaseAll(); },
      [&] { Finger(0, Phase::Ended, {300, 0}); },
      [&] { View().Fill().BlockTouches().AttachTo(canvas); },
  };
  for (const Callback& interrupt : interruptions) {
    // Undoes the first two interruptions before the next press.
    button.SetActive(button.interactable = true);
    events.clear();
    Finger(0, Phase::Began, {});
    interrupt();
    // After some interruptions this ends a touch that is already over, which must not add a second
    // release.
    Finger(0, Phase::Ended, {});
    EXPECT_EQ(events, (Names{"down", "up"})) << &interrupt - interruptions;
  }
}

TEST_F(Controls, GroupsAndShapesDecideWhatATouchReaches) {
  Pad("below", {300, 300}).AttachTo(canvas);
  Ref<CanvasGroup> group;
  Ref<Button> above;
  Stack({Pad("above").Bind(above)}).With<CanvasGroup>().Bind(group).AttachTo(canvas);
  above->roundHitArea = true;
  Tap({0, 45});
  // About 63.6 from the middle: within the square of the pad but outside its circle of radius 50,
  // so the larger pad below is hit.
  Tap({45, 45});
  group->interactable = false;
  // A group that is not interactive still stops the touch, so this tap reaches nothing; the next
  // one passes through to the pad below.
  Tap({});
  group->blocksRaycasts = false;
  Tap({});
  EXPECT_EQ(events, (Names{"above", "below", "below"}));
}

TEST_F(Controls, AKeyPressesOnlyWhatAFingerCouldAndNothingWhileTyping) {
  Ref<TextInput> input;
  Watched(Pad("hit").Shortcut(KeyCode::J));
  View().Size(100).Offset({300, 0}).With<TextInput>().Bind(input).AttachTo(canvas);
  Tap({300, 0});
  // The text input has the focus, so the key is typing and not a shortcut. The tap beside it then
  // takes the focus away.
  Type(KeyCode::J);
  Tap({-300, 0});
  Type(KeyCode::J);
  View().Fill().BlockTouches().AttachTo(canvas);
  Type(KeyCode::J);
  EXPECT_EQ(events, (Names{"down", "hit", "up"}));
}

TEST_F(Controls, TypedTextIsValidatedLimitedAndErasedByCharacter) {
  auto& input = View().Size(100).AttachTo(canvas).Add<TextInput>();
  input.characterLimit = 3;
  Tap({});
  Input::ReportText("aệ日x");
  engine.Tick();
  Type(KeyCode::Backspace);
  // The limit of 3 cuts off the x, and one Backspace removes the whole last character, however
  // many bytes it has.
  EXPECT_EQ(input.Text(), "aệ");

  input.characterLimit = 8;
  input.validation = TextInput::Validation::EmailAddress;
  input.SetText("a <b>..é@@c_d-e");
  // Spaces, brackets, the accented letter, a second dot in a row and a second @ are dropped; the
  // limit of 8 then cuts off the final e.
  EXPECT_EQ(input.Text(), "ab.@c_d-");
}

TEST_F(Controls, ADragTakesTheClickThenCoastsAndSpringsBackEvenWhenPaused) {
  ScrollView& list = List();
  Time::SetScale(0);
  // The window reaches from y = 150 down to -150 with rows 100 high, so y = 100 lies on row 0.
  Tap({0, 100});
  Finger(0, Phase::Began, {0, 0});
  for (const float y : {15.0f, 30.0f, 45.0f}) Finger(0, Phase::Moved, {0, y});
  Finger(0, Phase::Ended, {0, 45});
  engine.RunFor(3);
  EXPECT_EQ(events, Names{"row:0"});
  // The finger moved 45 units; the rest of the way is coasting, which must go on although game
  // time stands still.
  EXPECT_GT(list.Offset(), 150);
  EXPECT_EQ(list.velocity, 0);

  // 20 rows of 100 less a window of 300 make 1700 the furthest resting offset; the drag pulls
  // beyond it and the list springs back.
  list.ScrollTo(1e6);
  Finger(0, Phase::Began, {0, 0});
  Finger(0, Phase::Moved, {0, 100});
  EXPECT_GT(list.Offset(), 1700);
  Finger(0, Phase::Ended, {0, 100});
  engine.RunFor(2);
  EXPECT_EQ(list.Offset(), 1700);
}

TEST_F(Controls, AScreenComesAndGoesWhileTheGameIsPaused) {
  auto& screen = Pad("screen").AttachTo(canvas);
  screen.position = {20, 0};
  auto& animator = screen.Add<ShowHideAnimator>(ShowHideAnimator::Style::FromLeft);
  screen.SetActive(false);
  Time::SetScale(0);
  animator.Show();
  engine.Tick();
  EXPECT_TRUE(screen.IsActiveInScene());
  EXPECT_LT(screen.position.x, 0);
  EXPECT_LT(screen.opacity, 1);
  engine.RunFor(0.5f);
  EXPECT_LT(Distance(screen.position, {20, 0}), 1e-3);
  EXPECT_EQ(screen.opacity, 1);

  animator.Hide();
  // Stops halfway, then changes direction twice at once: the last call must win, and a position in
  // mid-flight must not be taken for the resting one.
  engine.RunFor(0.1f);
  animator.Show();
  animator.Hide();
  engine.RunFor(0.5f);
  EXPECT_FALSE(screen.IsActiveSelf());
  EXPECT_LT(Distance(screen.position, {20, 0}), 1e-3) << "it is at rest for its next entrance";
  EXPECT_EQ(screen.opacity, 1);
}

TEST_F(Controls, InspectionFindsAPointThatReallyHitsOrSaysWhyNot) {
  List();
  Pad("far").Offset({900, 0}).AttachTo(canvas);
  Pad("hidden").Hidden().AttachTo(canvas);
  EXPECT_EQ(Inspection::Find("far")->reach, Reach::OffScreen);
  EXPECT_EQ(Inspection::Find("hidden")->reach, Reach::Hidden);
  EXPECT_EQ(Inspection::Find("row:15")->reach, Reach::ScrolledAway);

  const auto row = Inspection::ScrollIntoView(*Inspection::Find("row:15")->control);
  // The found point is in pixels while Tap takes canvas units, hence the inverse.
  Tap(canvas.Get<Canvas>()->ToPixels().Inverse() * row.point);
  EXPECT_EQ(events, Names{"row:15"});

  View().Fill().BlockTouches().AttachTo(canvas);
  EXPECT_EQ(Inspection::Find("row:15")->reach, Reach::Covered);
  // Row 0 is scrolled out of the window by now, yet the cover is the reason given.
  EXPECT_EQ(Inspection::Find("row:0")->reach, Reach::Covered);
}

TEST_F(Controls, ALazyListHoldsOnlyTheCellsNearItsWindow) {
  Ref<LazyList> list;
  ui::LazyScroll(kVertical, {100, 100}, 0, 3).Size(300).Bind(list).AttachTo(canvas);
  list->SetItems(30000, [this](int i) { return Pad(HandlerName("cell", i)); });
  // With three columns, 15001 % 3 = 1 puts the cell in the middle one, so once centred it lies
  // under a tap at the origin.
  list->CenterOn(15001);
  Tap({});
  EXPECT_EQ(events, Names{"cell:15001"});
  // A window of 300 shows at most four rows of three cells at once; the bound leaves room for a
  // few more.
  EXPECT_LT(list->Owner().Children().size(), 20u);
}

}  // namespace
}  // namespace engine
