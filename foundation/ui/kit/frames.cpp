/*
 * Builds the kit's surfaces and screen frames by composing engine views, leaving the painting to
 * `Face` and two small drawables. Panels, wells, cards, outlines and veils share one helper and
 * differ in paint, gap and padding. Popups and pages are then assembled from these pieces, in an
 * order that puts the backdrop behind the rest. Scroll areas get their mark from a drawable that
 * reads the scroll view on its own object.
 */
#include "foundation/ui/kit/frames.h"

#include "engine/draw/painter.h"
#include "engine/ui/image.h"
#include "foundation/ui/kit/buttons.h"
#include "foundation/ui/kit/decoration.h"
#include "foundation/ui/kit/paints.h"

namespace brawlora::kit {
namespace {

constexpr float kRibbonHeight = 60;
/// What a popup keeps free beside its ribbon, for the tails and the close button.
constexpr float kRibbonClearance = 160;
/// Lets the outlines and badges of a list's items show within its clip.
constexpr float kListPadding = 10;

View Surface(Face::Paint paint, Color color, const Views& content, float gap, Insets padding) {
  return Column(gap, content).Padding(padding).With<Face>(paint, color, Face::Scaling::Sliced);
}

class NightSky : public Drawable {
  void Draw(Painter& painter) const override {
    const Rect rect = Widget::Of(Owner()).PlacedRect();
    painter.FillGradient(rect, Color::Hex(0x2B1E70), Color::Hex(0x130F30));
  }
};

/// Shows where in its content a scroll view is.
class ScrollMark : public Drawable {
  void Draw(Painter& painter) const override {
    constexpr float kRadius = 2, kShortest = 36;
    const auto& scroll = *Owner().Get<ScrollView>();
    const float travel = scroll.MaxOffset();
    // Content that fits has nothing to mark, and returning here also keeps the division by
    // `travel` below away from zero.
    if (travel < 1) return;
    const Rect track = Widget::Of(Owner()).PlacedRect().Grown(-kRadius - 1);
    const float window = track.Size()[scroll.axis];
    // The mark takes the share of the track that the window has of the content: a window of 300
    // with 600 to travel gives 300 * 300 / 900 = 100. With 2700 to travel that would be 30, so it
    // is held at 36.
    const float length = std::max(kShortest, window * window / (window + travel));
    const float lead = Clamp01(scroll.Offset() / travel) * (window - length);
    const Vec2 direction = scroll.axis == kVertical ? Vec2(0, -1) : Vec2(1, 0);
    // y points up here, so a vertical mark runs down from the top right corner, and a horizontal
    // one runs right from the bottom left.
    const Vec2 from = (scroll.axis == kVertical ? track.max : track.min) + direction * lead;
    painter.FillLimb(from, from + direction * length, kRadius, kRadius, theme::kMuted.WithAlpha(0.55f));
  }
};

}  // namespace

View Panel(const Views& content, float gap) { return Surface(paints::Panel, theme::kPanel, content, gap, 18); }
View Inset(const Views& content, float gap) { return Surface(paints::Well, theme::kNight, content, gap, 14); }
View Card(Color color, const Views& content, float gap) { return Surface(paints::Card, color, content, gap, {16, 12}); }
View Highlight(Color color) { return Surface(paints::Outline, color, {}, 0, 0).Fill(); }
View Veil(const Views& content) { return Surface(paints::Plate, theme::kInk.WithAlpha(0.6f), content, 4, 4).Fill(); }
View Divider() { return ui::Image().Tint(theme::kEdge.WithAlpha(0.6f)).Height(2).FillWidth(); }

View Ribbon(const Words& title, float width, Color color) {
  return Stack({Text(title, theme::kTitle.Sized(34))})
      .Size(width, kRibbonHeight)
      .Padding({20, 0})
      .With<Face>(paints::Ribbon, color);
}

View PopupFrame(const PopupOptions& options, const Views& content) {
  constexpr float kPadding = 28;
  const bool titled = !options.title.IsEmpty();
  const View frame = Panel({}, 18).Width(options.width).BlockTouches();
  // Half the ribbon hangs into the frame, so a titled popup starts its content at 30 + 24 = 54
  // from the top, an untitled one at 36.
  frame.Padding({kPadding, titled ? kRibbonHeight / 2 + 24 : kPadding + 8, kPadding, kPadding});
  if (options.height > 0) frame.Height(options.height);
  if (titled) {
    // At a width of 620 the ribbon gets 620 * 0.66 = 409; at 400 the clearance decides, with 240.
    // Past about 848 it stays at 560.
    const View ribbon = Ribbon(
        options.title, std::min({options.width * 0.66f, options.width - kRibbonClearance, 560.0f}), options.ribbon);
    // Lowered by half of what the ribbon adds, so that the whole looks centred.
    frame.Children({ribbon.Pin(Anchor::Top, {0, -kRibbonHeight / 2})}).Offset({0, -kRibbonHeight / 4});
  }
  frame.Children(content);
  if (options.onClose) frame.Children({CloseButton(*options.onClose).Pin(Anchor::TopRight, {-16, -16})});
  return frame;
}

View Backdrop(const Art& picture) {
  if (picture.picture.IsEmpty()) {
    // Both branches give their view the same name, so a lookup by name finds either.
    return View(kBackdropName)
        .Fill()
        .With<NightSky>()
        .Children({Glow(1500, theme::kEdge.WithAlpha(0.55f)), Rays(1700, theme::kEdge.WithAlpha(0.45f))});
  }
  const View view = ui::Image(picture.picture).Named(kBackdropName).Fill();
  view.Object().Get<Image>()->fit = Image::Fit::Cover;
  return view;
}

View Page(const PageOptions& options, const Views& content) {
  const View header = Row(theme::kGapLarge).Height(theme::kHeaderHeight).FillWidth(theme::kMargin).Pin(Anchor::Top);
  if (options.onBack) header.Children({BackButton(*options.onBack)});
  header.Children({Text(options.title, theme::kTitle.Left()).Grow()}).Children(options.corner);
  // The top inset equals the header's height, so the two do not overlap. On 1280 by 720 this
  // leaves 1280 - 48 = 1232 by 720 - 88 - 24 = 608.
  const View body = Stack(content).Fill({theme::kMargin, theme::kHeaderHeight, theme::kMargin, theme::kMargin});
  return Stack({Backdrop(options.background), header, body}).Fill();
}

View ScrollArea(Axis axis, View content) { return ui::Scroll(axis, content).Padding(kListPadding).With<ScrollMark>(); }

View ScrollList(Axis axis, float gap, const Views& items) {
  return ScrollArea(axis, axis == kVertical ? Column(gap, items) : Row(gap, items));
}

// The lazy list lays out cells of one given size instead of taking a content view, so it cannot go
// through `ScrollArea` and repeats the padding and mark.
View LongList(Axis axis, Vec2 cell, float gap, int lanes) {
  return ui::LazyScroll(axis, cell, gap, lanes).Padding(kListPadding).With<ScrollMark>();
}

}  // namespace brawlora::kit
