// The base of every screen and popup: the same opening and closing for all, and widgets that are built when first
// needed. There is no stack of screens; one that closes restores whatever it covered itself. README.md has examples.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/ui/view.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class Label;
class LazyList;
class Screen;
class ScrollView;
class ShowHideAnimator;
class TextInput;
class Toggle;
}  // namespace engine

namespace brawlora {

// So that a screen's header can name its widgets without including the kit.
namespace kit {
class BarWidget;
class ButtonFace;
class Face;
class RankWidget;
class StarsWidget;
class TabsWidget;
class TileWidget;
}  // namespace kit

class FormBase : public Component {
 public:
  /// The dim frame behind the screen, and what plays its entrance and exit. Both are optional.
  Ref<Image> imgFrameBlack;
  Ref<ShowHideAnimator> uiController;
  /// From `Open` until the close has finished.
  bool isOpened = false;
  /// With a dim frame, closing fades it and takes 0.6 s of game time.
  bool isDelayClose = true;
  /// Closing deactivates the screen's object.
  bool isHideObject = true;

  /// Cancels a close that is under way.
  virtual void Open();
  /// Touches pass through the screen from here on.
  virtual void Close();
  bool IsClosing() const { return closing_; }

  /// Builds the widgets if that has not happened yet. `Open` does so, and so does activating the object: call it first
  /// in any operation that touches a widget and can run before those.
  void EnsureBuilt();
  bool IsBuilt() const { return built_; }
  /// Screens lie over those created before them, until this is called.
  void BringToFront();

  /// Through whichever sound controller the scene has.
  static void PlaySoundClick();
  /// Writes the coin balance.
  static void GetCoin(Label* text);
  /// Loads a scene in the background after a wait.
  void LoadAsync(std::string sceneName, float delay);

 protected:
  /// Makes the widgets and hands them to one of the `Mount` operations.
  virtual void Build() {}
  /// In the middle, popping in over a dim frame that stops touches, or that calls `onOutside` when it is tapped.
  void MountPopup(View popup, std::optional<Handler> onOutside = {});
  /// Over the whole screen, fading in. Nothing below it takes touches, nor is drawn if it has a `kit::Backdrop`.
  void MountPage(View page);
  /// As it is, with no frame and no animation; touches pass through where it has no control.
  void Mount(View view);

 private:
  class Watcher;
  template <class T, class... Args>
  friend T& CreateForm(GameObject& canvas, Args&&... args);

  static GameObject& DraftFor(const std::type_info& formClass);
  Routine IEDelayHide();
  Routine IEDelayClose(float delay);
  Routine IELoadAsync(std::string sceneName, float delay);
  void FinishClose();
  void CancelClose();
  void SetDismissed(bool dismissed);

  RoutineHandle frameFade_;
  RoutineHandle delayedClose_;
  bool built_ = false;
  bool closing_ = false;
};

/// A closed screen that fills the canvas and is known to scripts by its class's name.
template <class T, class... Args>
T& CreateForm(GameObject& canvas, Args&&... args) {
  GameObject& object = FormBase::DraftFor(typeid(T));
  T& form = object.Add<T>(std::forward<Args>(args)...);
  object.SetParent(&canvas);
  return form;
}

}  // namespace brawlora
