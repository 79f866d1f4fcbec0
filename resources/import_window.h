// The import window of the setup program: the host application's project file, the list of its
// report-structure files with their status, what to import, the log options and the import
// buttons; two further tabs of parse results that stay hidden. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& importWindow();

// The list's status icons, by status number (1 no layout, 2 layout present, 3 imported, 4 error).
extern const char* const kImportStatusIcons[4];

}  // namespace resources
