// The preview's dialog "Change the Report Display": how many thumbnails across and down.
// Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& changeDisplayWindow();

}  // namespace resources
