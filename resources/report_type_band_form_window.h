// The structure of the form for one detail band of a report type: its number and name, placement
// and paging. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& reportTypeBandFormWindow();

}  // namespace resources
