// Declarative widget trees. A `View` is a widget under construction; its operations return it again, so a screen reads
// as one expression:
//
//   Column(12, {
//       ui::Text("Paused", title).Bind(txtTitle),
//       Row(24, {ui::Image(Picture("icons/coin")).Size(40), ui::Text("0", value).Grow().Bind(txtCoin)}).Width(240),
//       ui::Image(Picture("icons/play")).Size(96).OnClick(HANDLER(_OnClickResume)),
//   }).Padding(24).Pin(Anchor::Center).AttachTo(Owner());
//
// A widget is as large as it is told to be, else as its content. A row, column or grid places its active children one
// after another; any other widget stacks them, each where it is pinned (the centre, unless told). A widget's origin is
// its centre, and its object's `position`, `rotation` and `scale` act on top of the layout, so tweens never fight it.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace engine {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
/// `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

struct Insets {
  Insets(float all = 0) : left(all), top(all), right(all), bottom(all) {}
  Insets(float sides, float ends) : left(sides), top(ends), right(sides), bottom(ends) {}
  Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
  float left, top, right, bottom;
};

/// What a button does, and the name by which scripts find it.
struct Handler {
  std::string name;
  Callback call;
};

inline std::string HandlerName(std::string method) { return method; }
template <class Argument>
std::string HandlerName(const std::string& method, Argument argument) {
  return method + ":" + std::to_string(static_cast<int>(argument));
}

/// A method of `this` as a button's handler: `HANDLER(_OnClickPlay)`, or `HANDLER(_OnClickSelectLevel, i)`, which is
/// named "_OnClickSelectLevel:3".
#define HANDLER(method, ...)                                                                            \
  ::engine::Handler {                                                                                   \
    ::engine::HandlerName(#method __VA_OPT__(, ) __VA_ARGS__), [=, this] { this->method(__VA_ARGS__); } \
  }

class View;
using Views = std::vector<View>;

class View {
 public:
  /// An empty widget, outside the scene until it is attached.
  explicit View(std::string name = {});
  /// Goes on with an object that exists, making it a widget if it is none.
  explicit View(GameObject& object);

  GameObject& Object() const { return *object_; }
  /// Becomes the last child of `parent`.
  GameObject& AttachTo(GameObject& parent) const;
  View Children(const Views& children) const;
  View Named(std::string name) const;

  View Size(float width, float height) const;
  View Size(float side) const { return Size(side, side); }
  View Width(float width) const;
  View Height(float height) const;
  /// It follows its content, but no wider than this.
  View MaxWidth(float width) const;
  /// In a row or column: takes a share of the room that is left.
  View Grow(float weight = 1) const;
  View Padding(Insets padding) const;
  /// In a row or column: where the children go along it, and across it. Both are `Center` unless told. In a grid,
  /// `Justify` places the cells of a short last row, which keep to the left (`Start`) unless told.
  View Justify(Align along) const;
  View AlignItems(Align across) const;

  /// Puts its own edge or corner on the same one of its parent, moved inward by `inset`; along an axis on which it is
  /// centred, `inset` moves it right or up. A pinned child is outside the flow of a row or column, ignores the padding
  /// and does not add to its parent's size.
  View Pin(Anchor anchor, Vec2 inset = {}) const;
  /// Takes its parent's whole size, width or height, less the margin. `FillWidth` and `FillHeight` combine with `Pin`.
  View Fill(Insets margin = {}) const;
  View FillWidth(float margin = 0) const;
  View FillHeight(float margin = 0) const;
  /// Cuts off whatever its children draw outside it.
  View Clip() const;

  View Offset(Vec2 position) const;
  View Rotation(float degrees) const;
  View Scale(float scale) const;
  View Opacity(float opacity) const;
  /// The colour of its own `Drawable`.
  View Tint(Color color) const;
  /// Starts inactive.
  View Hidden(bool hidden = true) const;

  /// Makes it a `Button`.
  View OnClick(Handler handler) const;
  /// The key presses the button too, whenever a finger could.
  View Shortcut(KeyCode key) const;
  /// Touches stop here, though it does nothing with them.
  View BlockTouches() const;

  /// Adds a component.
  template <class T, class... Args>
  View With(Args&&... args) const {
    object_->Add<T>(std::forward<Args>(args)...);
    return *this;
  }

  /// Points a field at this object, or at the first `T` on or below it.
  template <class T>
  View Bind(Ref<T>& field) const {
    if constexpr (std::is_same_v<T, GameObject>) {
      field = object_;
    } else {
      field = object_->GetInChildren<T>();
      if (!field) detail::PanicAbsent(typeid(T*));
    }
    return *this;
  }

  /// Appends to a list of such fields.
  template <class T>
  View Bind(std::vector<Ref<T>>& list) const {
    return Bind(list.emplace_back());
  }

 private:
  GameObject* object_;
};

View Stack(const Views& children = {});
View Row(float gap, const Views& children = {});
View Column(float gap, const Views& children = {});
/// Filled row by row from the top left; `Justify` places a short last row.
View Grid(int columns, Vec2 cell, Vec2 gap, const Views& children = {});
/// Empty room that grows.
View Spacer();

/// `count` views, made from their index.
Views Repeat(int count, const std::function<View(int)>& make);

namespace ui {

/// An `Image`; without a picture, a plain rectangle of its tint.
View Image(Picture picture = {});
/// A `Label`.
View Text(std::string text, const TextStyle& style);

}  // namespace ui

}  // namespace engine
