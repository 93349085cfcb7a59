// The whole widget kit, for the sources of screens. README.md shows how it is used.
#pragma once

#include "engine/ui/widgets.h"
#include "foundation/ui/kit/buttons.h"
#include "foundation/ui/kit/decoration.h"
#include "foundation/ui/kit/displays.h"
#include "foundation/ui/kit/frames.h"
#include "foundation/ui/kit/inputs.h"
#include "foundation/ui/kit/words.h"
#include "foundation/ui/theme.h"
