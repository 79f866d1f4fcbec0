// The sample text a field control shows on the canvas in place of its data, built from the
// control's display picture. Layer: designer/ (object model helpers); pure text work, no windows.
#pragma once

#include <string_view>

#include "platform/base/fixed_string.h"

namespace designer {

// The sample text of a display picture: placeholder characters as wide as the picture, with its
// separators, signs, currency strings and date or time layout ("@n-10.2" gives "-<<,<<#.##").
// Cut at 256 characters. A picture that gives no sample (an unknown type, a date or time format
// that does not exist, an empty pattern or string length) gives userFieldName instead.
store::FixedString<256> PictureSampleText(std::string_view picture, std::string_view userFieldName);

}  // namespace designer
