// The house card: the stand-in ad service's one picture, an advertisement for the game's own modes. It lies over
// everything, in both scenes, and runs on real time, since an interstitial stops the game's clock. An interstitial
// can be closed once its short countdown is over; a video pays only when its countdown has run out, and can be
// closed at any time before, for nothing. Scripts know it as "Ad" and its cross as "Ad/close".
#pragma once

#include <array>
#include <functional>

#include "engine/time/tween.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FormHouseAd : public FormBase {
 public:
  enum class Kind { Interstitial, Rewarded };

  static constexpr const char* kScreenName = "Ad";
  /// Real seconds before an interstitial can be closed, and before a video pays.
  static constexpr int kInterstitialSeconds = 3;
  static constexpr int kRewardedSeconds = 5;

  /// The video's countdown has run out.
  Callback onRewardEarned;
  /// The cross was tapped.
  Callback onClosed;

  /// Shows one of the promotions, in turn.
  void Show(Kind kind);
  void _OnClickClose();
  bool IsShowing() const { return isOpened && !leaving_; }
  Kind ShownKind() const { return kind_; }

  /// What the card advertises.
  struct Promotion;

 private:
  void Build() override;
  void ShowPromotion(const Promotion& promotion);
  void ShowCountdown(int secondsLeft);
  Routine IECountdown();

  Ref<Label> txtTitle, txtLine, txtStatus, txtHint;
  Ref<Image> imgArt, imgGlow;
  Ref<kit::Face> faceArt;
  std::array<Ref<kit::TileWidget>, 2> tilePrizes;
  Ref<kit::BarWidget> barTime;
  Ref<GameObject> objClose, objWait;
  Ref<Label> txtWait;
  Kind kind_ = Kind::Interstitial;
  int nextPromotion_ = 0;
  bool leaving_ = false;
  RoutineHandle countdown_;
  Tween leave_;
};

}  // namespace brawlora
