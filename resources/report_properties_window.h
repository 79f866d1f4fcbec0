// The report properties window: the paper from the paper-format list or by hand, its unit and
// orientation, the detail area and the report's default font. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& reportPropertiesWindow();

}  // namespace resources
