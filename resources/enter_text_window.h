// The "Enter text" window: one entry for a text of up to 255 characters. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& enterTextWindow();

}  // namespace resources
