/*
 * Builds the widgets that show amounts, rewards and ranks, and draws the bar. The view functions
 * lay out the children and attach a widget component, through which a screen later changes what is
 * shown. These components find their parts by bound references, by child order or by a search
 * among the children, so a change to a view's tree has to be matched in its component. BarWidget
 * alone paints itself, from pictures it caches by height and colour.
 */
#include "foundation/ui/kit/displays.h"

#include "engine/draw/painter.h"
#include "foundation/ui/kit/buttons.h"
#include "foundation/ui/kit/decoration.h"
#include "foundation/ui/kit/frames.h"
#include "foundation/ui/kit/paints.h"

namespace brawlora::kit {
namespace {

/// A bar's pictures are painted this long, and stretched but for their ends.
constexpr float kBarPaintLength = 32;
constexpr float kBarEnd = 3;

// Order matters in the table of these, since the first match wins: "SSL" has to come before "SS",
// and "SS" before "S". The empty letters at the end match whatever is left, such as "C", so the
// search in SetRank finds a row for any string, even an empty one.
struct RankFrame {
  std::string_view letters;
  const char* icon;
};

/// The first row whose letters start the rank's.
constexpr RankFrame kRankFrames[] = {
    {"BE", "rank_frame_ember"}, {"SSL", "rank_frame_ember"}, {"SL", "rank_frame_ember"}, {"L", "rank_frame_ember"},
    {"SS", "rank_frame_red"},   {"U", "rank_frame_red"},     {"S", "rank_frame_violet"}, {"A", "rank_frame_blue"},
    {"B", "rank_frame_green"},  {"", "rank_frame_grey"},
};

// A piece is at least as long as its two ends, which must not overlap: 1% of a 200 long bar would
// be 2, but is drawn as 6. A share of zero or less draws nothing, and one above 1 counts as full.
void DrawBarPiece(Painter& painter, const Picture& picture, Rect rect, float share, Color color = kWhite) {
  if (share <= 0) return;
  rect.max.x = rect.min.x + std::max(2 * kBarEnd, rect.Size().x * Clamp01(share));
  painter.DrawNineSlice(picture, rect.Grown(paints::kBleed), paints::kBleed + kBarEnd, color);
}

}  // namespace

// Starts from the present `fill`, so a call during a running tween carries on from where the bar
// stands. The old tween has to go first, or both would write `fill`.
Tween BarWidget::FillTo(float target, float seconds) {
  filling_.Kill();
  filling_ = Tween::Value(Owner(), fill, target, seconds, [this](float value) { fill = value; });
  return filling_;
}

void BarWidget::Draw(Painter& painter) const {
  const Rect rect = Widget::Of(Owner()).PlacedRect();
  const Vec2 paintSize(kBarPaintLength, std::round(rect.Size().y));
  // The length is not compared, since the pictures are stretched to it; only a new height or
  // colour needs a repaint.
  if (paintSize.y != paintedHeight_ || fillColor != paintedColor_) {
    track_ = paints::BarTrack(paintSize);
    paint_ = paints::BarFill(paintSize, fillColor);
    paintedHeight_ = paintSize.y;
    paintedColor_ = fillColor;
  }
  const float side = mirrored ? -1.0f : 1.0f;
  // Shears first and then flips x, so a mirrored bar needs no drawing code of its own: its left
  // end, where the fill starts, lands on the right.
  painter.Transform({{side, 0}, {side * std::tan(Radians(lean)), 1}, {}});
  DrawBarPiece(painter, track_, rect, 1);
  // Drawn before the fill, which covers it up to its own share: with a fill of 0.4 and a trail of
  // 0.7, the pale part shows from 0.4 to 0.7. The scope keeps the silhouette colour off the fill.
  if (trail > fill) {
    const Painter::Scope scope(painter);
    painter.Silhouette(Color::Hex(0xFFD9DF));
    DrawBarPiece(painter, paint_, rect, trail);
  }
  DrawBarPiece(painter, paint_, rect, fill);
  // Four segments give three cuts, at 0.25, 0.5 and 0.75; 0 or 1 gives none.
  for (int cut = 1; cut < segments; ++cut) {
    const float x = Mix(rect.min.x, rect.max.x, static_cast<float>(cut) / static_cast<float>(segments));
    painter.FillLimb({x, rect.min.y}, {x, rect.max.y}, 1.2f, 1.2f, theme::kInk);
  }
}

View Bar(Color color, Vec2 size, float fill, const Words& label) {
  const float textSize = std::max(15.0f, size.y * 0.7f);
  const View text = Text(label, theme::kValue.Sized(textSize)).Height(textSize * 1.3f).FillWidth(6).Pin(Anchor::Center);
  const View bar = Stack({text}).Size(size.x, size.y);
  bar.Object().Add<BarWidget>(color).fill = fill;
  return bar;
}

void TileWidget::Show(const Art& art, const Words& words, Color color) {
  icon->SetPicture(art.picture);
  words.ShowOn(*amount);
  face->SetAccent(color);
}

// Each change destroys the old mark and builds a new one, so no reference to a mark should be
// kept. The sibling index of 2 counts on Tile having added the icon and the amount as its first
// two children.
void TileWidget::SetState(State state) {
  if (std::exchange(state_, state) == state) return;
  if (mark_) mark_->Destroy();
  if (state == State::Normal) return;
  const float size = Widget::Of(Owner()).Size().y;
  const View mark = state == State::Ready     ? Highlight().With<Pulse>(0.025f)
                    : state == State::Claimed ? Veil({Icon("tick_green", size * 0.8f)})
                                              : Veil({Icon("lock", size * 0.5f)});
  mark_ = mark.AttachTo(Owner());
  // Over the icon and the amount, but under any badge.
  mark_->SetSiblingIndex(2);
}

View Tile(const Art& icon, const Words& amount, Color color, float size) {
  const View tile = View().Size(size).With<Face>(paints::Tile, color);
  TileWidget& widget = tile.Object().Add<TileWidget>();
  const theme::Type type = theme::kValue.Sized(std::max(15.0f, size * 0.22f)).Right();
  return tile.Bind(widget.face)
      .Children({
          Icon(icon, size * 0.76f).Pin(Anchor::Center, {0, size * 0.04f}).Bind(widget.icon),
          Text(amount, type).FillWidth(size * 0.07f).Pin(Anchor::Bottom, {0, size * 0.025f}).Bind(widget.amount),
      });
}

View RewardRow(const std::vector<RewardItem>& rewards, float tileSize) {
  const View row = Row(theme::kGap);
  for (const RewardItem& reward : rewards) row.Children({Tile(reward.icon, reward.amount, reward.color, tileSize)});
  return Inset({row});
}

// The empty square in the stack keeps the pill at least as wide as it is high, so that a lone "!"
// sits on a circle; longer text widens it.
View Pill(const Words& text, Color color, float height) {
  const View label = Text(text, theme::kValue.Sized(height * 0.58f)).Padding({height * 0.27f, 0});
  return Stack({View().Size(height), label}).Height(height).With<Face>(paints::Pill, color);
}

View Badge(const Words& text, Color color, float height) {
  return Pill(text, color, height).Pin(Anchor::TopRight, Vec2(-height * 0.33f));
}

// Children without an image are passed over and use up none of the count. A count beyond the
// number of stars lights them all, and zero or less lights none.
void StarsWidget::SetCount(int count) {
  for (const GameObject* star : Owner().Children()) {
    if (auto* image = star->Get<Image>()) image->SetPicture(Picture(count-- > 0 ? "icons/star" : "icons/star_empty"));
  }
}

View Stars(int count, int outOf, float size) {
  const View row = Row(0, Repeat(outOf, [size](int) { return Icon({}, size); }));
  row.Object().Add<StarsWidget>().SetCount(count);
  return row;
}

void RankWidget::SetRank(const std::string& letters) {
  const auto* frame =
      std::ranges::find_if(kRankFrames, [&](const RankFrame& row) { return letters.starts_with(row.letters); });
  Owner().Get<Image>()->SetPicture(Art(frame->icon).picture);
  Owner().GetInChildren<Label>()->SetText(letters);
}

View RankBadge(const std::string& letters, float size) {
  theme::Type type = theme::kHeading.Sized(size * 0.4f);
  type.minSize = size * 0.16f;
  const View badge = Icon({}, size).Children({Text({}, type).Size(size * 0.54f, size * 0.6f)});
  // The label has to be in place by now, as SetRank looks for it among the children and uses it
  // unchecked.
  badge.Object().Add<RankWidget>().SetRank(letters);
  return badge;
}

View Wallet(const Art& icon, std::optional<Handler> onAdd, float width) {
  constexpr float kHeight = 42;
  // The icon is 56 wide and starts 16 outside the left edge, so it ends at 40, and the left
  // padding of 44 keeps the number clear of it.
  const View wallet = Row(10, {Text("0", theme::kValue.Sized(23).Right()).Grow()})
                          .Size(width, kHeight)
                          .Padding({44, 0, onAdd ? 2.0f : 16.0f, 0})
                          .With<Face>(paints::LeaningWell, theme::kNight)
                          .Children({Icon(icon, 56).Pin(Anchor::Left, {-16, 0})});
  if (!onAdd) return wallet;
  // The whole wallet takes the tap, as the plus alone is small for a thumb.
  const View plus =
      Stack({Icon("plus", 32)}).Size(38).Padding({0, 0, 0, 4}).With<ButtonFace>(Tone::Purchase, theme::kLean);
  return wallet.Children({plus}).OnClick(std::move(*onAdd));
}

}  // namespace brawlora::kit
