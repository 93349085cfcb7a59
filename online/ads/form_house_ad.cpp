/*
 * Runs the house card from opening to closing: Show fills it with the next promotion and starts a
 * countdown, which moves the bar and the texts until the time is up. For an interstitial the end
 * of the countdown brings the cross; for a video it reports the reward. A tap on the cross ends
 * the countdown, tells the owner and lets the card fade.
 */
#include "online/ads/form_house_ad.h"

#include <array>
#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/show_hide_animator.h"
#include "foundation/ui/kit.h"

namespace brawlora {

/// One of the game's own modes, as the card advertises it.
struct FormHouseAd::Promotion {
  const char* art;
  Key title;
  // Name of a caption, turned into words when the promotion is shown.
  const char* line;
  Color accent;
  /// What the mode pays, as icons.
  std::array<const char*, 2> prizes;
};

namespace {

constexpr std::array<FormHouseAd::Promotion, 4> kPromotions{{
    {"modes/ape_planet", Key::ApePlanet, "ads.ape", theme::kEmber, {"coins_3", "pvp_coin"}},
    {"modes/tower", Key::PowerChallenge, "ads.tower", theme::kBlue, {"coins_2", "tower"}},
    {"modes/pvp", Key::Pvp, "ads.pvp", theme::kRed, {"pvp_coin", "trophy"}},
    {"modes/daily_challenge", Key::DailyChallenge, "ads.daily", theme::kGreen, {"gift", "coins_1"}},
}};

/// Real seconds that the card takes to leave.
constexpr float kLeaveSeconds = 0.25f;

}  // namespace

void FormHouseAd::Show(Kind kind) {
  kind_ = kind;
  EnsureBuilt();
  ShowPromotion(kPromotions[nextPromotion_]);
  // Wraps after the last entry: with four promotions, index 3 is followed by (3 + 1) % 4 = 0.
  nextPromotion_ = (nextPromotion_ + 1) % static_cast<int>(kPromotions.size());

  const bool rewarded = kind == Kind::Rewarded;
  barTime->fill = 0;
  barTime->fillColor = rewarded ? theme::kViolet : theme::kGold;
  if (rewarded) {
    kit::Words(Caption{"ads.early"}).ShowOn(*txtHint);
  } else {
    txtHint->SetText("");
  }
  objClose->SetActive(rewarded);
  objWait->SetActive(!rewarded);
  leaving_ = false;
  // The previous card may still be fading; its completion would call Close and take the new card
  // away.
  leave_.Kill();
  Open();
  countdown_.Stop();
  countdown_ = Run(IECountdown());
}

void FormHouseAd::ShowPromotion(const Promotion& promotion) {
  imgArt->SetPicture(Picture(promotion.art));
  faceArt->SetAccent(promotion.accent);
  imgGlow->color = promotion.accent;
  kit::Words(promotion.title).ShowOn(*txtTitle);
  kit::Words(Caption{promotion.line}).ShowOn(*txtLine);
  for (std::size_t i = 0; i < tilePrizes.size(); ++i) tilePrizes[i]->Show(promotion.prizes[i], "", promotion.accent);
}

void FormHouseAd::ShowCountdown(int secondsLeft) {
  const std::string seconds = std::to_string(secondsLeft);
  if (kind_ == Kind::Rewarded) {
    kit::Words(Caption{"ads.reward_in"}).Replace("{seconds}", seconds).ShowOn(*txtStatus);
  } else {
    kit::Words(Caption{"ads.close_in"}).Replace("{seconds}", seconds).ShowOn(*txtStatus);
    txtWait->SetText(seconds);
  }
}

Routine FormHouseAd::IECountdown() {
  const float total = kind_ == Kind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
  const double start = Time::RealElapsed();
  // No real count equals -1, so the first pass always writes the text.
  int shown = -1;
  while (true) {
    const auto passed = static_cast<float>(Time::RealElapsed() - start);
    if (passed >= total) break;
    barTime->fill = passed / total;
    // Rounds up and rewrites the text only when the whole second changes. With a total of 3, 0.4
    // seconds passed leaves 2.6 and shows 3, and 2.1 passed shows 1; 0 is never shown, because the
    // loop ends first.
    if (const int left = static_cast<int>(std::ceil(total - passed)); left != shown) ShowCountdown(shown = left);
    co_await NextTick();
  }
  barTime->fill = 1;
  objWait->SetActive(false);
  objClose->SetActive(true);
  if (kind_ == Kind::Rewarded) {
    kit::Words(Caption{"ads.reward_earned"}).ShowOn(*txtStatus);
    kit::Words(Caption{"ads.collect"}).ShowOn(*txtHint);
    if (onRewardEarned) onRewardEarned();
  } else {
    kit::Words(Caption{"ads.closable"}).ShowOn(*txtStatus);
  }
}

void FormHouseAd::_OnClickClose() {
  // Ignores further taps while the card is already fading.
  if (!IsShowing()) return;
  leaving_ = true;
  // Without this, a video closed early would run on to its end and report a reward.
  countdown_.Stop();
  uiController->Hide();
  leave_ = Tween::Tint(*imgFrameBlack, kClear, kLeaveSeconds).RealTime().OnComplete([this] {
    leaving_ = false;
    Close();
  });
  // Told at once, not after the fade. IsShowing is already false and leave_ is set, so a listener
  // may call Show again, and Show can cancel the fade.
  if (onClosed) onClosed();
}

}  // namespace brawlora
