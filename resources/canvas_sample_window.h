// The canvas sample window: one control of each kind the canvas draws, for looking at the
// runtime's painting (its screenshot test writes a PNG of it). Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& canvasSampleWindow();

}  // namespace resources
