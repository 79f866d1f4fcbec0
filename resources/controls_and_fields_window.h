// The controls-and-fields tool window: a small floating window beside the designer with the font,
// style, justification and text of the current control, the drawing tools, and the report type's
// fields to drag onto the canvas. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& controlsAndFieldsWindow();

// Icons the window changes while it runs: the roll button's, rolled down and rolled up.
inline constexpr const char* kRollUpIcon = ":/tolmerin/roll_up.xpm";
inline constexpr const char* kRollDownIcon = ":/tolmerin/roll_down.xpm";

}  // namespace resources
