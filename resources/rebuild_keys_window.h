// The setup program's key-rebuild window: a warning about the collating sequence, the label of the
// table being rebuilt while a rebuild runs, and its two buttons. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& rebuildKeysWindow();

}  // namespace resources
