// The control properties window: the control's type, field, picture or text and field properties,
// the box and line properties, and its position and size, on three tabs. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& controlPropertiesWindow();

}  // namespace resources
