// The print preview window "Report Preview": its menus, toolbar (print, exit, zoom, the page and
// grid spins) and status bar; the thumbnails and the zoomed page are made at run time.
// Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& reportPreviewWindow();

}  // namespace resources
