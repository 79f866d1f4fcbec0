// A small form over one report type (its number, name and number of detail bands) with OK and
// Cancel, on which the update-form pattern is exercised. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& sampleFormWindow();

}  // namespace resources
