/*
 * Keeps the old picture until a rehearsed drawing of the new one finds everything at hand.
 */
#include "engine/draw/steady_picture.h"

#include "engine/draw/painter.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// The most ticks that a slow display runs between two frames.
constexpr std::int64_t kCatchUpTicks = 6;

}  // namespace

// Last drawn at tick 100, it continues at 106 but not at 107.
bool Presence::Continues() { return Time::TickCount() - std::exchange(lastTick_, Time::TickCount()) <= kCatchUpTicks; }

const Picture& SteadyPicture::Shown(Painter& painter, const Picture& wanted,
                                    const std::function<void(Painter&, const Picture&)>& draw) {
  // Comes before the early return, so that frames with an unchanged picture count as presence too.
  const bool continues = presence_.Continues();
  if (shown_ == wanted) return shown_;
  const bool waits = continues && !shown_.IsEmpty() && !shown_.IsMissing() && !wanted.IsEmpty();
  if (!waits || painter.HasAtHand([&](Painter& rehearsal) { draw(rehearsal, wanted); })) shown_ = wanted;
  return shown_;
}

}  // namespace engine
