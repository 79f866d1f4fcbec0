// The export window: the exchange file's name, the report types and the designs of the one
// highlighted with their tag icons, the tag buttons, and the writing of the tagged designs to a new
// or an existing exchange file with its progress. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"
#include "resources/tag_icons.h"  // the designs list's icons

namespace resources {

const ui::WindowSpec& exportDesignsWindow();

}  // namespace resources
