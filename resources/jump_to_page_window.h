// The preview's dialog "Jump to a Report Page": a page spin with OK and Cancel.
// Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& jumpToPageWindow();

}  // namespace resources
