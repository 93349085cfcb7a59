/*
 * Runs the card bonus from the opening show to the payout. Opening draws the pool of gifts from
 * the player's league, lays it out on the cards in random order and starts the timed show. Each
 * pick then goes through _OnGetGift, which chooses a gift by how many picks were made, has Take
 * pay it, and removes it from the pool while others remain. Later picks arrive there by way of the
 * video callback. The granted totals gather in coinAdd and coinPvpAdd, and closing hands them to
 * the match result.
 */
#include "modes/pvp/form_gift_card.h"

#include "battle/match/game_manager.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/core/random_tools.h"
#include "foundation/core/utils.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/popups/item_gift_card.h"
#include "modes/pvp/form_result_pvp.h"
#include "modes/pvp/leagues.h"
#include "modes/pvp/pvp_rewards.h"

namespace brawlora {
namespace {

// The show's beats, in seconds: the cards grow face up, stay to be read, are shuffled, and lie face down a moment.
constexpr float kGrow = 0.8f, kRead = 2.5f, kShuffle = 3.5f, kLaidDown = 1;
/// Of the two gifts left after the free pick, the one with the higher share comes with this weight, of 100.
constexpr float kLikelier = 70;
/// The shuffle: the outer backs cross to each other's place and back in this many seconds.
constexpr float kShuffleStep = 0.32f, kHop = 40;

void PlayUi(int sound) {
  if (SoundControlInGame* controller = SoundControlInGame::Instance()) controller->PlaySoundUI(sound);
}

}  // namespace

void FormGiftCard::Open() {
  EnsureBuilt();
  // A show left from an earlier opening must not go on hiding and shuffling the cards of this one.
  show_.Stop();
  objTxtTitle->SetActive(false);
  objTxtWantBonus->SetActive(true);
  objBtnOk->SetActive(false);
  for (const Ref<GameObject>& cover : arrVideoCover) cover->SetActive(false);
  sttGiftRate = 0;
  coinPvpAdd = coinAdd = 0;
  LoadGift();
  FormBase::Open();
  RenderItem();
  show_ = Run(IEStartShowRd());
}

// The pool keeps the order of the league's list. The first pick depends on that, because the index
// it draws from the league's weights is used directly in arrGiftCard. Only coin gifts get a random
// amount; the other kinds take the first number.
void FormGiftCard::LoadGift() {
  const RewardGiftCard& league = Leagues::Cards().at(ToIndex(VariableSystem::leagueMatch.luagueType));
  arrGiftCard.clear();
  for (const TypeGiftCard& gift : league.typeGiftCard) {
    const int value = gift.typeCardGift == TypeCardGiftBox::Coin ? Random().Range(gift.arrRandom[0], gift.arrRandom[1])
                                                                 : gift.arrRandom[0];
    arrGiftCard.push_back({gift.typeCardGift, value, static_cast<float>(gift.percentOpen)});
  }
}

void FormGiftCard::RenderItem() {
  // Only the layout is shuffled, not the pool: with {2, 0, 1} card 0 shows gift 2, card 1 gift 0
  // and card 2 gift 1. The pool must hold at least three gifts, since the index is not checked.
  lstInt = {0, 1, 2};
  Utils::Randomize(lstInt);
  for (int card = 0; card < std::ssize(arrItemGiftCard); ++card) {
    const GiftCard& gift = arrGiftCard[lstInt[card]];
    arrItemGiftCard[card]->_Init(gift.typeCard, gift.value, card);
  }
}

// The title that invites a pick appears 2.5 + 3.5 + 1 = 7 s after the start. Growing takes 0.8 s
// of the reading time, so its tweens are over before the cards are scaled to nothing.
Routine FormGiftCard::IEStartShowRd() {
  for (const Ref<ItemGiftCard>& card : arrItemGiftCard) {
    card->Owner().scale = Vec2(0);
    Tween::Scale(card->Owner(), 1, kGrow).Ease(Ease::OutBack);
  }
  co_await Seconds(kRead);
  objTxtWantBonus->SetActive(false);
  for (const Ref<ItemGiftCard>& card : arrItemGiftCard) card->Owner().scale = Vec2(0);
  Shuffle(true);
  PlayUi(UiSound::kCardReveal);
  co_await Seconds(kShuffle);
  // The cards are still at scale zero, so they turn over unseen behind the moving backs, which run
  // until Shuffle(false).
  for (const Ref<ItemGiftCard>& card : arrItemGiftCard) card->OnHide();
  co_await Seconds(kLaidDown);
  objTxtTitle->SetActive(true);
  Shuffle(false);
  for (const Ref<ItemGiftCard>& card : arrItemGiftCard) {
    card->Owner().scale = Vec2(0.6f);
    Tween::Scale(card->Owner(), 1, kGrow / 2).Ease(Ease::OutBack);
  }
}

void FormGiftCard::Shuffle(bool on) {
  effRandomCard->SetActive(on);
  // The loops below never end by themselves, so they are killed both before a new start and at the
  // stop. Putting the backs in place first also matters for the stride, which is measured from
  // where they stand.
  for (const Ref<GameObject>& back : shuffleBacks_) {
    Tween::KillAll(*back);
    back->position = Vec2(0);
  }
  if (!on) return;
  // The outer two swap places over and over, and the middle one hops between them.
  const float stride = Widget::Of(*shuffleBacks_[1]).WorldCenter().x - Widget::Of(*shuffleBacks_[0]).WorldCenter().x;
  Tween::MoveX(*shuffleBacks_[0], 2 * stride, kShuffleStep).Loops(Tween::kForever, Loop::Yoyo).Ease(Ease::InOutSine);
  Tween::MoveX(*shuffleBacks_[2], -2 * stride, kShuffleStep).Loops(Tween::kForever, Loop::Yoyo).Ease(Ease::InOutSine);
  // Half a step up and half a step down make one hop of 0.32 s, the time the outer two need to
  // cross once.
  Tween::MoveY(*shuffleBacks_[1], kHop, kShuffleStep / 2).Loops(Tween::kForever, Loop::Yoyo).Ease(Ease::OutQuad);
}

void FormGiftCard::_OnGetGift(int _id) {
  if (_id < 0 || _id >= std::ssize(arrItemGiftCard) || arrGiftCard.empty()) return;
  // A card whose video has been paid for loses its cover, so it cannot be tapped for another.
  arrVideoCover[_id]->SetActive(false);
  if (sttGiftRate == 0) {
    sttGiftRate = 1;
    // From here on the cards themselves take no taps; the covers shown below lead to the remaining
    // picks.
    for (const Ref<ItemGiftCard>& card : arrItemGiftCard) card->btnClick->interactable = false;
    PlaySoundClick();
    // A negative draw is raised to 0, so it falls back on the first gift of the pool.
    const int drawn =
        std::max(0, RandomByWeight::SpawnByWeight(Leagues::FirstPickWeights(VariableSystem::leagueMatch.luagueType)));
    Take(_id, static_cast<std::size_t>(drawn));
    for (int other = 0; other < std::ssize(arrItemGiftCard); ++other) {
      if (other == _id) continue;
      arrItemGiftCard[other]->OnShowVideo();
      arrVideoCover[other]->SetActive(true);
    }
    objTxtTitle->SetActive(false);
    // Removed only after Take, which looks the gift up by this index.
    arrGiftCard.erase(arrGiftCard.begin() + drawn);
    PlayUi(UiSound::kCardCollect);
    objBtnOk->SetActive(true);
    return;
  }
  if (sttGiftRate == 1 && arrGiftCard.size() >= 2) {
    // With shares of 30 and 50 the second gift is the likelier one and comes with weight 70
    // against 30. Equal shares count the first as likelier.
    const std::size_t likelier = arrGiftCard[0].percent >= arrGiftCard[1].percent ? 0 : 1;
    const std::size_t drawn =
        RandomByWeight::RandomTwoElement(kLikelier, 100 - kLikelier) == 0 ? likelier : 1 - likelier;
    Take(_id, drawn);
    arrGiftCard.erase(arrGiftCard.begin() + static_cast<std::ptrdiff_t>(drawn));
    sttGiftRate = 2;
    return;
  }
  // One gift is left by now, so there is nothing to draw.
  Take(_id, 0);
  ++sttGiftRate;
}

// The card is initialised again with the drawn gift, because it may have shown a different one
// before the shuffle.
void FormGiftCard::Take(int card, std::size_t gift) {
  const GiftCard& taken = arrGiftCard.at(gift);
  AddGift(taken.typeCard);
  arrItemGiftCard[card]->_Init(taken.typeCard, taken.value, card);
  Grant(taken);
  arrItemGiftCard[card]->OnGifted();
}

void FormGiftCard::Grant(const GiftCard& gift) {
  if (gift.typeCard == TypeCardGiftBox::PvpCoin) {
    // The total grows by what GrantPvpCoins returns, not by the gift's own value.
    coinPvpAdd += PvpRewards::GrantPvpCoins(gift.value);
  } else {
    VariableSystem::AddCoins(gift.value);
    coinAdd += gift.value;
  }
}

void FormGiftCard::AddGift(TypeCardGiftBox _type) {
  if (valueGift == 0) return;
  if (_type == TypeCardGiftBox::PvpCoin) {
    VariableSystem::CoinPvp += valueGift;
  } else {
    VariableSystem::AddCoins(valueGift);
  }
}

void FormGiftCard::_OnClickWatchAds(int _id) {
  // The callback carries no card number, so the tapped card is remembered here until the video
  // ends.
  idSelected = _id;
  PlaySoundClick();
  // The pick waits for the video: one that is not watched to its end grants nothing.
  CC_Interface::current->ShowRewardAds([this] { OnCallbackWatchAds(); }, "rewardads_cardendpvp",
                                       VariableSystem::LevelMax);
}

void FormGiftCard::OnCallbackWatchAds() { _OnGetGift(idSelected); }

void FormGiftCard::_OnClickOk() {
  PlaySoundClick();
  Close();
}

void FormGiftCard::Close() {
  // The result shows what the match and the cards granted together.
  if (FormResultPvp* result = GameManager::Instance()->formResultPvp.Get()) {
    // The new text is the match's pay plus the cards' share: 100 paid and 50 granted read 150. A
    // total of zero leaves its text alone.
    if (coinPvpAdd > 0) result->OnSetTextPvpCoin(result->paid.pvpCoins + coinPvpAdd, true);
    if (coinAdd > 0) result->OnSetTextCoin(result->paid.coins + coinAdd, true);
  }
  FormBase::Close();
}

}  // namespace brawlora
