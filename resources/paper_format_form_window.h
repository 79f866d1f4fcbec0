// The paper-format form's structure: the format's name, scale, orientation, width and height, with
// OK, Cancel and Help. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

// The texts in the structure are the English ones; the form replaces them with the translation's.
const ui::WindowSpec& paperFormatFormWindow();

}  // namespace resources
