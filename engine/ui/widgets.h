// Every kind of widget, for the sources of screens.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/show_hide_animator.h"
#include "engine/ui/text_input.h"
#include "engine/ui/view.h"
#include "engine/ui/widget.h"
