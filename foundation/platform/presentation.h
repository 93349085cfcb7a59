// Which of the game's two presentations runs: the normal one, or the review presentation with its human heroes, its
// own progress and fewer features. The remote configuration decides, and may change its mind during a run, so ask at
// the moment of use.
#pragma once

#include "foundation/prelude.h"

namespace brawlora {

/// `CC_Interface::current->isForReview`, and false while there is no facade.
bool IsForReview();

}  // namespace brawlora
