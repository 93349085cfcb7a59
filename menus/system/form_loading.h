// The only way between the two scenes: it covers everything at once, waits, and then loads a scene while its bar
// fills. Each scene has one. What the next scene needs to know travels in `VariableSystem`.
#pragma once

#include <string>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormLoading : public FormBase {
 public:
  /// The scene is "Menu" or "GamePlay". The delay is in game time, so it does not pass while the game is paused.
  void _Init(std::string name, float timeDelay);
  /// The same load without the cover.
  void LoadAsyncNew(std::string name, float timeDelay);

  Ref<kit::BarWidget> imgLoadingBar;

 private:
  void Build() override;
  Routine IELoadAsync(std::string name, float delay);
};

}  // namespace brawlora
