// The example the picture editor shows beside a display picture, made by the formatter the report
// engine prints with, so that the editor shows what prints. Layer: platform/picture; text at rest
// in and out, no Qt in this interface.
#pragma once

#include <string>
#include <string_view>

namespace picture {

// pictureExample (picture_format.h) for a picture as text at rest, as such text: "@N-12.2" gives
// "-<<<<,<<#.##", "@D6." gives "31.10.1959", "@S3" gives "$$$"; empty for a picture of another type.
std::string pictureExampleText(std::string_view picture);

}  // namespace picture
