// The result of a PvP match: the player's and the opponent's cards side by side, what a win paid under the daily caps,
// the league's counters moved on, and a mock exchange of ratings with the opponent. A win may go on to the pick-a-card
// bonus. Closing it goes back to the lobby.
#pragma once

#include <array>

#include "foundation/ui/form_base.h"
#include "modes/pvp/pvp_rewards.h"

namespace brawlora {

class Portrait;

class FormResultPvp : public FormBase {
 public:
  /// The rewards and counters have been applied on this screen: a second `_Init` applies nothing.
  bool isGifted = false;
  bool isWinMatch = false;
  /// What the match itself granted.
  PvpRewards::MatchPay paid;

  /// Fills the screen, applies a win's rewards and both counters once, and opens it.
  void _Init(bool _isWinMatch);
  void Open() override;

  /// Writes the PvP coins that the player received, green once the cards have added some.
  void OnSetTextPvpCoin(int _coin, bool _isChangeColor);
  /// The same for the coins.
  void OnSetTextCoin(int _coin, bool _isChangeColor);

  /// Rank to a place among the battle-power multipliers, in which two of the highest ranks count as the first.
  static int SetValueRatioBP(RankID _rank);

  void _OnClickClose();
  void _OnClickSelectRate(int _type);

 private:
  /// One side of the result.
  struct Side {
    Ref<Portrait> imgAvt;
    Ref<Label> txtName;
    Ref<Image> imgFlag;
    Ref<Label> txtPB;
    Ref<Label> txtLeague;
    Ref<GameObject> objVip;
    Ref<Label> txtRewardCoin, txtPvpCoin, txtPvpPoint, txtWinRate;
    /// Lost, won.
    std::array<Ref<GameObject>, 2> objSttResult;
    Ref<kit::Face> imgFrame;
  };

  void Build() override;
  static View BuildSide(Side& side, bool isPlayer, Ref<GameObject>& extra);
  void ApplyRewards();
  void SetTypeRate();
  void WriteRates();
  Routine IEDelayShowEffRate(float time, int type);
  void ActiveMoveRate(bool _isForOpponent, int _idRate);
  Routine IEShowGiftCard();

  Side player_, bot_;
  /// Loss, win.
  std::array<Ref<GameObject>, 2> arrTitleStt;
  Ref<GameObject> objLabelX2;
  Ref<GameObject> objSelectTypeRate;
  Ref<GameObject> objRateForBotMove, objRateForPlayerMove;
  Ref<Image> imgRateForBot, imgRateForPlayer;
  Ref<Label> txtLike, txtDislike, txtReport;
  /// Like, dislike, report: the player has given that rating.
  std::array<bool, 3> isRated{};
};

}  // namespace brawlora
