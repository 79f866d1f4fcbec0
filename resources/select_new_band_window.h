// The select-new-band window: a drop list of the bands that can still be inserted.
// Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& selectNewBandWindow();

}  // namespace resources
