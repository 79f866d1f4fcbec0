// The band properties window: a band's position and size, each a default or a fixed value, and a
// detail band's page options and keep-together counts. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& bandPropertiesWindow();

// The window's height without the detail band's groups, for the page form, header and footer: the
// sheet ends below the position group.
inline constexpr int kBandPropertiesShortHeight = 118;

}  // namespace resources
