// The kit's widgets that show an amount, a reward or a standing.
#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "foundation/ui/kit/face.h"
#include "foundation/ui/kit/words.h"

namespace brawlora::kit {

class BarWidget : public Drawable {
 public:
  explicit BarWidget(Color barColor) : fillColor(barColor) {}

  /// From 0 to 1.
  float fill = 1;
  /// A pale stretch behind the fill, up to this share: what was just lost, or is about to be gained.
  float trail = 0;
  Color fillColor;
  /// Above 1: cut into this many pieces.
  int segments = 0;
  float lean = theme::kLean;
  /// Fills from the right, and leans the other way.
  bool mirrored = false;

  /// Replaces the last such tween.
  Tween FillTo(float target, float seconds);
  void Draw(Painter& painter) const override;

 private:
  Tween filling_;
  mutable Picture track_, paint_;
  mutable Color paintedColor_ = kClear;
  mutable float paintedHeight_ = 0;
};

/// Binds as `BarWidget` and `Label`.
View Bar(Color color, Vec2 size, float fill = 1, const Words& label = {});

class TileWidget : public Component {
 public:
  /// `Ready` glows, `Claimed` is dimmed and ticked, `Locked` is dimmed and padlocked.
  enum class State { Normal, Ready, Claimed, Locked };

  Ref<Face> face;
  Ref<Image> icon;
  Ref<Label> amount;

  void Show(const Art& art, const Words& words, Color color);
  void SetState(State state);

 private:
  Ref<GameObject> mark_;
  State state_ = State::Normal;
};

/// A square with an icon and an amount. Binds as `TileWidget`, `Image` and `Label`.
View Tile(const Art& icon, const Words& amount, Color color = theme::kBlue, float size = 96);

struct RewardItem {
  Art icon;
  Words amount;
  Color color = theme::kBlue;
};

/// Tiles side by side in a well.
View RewardRow(const std::vector<RewardItem>& rewards, float tileSize = 96);

/// A pill, pinned to its parent's top right corner. Binds as `Label`.
View Badge(const Words& text = "!", Color color = theme::kRed, float height = 28);
/// The same pill, unpinned: "New", "-70%", a fighter's tag.
View Pill(const Words& text, Color color = theme::kRed, float height = 28);

class StarsWidget : public Component {
 public:
  /// Lights the first `count`.
  void SetCount(int count);
};

/// Binds as `StarsWidget`.
View Stars(int count, int outOf, float size = 36);

class RankWidget : public Component {
 public:
  /// "C", "B", "A", "S", "SS" and so on; the frame's colour goes by the letters.
  void SetRank(const std::string& letters);
};

/// Binds as `RankWidget`.
View RankBadge(const std::string& letters, float size = 72);

/// A currency's balance, with a plus button if there is a handler. Binds as `Label`.
View Wallet(const Art& icon, std::optional<Handler> onAdd = {}, float width = 210);

}  // namespace brawlora::kit
