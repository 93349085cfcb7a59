#include "engine/ui/image.h"
#include "foundation/ui/kit.h"
#include "menus/tutorials/form_tutorial_upgrade.h"
#include "menus/tutorials/tutorial_look.h"

namespace brawlora {
namespace {

constexpr float kMentorSize = 400;
constexpr float kBubbleWidth = 600;
constexpr float kFrameTextWidth = 380;
/// How large a ring each landmark of the hero screen gets: the two tiles, the unlock and upgrade buttons, the stats
/// and the skills.
constexpr std::array<float, FormTutorialUpgrade::kTargets> kRingSizes{110, 70, 110, 70, 150, 150};
/// The ring sits on the hero button's icon.
constexpr float kHeroButtonRing = 60;
constexpr Vec2 kHeroButtonIcon{8, 0};

}  // namespace

void FormTutorialUpgrade::Build() {
  isDelayClose = false;
  Views pointers;
  for (std::size_t i = 0; i < lstObjTut.size(); ++i)
    pointers.push_back(tutorial::Pointer(kRingSizes[i]).Bind(lstObjTut[i]));
  Mount(Stack({
                  ui::Image().Tint(Color::Bytes(0, 0, 0, 216)).Fill().Bind(imgBlack),
                  Stack(pointers).Fill(),
                  // While the mentor speaks, a tap anywhere goes on.
                  tutorial::MentorSpeaking(HANDLER(_OnClickNext), txtUlvar, kMentorSize, kBubbleWidth).Bind(objUlvar),
                  kit::Card(
                      theme::kPanel,
                      {Row(theme::kGap,
                           {kit::Icon("hand", 40),
                            kit::Text("", theme::kBody.Sized(21).Left()).Bind(txtFrameText).Width(kFrameTextWidth)})},
                      theme::kGap)
                      .Padding(theme::kGap)
                      .Bind(rectFrameText)
                      .Hidden(),
              })
            .Fill()
            .Bind(objLesson));
}

void FormTutorialUpgrade::ShowHeroButtonHint(GameObject& heroButton) {
  if (!objBtnHero) {
    objBtnHero = &tutorial::Pointer(kHeroButtonRing).Pin(Anchor::Left, kHeroButtonIcon).AttachTo(heroButton);
  }
  objBtnHero->SetActive(true);
}

}  // namespace brawlora
