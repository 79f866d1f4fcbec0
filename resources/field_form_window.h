// The field form's structure: the two names, the control kinds and bands as check boxes, the
// picture, the justification and Resizable, with OK, Cancel and Help. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& fieldFormWindow();

}  // namespace resources
