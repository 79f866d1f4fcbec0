// The fields-on-a-report-type window's structure: the report type's drop list, the fields on the
// type beside all other fields (each row with its tag icon), the buttons that move tagged fields
// between them, the tag buttons of each list, Change, Close and Help. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& fieldsOnTypeWindow();

}  // namespace resources
