// Names of the control types for the designer's lists and status line.
// Part of designer/; gives the built-in English names until the user-interface text table
// serves them. No windows here.
#include "designer/control_type_text.h"

#include <array>
#include <string_view>

namespace designer {

std::string ControlTypeText(std::uint8_t controlType) {
  // Built-in defaults of ControlTypeImage ... ControlTypeTextField, in control-type order.
  static constexpr std::array<std::string_view, 8> kDefaults = {"Image",  "Box",   "Line",     "Group",
                                                                "String", "Field", "Checkbox", "TextField"};
  if (controlType < 1 || controlType > kDefaults.size()) return {};
  return std::string(kDefaults[controlType - 1]);
}

}  // namespace designer
