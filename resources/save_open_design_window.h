// The window in which the user picks a design to open or names the design to save: the designs of
// a report type on the left, the report types on the right, the design name, the standard-design
// check box, and OK, Cancel, Help and Delete. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& saveOpenDesignWindow();

}  // namespace resources
