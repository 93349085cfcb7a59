// The pieces that the result screens are laid out from, so that a win, a loss and a revive look of one family.
#pragma once

#include <array>

#include "engine/ui/view.h"
#include "foundation/prelude.h"
#include "foundation/ui/kit/words.h"
#include "modes/results/result_parts.h"

namespace brawlora::results {

/// The large banner word over a result: "Victory!" in gold, "Defeated" in grey.
View Headline(const kit::Words& words, bool won);
/// The row of three stars above the missions. Binds the lit stars.
View TopStars(Ref<GameObject>& grid, std::array<Ref<GameObject>, 3>& lit);
/// The three missions, each with a star that lights when it was met.
View MissionList(Ref<GameObject>& grid, std::array<Ref<GameObject>, 3>& marks, std::array<Ref<Label>, 3>& texts);
/// A figure with its caption above, in a dark well.
View Figure(const kit::Words& caption, const kit::Art& icon, Ref<Label>& value, const Views& extras = {});

}  // namespace brawlora::results
