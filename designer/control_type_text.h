// The designer's name of each control type, as the user sees it in drop lists and the status line.
// Part of designer/; the one place the designer asks for these names, so that the translated
// user-interface texts replace the built-in ones here alone. No windows here.
#pragma once

#include <cstdint>
#include <string>

namespace designer {

// The name of control type 1 (image) to 8 (text field): the user-interface texts ControlTypeImage,
// ControlTypeBox, ControlTypeLine, ControlTypeGroup, ControlTypeString, ControlTypeField,
// ControlTypeCheckbox and ControlTypeTextField. Blank for any other type.
std::string ControlTypeText(std::uint8_t controlType);

}  // namespace designer
