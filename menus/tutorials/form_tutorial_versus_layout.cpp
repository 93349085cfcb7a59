#include "engine/ui/image.h"
#include "foundation/ui/kit.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "menus/tutorials/read_xml.h"

namespace brawlora {
namespace {

constexpr char kResource[] = "Tutorial/TutorialVersus.xml";
constexpr int kSteps = FormTutorialVersus::kLastStep;
constexpr float kHintWidth = 460;
/// Above the name of the side that picks, clear of the hint and the page's title.
constexpr Vec2 kWhoSelectsInset{150, 92};
/// Light enough that what a step points at still reads beneath it.
constexpr int kBlackDim = 110;

/// Whose pick it is, over the side of the screen that picks.
View WhoSelects(const Caption& caption, Anchor side) {
  return kit::Pill(caption, theme::kViolet).Pin(side, kWhoSelectsInset);
}

}  // namespace

void FormTutorialVersus::Build() {
  isDelayClose = false;
  const ReadXML steps(kResource);
  lstTutVersus.assign(kSteps, {});
  // In the top right corner, clear of the titles, which stand on the left.
  Views hints;
  for (int index = 0; index < kSteps; ++index) {
    TutorialVersus& entry = lstTutVersus[static_cast<std::size_t>(index)];
    entry.id = index;
    const XmlElement* node = steps.getDataByValue("id", std::to_string(index + 1));
    hints.push_back(
        kit::Card(
            theme::kPanel,
            {Row(theme::kGap,
                 {kit::Icon("hand", 40),
                  kit::Text(node ? StepText(*node) : std::string(), theme::kBody.Sized(21).Left()).Width(kHintWidth)})},
            theme::kGap)
            .Padding(theme::kGap)
            .Pin(Anchor::TopRight, Vec2(theme::kMargin))
            .Bind(entry.objShow)
            .Hidden());
  }
  Mount(Stack({ui::Image().Tint(Color::Bytes(0, 0, 0, 0)).Fill().Bind(imgRaycast)}).Fill());
  // What the lesson shows lies over the versus screens at every step, though the lesson itself lies under them where
  // its catcher must leave their touches alone; none of it takes a touch.
  objOver_ = Stack({
                       ui::Image().Tint(Color::Bytes(0, 0, 0, kBlackDim)).Fill().Bind(objBlack).Hidden(),
                       WhoSelects(Caption{"tutorial.yourPick"}, Anchor::TopLeft).Bind(objTxtWhoSelect1),
                       WhoSelects(Caption{"tutorial.rivalPick"}, Anchor::TopRight).Bind(objTxtWhoSelect2).Hidden(),
                       Stack(hints).Fill(),
                   })
                 .Fill()
                 .AttachTo(Owner());
  imgRaycast->SetRaycastTarget(true);
}

}  // namespace brawlora
