// Counts the time played, in both scenes, towards the day's five boxes of coins. The box and its claim are the main
// menu's.
#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}

namespace brawlora {

class TimerOnlineReward : public Component {
 public:
  /// The first to wake lives for the rest of the run; later ones destroy their objects.
  static inline Ref<TimerOnlineReward> instance;

  /// The boxes claimed today, 0 to 5.
  int indexOnlineReward = 0;
  /// The next box is ready to be claimed.
  bool isDoneRunTime = false;

  /// Reads the day's state from the store, and counts on if a box is still to be earned.
  void Init();
  /// How much of the next box's time has been played, from 0 to 1.
  float Progress() const;

 private:
  void Awake() override;
  void Update() override;
  float Target() const;

  float countdowntime = 0;
  bool isRunning = false;
  Ref<Label> txtTimer;
};

}  // namespace brawlora
