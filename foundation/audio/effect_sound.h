// The sounds of fireworks, for a decorative object. Its name says which: a fountain ("Phao_phut") hisses once when it
// is shown, and a display ("Phao_hoa") keeps bursting for as long as it is.
#pragma once

#include "engine/services/audio.h"
#include "foundation/prelude.h"

namespace brawlora {

class effectsound : public Component {
 public:
  static constexpr char kFountain[] = "Phao_phut";
  static constexpr char kDisplay[] = "Phao_hoa";

 protected:
  /// Uses the object's `AudioSource`, or adds one with the fitting clip.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { bursts_.Stop(); }

 private:
  Routine KeepBursting();
  void Play() const;

  Ref<AudioSource> source_;
  RoutineHandle bursts_;
};

}  // namespace brawlora
