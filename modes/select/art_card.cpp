#include "modes/select/art_card.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "foundation/ui/kit/frames.h"

namespace brawlora {
namespace {

constexpr float kRim = 6;
/// The caption stands in the dark band at the foot of the art, which is a sixth of its height.
constexpr float kCaptionShare = 1.0f / 6;
/// Room for two lines of the smallest caption.
constexpr float kLeastBand = 50;

}  // namespace

View ArtCard(const kit::Art& art, const kit::Words& caption, Vec2 size, const Views& overlay) {
  const View picture = ui::Image(art.picture).Fill(kRim);
  picture.Object().Get<Image>()->fit = Image::Fit::Cover;
  const float band = std::max(size.y * kCaptionShare, kLeastBand);
  // A caption taller than the art's own dark foot gets a shade of its own.
  const View shade =
      ui::Image().Tint(theme::kInk.WithAlpha(0.45f)).Size(size.x - 2 * kRim, band).Pin(Anchor::Bottom, {0, kRim});
  const View title = kit::Text(caption, theme::kHeading.Sized(std::min(30.0f, band * 0.36f)).Wrapped())
                         .Size(size.x - 4 * kRim, band - kRim)
                         .Pin(Anchor::Bottom, {0, kRim});
  return kit::Card(theme::kEdge, {}).Size(size.x, size.y).Children({picture, shade, title}).Children(overlay);
}

}  // namespace brawlora
