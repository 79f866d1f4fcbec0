// The setup program's About window: the product's name and version, the maker's logo and contact
// details, and "Report Setup program"; no caption. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& aboutWindow();

}  // namespace resources
