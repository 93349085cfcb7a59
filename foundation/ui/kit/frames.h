// The surfaces that screens stand on. Panels, wells and cards are padded columns of their content; change that with
// `Padding`, `AlignItems` and `Justify`. They bind as `Face`.
#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"
#include "foundation/ui/kit/face.h"
#include "foundation/ui/kit/words.h"

namespace brawlora::kit {

/// A raised surface.
View Panel(const Views& content = {}, float gap = 12);
/// A dark well within a panel.
View Inset(const Views& content = {}, float gap = 12);
/// A coloured surface with a bright rim: a list row, an offer, a hero. `Face::SetAccent` recolours it.
View Card(Color color, const Views& content = {}, float gap = 8);
/// A bright outline just outside its parent, to mark the chosen one among several.
View Highlight(Color color = theme::kGold);
/// A dark veil over its parent, with whatever should stand on it: a lock, a tick.
View Veil(const Views& content = {});
/// A thin line across a column.
View Divider();
/// The banner over a popup. Binds as `Label`.
View Ribbon(const Words& title, float width = 380, Color color = theme::kRed);

struct PopupOptions {
  /// Empty: no ribbon.
  Words title{};
  /// Absent: no close button.
  std::optional<Handler> onClose{};
  float width = 620;
  /// 0: as high as its content. Keep it within 620, so that the ribbon stays on the screen.
  float height = 0;
  Color ribbon = theme::kRed;
};

/// A panel with a ribbon and a close button, around a column of content. `Label` binds the title.
View PopupFrame(const PopupOptions& options, const Views& content);

struct PageOptions {
  Words title{};
  /// Absent: no back button.
  std::optional<Handler> onBack{};
  /// Such as "backgrounds/shop". Empty: the theme's night sky.
  Art background{};
  /// The right end of the header: wallets and icon buttons.
  Views corner{};
};

/// A whole screen. The content is stacked in the room below the header and within the margins, at least 1232 by 608:
/// `Fill` or `Pin` each piece. `Label` binds the title.
View Page(const PageOptions& options, const Views& content);
constexpr const char* kBackdropName = "backdrop";
/// Covers its parent with a picture, or with the theme's night sky.
View Backdrop(const Art& picture = {});

/// A scrolling column or row with a position mark. Binds as `ScrollView`; add to its `Content()` later if you like.
/// Unless given a size it takes its parent's width and, if vertical, the height that is left.
View ScrollList(Axis axis, float gap, const Views& items = {});
/// The same around any one view, such as a `Grid` or a long text.
View ScrollArea(Axis axis, View content);
/// For hundreds of cells. Binds as `LazyList` and `ScrollView`.
View LongList(Axis axis, Vec2 cell, float gap, int lanes = 1);

}  // namespace brawlora::kit
