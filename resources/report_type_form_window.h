// The report-type form's structure: the type's name and number of details, and the list of its
// detail bands with New, Change and Delete. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& reportTypeFormWindow();

}  // namespace resources
