// The report-types browse's structure: the list of type names on one tab, with Select, New,
// Change, Delete, Close and Help. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& reportTypesWindow();

}  // namespace resources
