// The export window: the exchange file's name, the report types and the designs of the one
// highlighted with their tag icons, the tag buttons, and the writing of the tagged designs to a new
// or an existing exchange file with its progress. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& exportDesignsWindow();

// The designs list's icons: 1 untagged, 2 tagged.
inline constexpr const char* kUntaggedIcon = ":/tolmerin/checkoff.xpm";
inline constexpr const char* kTaggedIcon = ":/tolmerin/checkon.xpm";

}  // namespace resources
