// What every lesson looks like, so that the fight's and the menus' read as one family: Ulvar the mentor, who speaks
// over a dim screen, and the ring and hand that point at what to touch.
#pragma once

#include "engine/ui/view.h"
#include "foundation/fighters/roster.h"

namespace engine {
class Label;
}  // namespace engine

namespace brawlora::tutorial {

/// Ulvar, the owl-headed sage who teaches.
FighterLook MentorLook();
/// A ring that breathes round a control of this size, and a hand that taps it; hidden until its step.
View Pointer(float controlSize);
/// Ulvar at the bottom left, this tall, with his words beside him (bound to `words`) and the hint to tap on. A tap
/// anywhere on it calls `next`.
View MentorSpeaking(Handler next, Ref<Label>& words, float mentorSize, float bubbleWidth);

}  // namespace brawlora::tutorial
