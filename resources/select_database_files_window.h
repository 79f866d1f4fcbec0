// The dialog in which the setup program's user names the main and the layout database, to open
// existing ones or to create new ones. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& selectDatabaseFilesWindow();

}  // namespace resources
