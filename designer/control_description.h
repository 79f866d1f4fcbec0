// The short description of a report control that the designer's status line shows.
// Layer: designer/ (object model helpers); pure text work, no windows, no store.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/fixed_string.h"

namespace designer {

// "<type name>" for boxes and lines, "<type name>: <PICTURE>" for groups, strings and images with
// a file, "<type name>: <USERFIELDNAME>/<FIELDNAME>" for data controls and images bound to a field;
// blank for an unknown type. Cut at 64 characters.
store::FixedString<64> ControlDescription(std::uint8_t CONTROLTYPE, std::string_view USERFIELDNAME,
                                          std::string_view FIELDNAME, std::string_view PICTURE);

}  // namespace designer
