/*
 * Builds the popup for missing coins or missing souls from one frame: a mentor beside a hint, a
 * row of ways to get more, and OK. The choice of lacks_ changes the title, the icon, the hint and
 * the set of ways, and it is fixed when the popup is constructed.
 */
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "menus/popups/popup_no_coin.h"

namespace brawlora {
namespace {

constexpr float kMentor = 150;
// Wide enough for three ways in a row, with the OK beneath them.
constexpr float kWidth = 820;
// Three ways take 720 of the 820 in width, which leaves 100 for the gaps and the frame's padding;
// a wider button or a fourth way needs a larger kWidth.
constexpr Vec2 kWay{240, 60};

}  // namespace

void PopupNoCoin::Build() {
  const bool souls = lacks_ == Lacks::Souls;
  const View mentor = Stack({kit::Glow(190, souls ? theme::kViolet : theme::kGold),
                             FighterPortrait(kMentor, Roster::Get().Ally(AllyRole::Partner).look)})
                          .Size(kMentor)
                          .Bind(objMC);
  const View message =
      Column(
          theme::kGapSmall,
          {kit::Icon(souls ? "soul_6" : "coins_2", 84),
           kit::Text(souls ? Caption{"heroes.noSoulsHint"} : Caption{"heroes.noCoinsHint"}, theme::kBody).Width(380)})
          .Grow();
  // Souls offer two ways and coins three. Only the coin branch binds objBtnFree, which is why Open
  // tests that reference before using it.
  Views ways;
  if (souls) {
    ways.push_back(
        kit::Button(Tone::Secondary, "soul_5", Caption{"heroes.soulBag"}, HANDLER(_OnClickSoulManager), kWay));
    ways.push_back(kit::Button(Tone::Secondary, "tower", Key::PowerChallenge, HANDLER(_OnClickPlayMode), kWay));
  } else {
    ways.push_back(kit::Button(Tone::Purchase, "shop", Key::GoShop, HANDLER(_OnClickGoShop), kWay));
    ways.push_back(kit::Button(Tone::Video, "video", Key::GoFree, HANDLER(_OnClickGoFree), kWay).Bind(objBtnFree));
    ways.push_back(kit::Button(Tone::Secondary, "tower", Key::PowerChallenge, HANDLER(_OnClickPlayMode), kWay));
  }
  // The frame's close, the OK button and the tap handler all go through _OnClickClose and not
  // plain Close, so that each of them also brings back the hero list.
  MountPopup(kit::PopupFrame(
                 {.title = souls ? Key::NotEnoughSoul : Key::NotEnoughCoin,
                  .onClose = HANDLER(_OnClickClose),
                  .width = kWidth},
                 {Row(theme::kGapLarge, {mentor, message}).FillWidth(), Row(theme::kGap, ways),
                  kit::Button(Tone::Secondary, Caption{"common.ok"}, HANDLER(_OnClickClose), theme::kSmallButton)}),
             HANDLER(_OnClickClose));
}

}  // namespace brawlora
