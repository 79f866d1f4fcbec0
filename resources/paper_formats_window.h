// The paper-format browse's structure: the list of format names on one tab, with New, Change,
// Delete, Select, Close and Help. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

// The texts in the structure are the English ones; the browse replaces them with the translation's.
const ui::WindowSpec& paperFormatsWindow();

}  // namespace resources
