// The window shown while an update database is merged into the design database when the designer
// starts: the step in progress, a progress bar and its percentage; it takes no input.
// Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& updateMergeWindow();

}  // namespace resources
