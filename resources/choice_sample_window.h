// A window holding one of each control that offers rows or a choice: a list, a sheet of two tabs
// with a control on each, an option group of two radio buttons, a drop list of fixed items and
// one of rows, and entries and a spin box with pictures; resizable. The runtime's tests drive it.
// Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& choiceSampleWindow();

}  // namespace resources
