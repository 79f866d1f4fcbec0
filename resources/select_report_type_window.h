// The window in which the user picks the report type of a new design: the report types by name,
// a locator entry above them, Select, Close and Help. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& selectReportTypeWindow();

}  // namespace resources
