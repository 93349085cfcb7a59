// The bonus after a won PvP match: three cards are shown face up, shuffled face down, and picked. The first pick is
// free and each of the two after it costs a rewarded video. What a pick gives is drawn from the gifts still in the
// pool, whatever the card showed before the shuffle; PvP coins count against the day's cap.
#pragma once

#include <array>
#include <vector>

#include "foundation/data/rewards.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemGiftCard;

class FormGiftCard : public FormBase {
 public:
  /// The gifts not yet taken; three at the start.
  std::vector<GiftCard> arrGiftCard;
  /// Picks made.
  int sttGiftRate = 0;
  /// The card whose video is playing.
  int idSelected = 0;
  /// What the cards have granted.
  int coinPvpAdd = 0;
  int coinAdd = 0;
  /// Added to every pick, in the picked gift's kind.
  int valueGift = 0;

  void Open() override;
  void Close() override;

  /// A face-down card is tapped: the free pick, or one that a video has paid for.
  void _OnGetGift(int _id);
  void _OnClickWatchAds(int _id);
  void OnCallbackWatchAds();
  void AddGift(TypeCardGiftBox _type);

 private:
  void Build() override;
  void LoadGift();
  void RenderItem();
  Routine IEStartShowRd();
  void Shuffle(bool on);
  /// Shows the pool's gift on the card, grants it and turns the card over.
  void Take(int card, std::size_t gift);
  void Grant(const GiftCard& gift);
  void _OnClickOk();

  std::array<Ref<ItemGiftCard>, 3> arrItemGiftCard;
  /// Over each card: the tap that plays its video.
  std::array<Ref<GameObject>, 3> arrVideoCover;
  std::array<int, 3> lstInt{0, 1, 2};
  Ref<GameObject> cardRow_;
  Ref<GameObject> effRandomCard;
  std::array<Ref<GameObject>, 3> shuffleBacks_;
  Ref<GameObject> objTxtTitle, objTxtWantBonus, objBtnOk;
  RoutineHandle show_;
};

}  // namespace brawlora
