// The order in which the battle's world is drawn: values for `Drawable::layer`, from the back to the front.
#pragma once

namespace brawlora::StageLayer {

inline constexpr int kArena = -1000;
inline constexpr int kMoonlight = -900;
/// The dark veil behind a power skill's close-up. Fighters and their energy lie above it.
inline constexpr int kVeil = -800;
inline constexpr int kDrops = 500;

}  // namespace brawlora::StageLayer
