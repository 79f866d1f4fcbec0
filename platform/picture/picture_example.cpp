// The picture editor's example through the formatter, with the text the designer keeps.
// Layer: platform/picture; pure text formatting, no painting.
#include "platform/picture/picture_example.h"

#include "platform/picture/picture_format.h"
#include "platform/text/windows1252.h"

namespace picture {

std::string pictureExampleText(std::string_view picture) {
  return text::toWindows1252(pictureExample(text::fromWindows1252(picture)));
}

}  // namespace picture
