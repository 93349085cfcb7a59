/*
 * Lays out the bonus popup: a heading, the row of cards with the shuffling backs over it, and the
 * OK button. The fixed sizes keep room for hidden parts, so the popup does not change shape as the
 * show swaps them.
 */
#include "foundation/ui/kit.h"
#include "menus/popups/item_gift_card.h"
#include "modes/pvp/form_gift_card.h"

namespace brawlora {
namespace {

constexpr Vec2 kCard{150, 200};
constexpr float kCardGap = 28;
// Three cards and two gaps: 3 * 150 + 2 * 28 = 506.
constexpr float kRowWidth = 3 * kCard.x + 2 * kCardGap;

}  // namespace

void FormGiftCard::Build() {
  Views cards;
  for (int i = 0; i < std::ssize(arrItemGiftCard); ++i) {
    const auto at = static_cast<std::size_t>(i);
    // The cover comes after the card in the stack and fills it, so once shown it takes the taps.
    cards.push_back(Stack({ItemGiftCard::Make(arrItemGiftCard[at], HANDLER(_OnGetGift, i)),
                           // Once the card costs a video, a tap on it plays one.
                           Stack().Fill().OnClick(HANDLER(_OnClickWatchAds, i)).Bind(arrVideoCover[at]).Hidden()})
                        .Size(kCard.x, kCard.y));
  }
  Views backs;
  for (int i = 0; i < 3; ++i) {
    // The offsets are -178, 0 and 178, the centres of the cards in the row, so each back lies
    // exactly over a card.
    backs.push_back(ui::Image(kit::Art("card_back").picture)
                        .Size(kCard.x, kCard.y)
                        .Pin(Anchor::Center, {static_cast<float>(i - 1) * (kCard.x + kCardGap), 0})
                        .Bind(shuffleBacks_[static_cast<std::size_t>(i)]));
  }
  const View shuffle = Stack(backs).Size(kRowWidth, kCard.y).Bind(effRandomCard).Hidden();

  MountPopup(kit::PopupFrame(
      {.title = Key::Card, .width = kRowWidth + 120},
      {
          Stack({kit::Text(Key::Wanttogetbonusreward, theme::kHeading).Bind(objTxtWantBonus),
                 kit::Text(Key::TitleGiftCard, theme::kHeading).Bind(objTxtTitle).Hidden()})
              .Size(kRowWidth + 40, 50),
          Stack({Row(kCardGap, cards).Bind(cardRow_), shuffle}).Size(kRowWidth, kCard.y + 20),
          Stack({kit::Button(Tone::Primary, Caption{"pvpResult.ok"}, HANDLER(_OnClickOk)).Bind(objBtnOk).Hidden()})
              .Size(theme::kButton.x, theme::kButton.y),
      }));
}

}  // namespace brawlora
