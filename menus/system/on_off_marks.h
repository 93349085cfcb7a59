// The switches of the pause and settings screens. Each shows one of a pair of marks: [0] while its setting is off,
// [1] while it is on.
#pragma once

#include <array>

#include "engine/ui/view.h"
#include "foundation/prelude.h"
#include "foundation/ui/kit/words.h"

namespace brawlora {

using OnOffMarks = std::array<Ref<GameObject>, 2>;

/// Shows the mark that matches `on`.
void ShowOnOff(const OnOffMarks& marks, bool on);

/// A square button with the setting's icon (its "_off" form while off) over an ON or OFF pill. Binds the marks.
View OnOffSwitch(const char* icon, const kit::Words& caption, OnOffMarks& marks, Handler handler);

}  // namespace brawlora
