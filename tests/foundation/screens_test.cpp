/*
 * Drives a popup through opening, fading, closing and touch input, and fits the canvas to a range
 * of screen shapes. FormProbe counts how often it is built and how often its inputs report, and
 * the Screens fixture lays it over a pad whose touches show up in events. Fades advance with
 * engine.RunFor, so a test has to run them out before it checks the result.
 */
#include "foundation/player/variable_system.h"
#include "foundation/ui/fix_resolution_canvas.h"
#include "foundation/ui/form_base.h"
#include "foundation/ui/kit.h"
#include "tests/engine/ui/ui_fixture.h"

namespace brawlora {
namespace {

class FormProbe : public FormBase {
 public:
  int builds = 0;
  int changes = 0;
  Ref<Dropdown> dropdown;
  Ref<Toggle> toggle;
  Ref<Label> txtCoin;

 private:
  void Build() override {
    ++builds;
    // Both inputs report to OnChange, so changes counts them together. Handler names also form the
    // paths that TapOn looks up: OnChange is the dropdown, OnChange:2 its third entry and
    // OnChange:1 the toggle.
    MountPopup(kit::PopupFrame({.title = Key::Setting, .onClose = HANDLER(Close)},
                               {kit::Dropdown({"one", "two", "three"}, HANDLER(OnChange)).Bind(dropdown),
                                kit::Toggle(HANDLER(OnChange, 1)).Bind(toggle), kit::Wallet("coin").Bind(txtCoin)}));
  }
  void OnChange(int = 0) { ++changes; }
};

class Screens : public UiTest {
 protected:
  void OpenAndWait() {
    form.Open();
    engine.RunFor(0.5f);
  }

  void TapOn(const std::string& name) {
    // Inspection gives the point in pixels and Tap takes canvas units, hence the inverse
    // transform. value() throws if no such element is found.
    Tap(canvas.Get<Canvas>()->ToPixels().Inverse() * Inspection::Find("FormProbe/" + name).value().point);
  }

  GameObject& below = Pad("below", {1280, 720}).AttachTo(canvas);
  FormProbe& form = CreateForm<FormProbe>(canvas);
};

TEST_F(Screens, APopupBlocksWhileOpenThenFadesAndLetsTouchesThrough) {
  EXPECT_EQ(form.builds, 0);
  OpenAndWait();
  EXPECT_EQ(Inspection::OpenScreens(), Names{"FormProbe"});
  EXPECT_EQ(Inspection::Problems(), Names());
  Tap({600, 0});
  EXPECT_EQ(events, Names());

  Type(KeyCode::Escape);
  // The form is still fading out, yet the touch already reaches the pad below.
  Tap({0, 0});
  EXPECT_EQ(events, Names{"below"});
  engine.RunFor(0.5f);
  // The frame is fully transparent by now, but the form counts as open until the close completes
  // within the next 0.1 s.
  EXPECT_TRUE(form.isOpened);
  EXPECT_EQ(form.imgFrameBlack->color.a, 0);
  engine.RunFor(0.1f);
  EXPECT_FALSE(form.isOpened || form.IsLive());

  OpenAndWait();
  EXPECT_EQ(form.builds, 1);
  EXPECT_EQ(form.imgFrameBlack->color, Color::Bytes(0, 0, 0, 180));
}

TEST_F(Screens, OpeningCancelsACloseAndACloseCutShortStillCounts) {
  OpenAndWait();
  form.Close();
  // Shorter than the close takes, so the reopening meets it halfway and has to cancel it.
  engine.RunFor(0.3f);
  OpenAndWait();
  EXPECT_TRUE(form.isOpened);
  EXPECT_EQ(Inspection::Find("FormProbe/Close")->reach, Inspection::Reach::Tappable);

  form.Close();
  form.SetActive(false);
  EXPECT_FALSE(form.isOpened);
}

TEST_F(Screens, TheCloseOptionsAreObeyed) {
  OpenAndWait();
  form.SetActive(false);
  form.Close();
  EXPECT_TRUE(form.isOpened) << "closing an inactive screen changes nothing";

  OpenAndWait();
  form.isDelayClose = form.isHideObject = false;
  form.Close();
  EXPECT_FALSE(form.isOpened);
  EXPECT_TRUE(form.IsLive());
}

TEST_F(Screens, KitInputsReportChangesOnly) {
  OpenAndWait();
  // The second round picks the entry that is already chosen, so changes stays at 1.
  for (int time = 0; time < 2; ++time) {
    TapOn("OnChange");
    ASSERT_TRUE(form.dropdown->IsUnfolded());
    TapOn("OnChange:2");
  }
  EXPECT_EQ(form.dropdown->caption->Text(), "three");
  EXPECT_EQ(form.changes, 1);
  TapOn("OnChange:1");
  EXPECT_TRUE(form.toggle->IsOn());
  // The tap brought changes to 2; setting the toggle from code must not add a third.
  form.toggle->SetOn(false);
  EXPECT_EQ(form.changes, 2);

  VariableSystem::Coins = 1234567;
  FormBase::GetCoin(form.txtCoin);
  EXPECT_EQ(form.txtCoin->Text(), "1.234.567");
}

TEST_F(Screens, EveryShapeOfScreenIsClassifiedAndHoldsTheDesignArea) {
  // Each pair is a width over a height of 1000 and the class expected: 1778 is a ratio of 1.778
  // and gives 4, while 1700 and 1900 belong to no class and give -1.
  for (const auto& [width, index] :
       {std::pair(1333, 1), {1500, 2}, {1600, 3}, {1778, 4}, {2000, 5}, {2050, 9}, {3000, 9}, {1700, -1}, {1900, -1}}) {
    engine.SetScreenSize({width, 1000});
    Canvas& fitted = Canvas::Create();
    auto& fix = fitted.Owner().Add<FixResolutionCanvas>();
    fix.indexScreen = -1;
    fix.setWindowAspectRatio();
    EXPECT_EQ(FixResolutionCanvas::current->indexScreen, index) << width;
    EXPECT_TRUE(fitted.Size().x > 1279 && fitted.Size().y > 719) << width;
  }
}

}  // namespace
}  // namespace brawlora
