#include "engine/ui/image.h"
#include "foundation/ui/kit.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "menus/tutorials/read_xml.h"

namespace brawlora {
namespace {

constexpr char kResource[] = "Tutorial/TutorialVersus.xml";
constexpr int kSteps = FormTutorialVersus::kLastStep;
constexpr float kHintWidth = 460;
constexpr int kBlackDim = 150;

/// Whose pick it is, over the side of the screen that picks.
View WhoSelects(const Caption& caption, Anchor side) {
  return kit::Pill(caption, theme::kViolet).Pin(side, {theme::kMargin, 120});
}

}  // namespace

void FormTutorialVersus::Build() {
  isDelayClose = false;
  const ReadXML steps(kResource);
  lstTutVersus.assign(kSteps, {});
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
            .Pin(Anchor::Top, {0, theme::kMargin})
            .Bind(entry.objShow)
            .Hidden());
  }
  Mount(Stack({
                  ui::Image().Tint(Color::Bytes(0, 0, 0, 0)).Fill().Bind(imgRaycast),
                  ui::Image().Tint(Color::Bytes(0, 0, 0, kBlackDim)).Fill().Bind(objBlack).Hidden(),
                  WhoSelects(Caption{"tutorial.yourPick"}, Anchor::TopLeft).Bind(objTxtWhoSelect1),
                  WhoSelects(Caption{"tutorial.rivalPick"}, Anchor::TopRight).Bind(objTxtWhoSelect2).Hidden(),
                  Stack(hints).Fill(),
              })
            .Fill());
  imgRaycast->SetRaycastTarget(true);
}

}  // namespace brawlora
