// The designer's name of each control type, as the user sees it in drop lists and the status line.
// Layer: designer/; reads the user-interface text table, no windows here.
#pragma once

#include <cstdint>
#include <string>

namespace designer {

// The name of control type 1 (image) to 8 (text field) without trailing blanks: the user-interface
// texts ControlTypeImage, ControlTypeBox, ControlTypeLine, ControlTypeGroup, ControlTypeString,
// ControlTypeField, ControlTypeCheckbox and ControlTypeTextField (blank until the table is loaded).
// Blank for any other type.
std::string ControlTypeText(std::uint8_t controlType);

}  // namespace designer
