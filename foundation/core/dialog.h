// The base library's tween shortcuts for dialogs, pictures and texts. Each calls `done`, if given, at its end.
#pragma once

#include <map>
#include <string>

#include "engine/draw/drawable.h"
#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora::Core::Dialog {

/// Moves a dialog, and keeps named actions to run when it has arrived.
class DialogHandler : public Component {
 public:
  /// What is moved: the component's own object, unless it is set before the component wakes.
  Ref<GameObject> rectTransform;

  void RunScaleY(float end, float seconds, Callback done = {}) const;
  void RunAnimation(float x, float y, float seconds, Callback done = {}) const;
  void RunAnimationX(float end, float seconds, Callback done = {}) const;
  void RunAnimationY(float end, float seconds, Callback done = {}) const;
  static void RunScaleXObject(GameObject& object, float end, float seconds, Callback done = {});
  static void RunAnimationXObject(GameObject& object, float end, float seconds, Callback done = {});
  static void RunAnimationYObject(GameObject& object, float end, float seconds, Callback done = {});

  /// False, and nothing changes, when the name is taken.
  bool AddAction(const std::string& name, Callback action) {
    return listHandler.emplace(name, std::move(action)).second;
  }
  void RemoveAction(const std::string& name) { listHandler.erase(name); }
  /// An unknown name does nothing.
  void Run(const std::string& name) const;
  /// Move, then `Run`.
  void RunAni(float x, float y, float seconds, std::string name) const;
  void RunAniX(float end, float seconds, std::string name) const;
  void RunAniY(float end, float seconds, std::string name) const;

 protected:
  void Awake() override;

 private:
  Callback Runner(std::string name) const;

  std::map<std::string, Callback> listHandler;
};

namespace EffectUI {

/// Where there are two tweens, `done` follows the scaling.
namespace EffImageManager {

void Scale(Drawable& image, float scale, float seconds, Callback done = {});
void Fade(Drawable& image, float alpha, float seconds, Callback done = {});
void ScaleAndFade(Drawable& image, float scale, float scaleSeconds, float alpha, float fadeSeconds, Callback done = {});
/// At an even pace, starting over each time.
void ScaleAndFadeAndLoop(Drawable& image, float scale, float scaleSeconds, float alpha, float fadeSeconds, int loops,
                         Callback done = {});

}  // namespace EffImageManager

/// A label is a drawable too.
namespace EffTextManager = EffImageManager;

}  // namespace EffectUI

}  // namespace brawlora::Core::Dialog
