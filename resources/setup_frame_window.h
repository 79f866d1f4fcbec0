// The setup program's application frame: its menus, which start every other window of the setup
// program, and the MDI area those windows open in. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& setupFrameWindow();

}  // namespace resources
