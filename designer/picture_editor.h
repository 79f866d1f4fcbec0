// EditPicture: the "Field picture format" dialog in which the user composes a field's display
// picture from its parts, and its silent mode, which only works out the example of a picture.
// Layer: designer/ (dialogs); a modal window procedure on the caller's logical thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/fixed_string.h"

namespace designer {

// Edits picture (its first 40 characters). example is the caller's text variable: on OK, and in
// silent mode, it receives the example, cut or padded to its length; after Cancel it is left as it
// was. silent 1: no window is shown; the picture's type and example are worked out and the call
// returns at once. Answers the edited picture after OK, the picture as passed (cut to 40) otherwise;
// Glo:Response is 1 after OK and 2 otherwise, so a caller takes the answer only when it is 1.
store::FixedString<40> EditPicture(std::string_view picture, std::span<char> example, std::uint8_t silent);

template <std::size_t N>
store::FixedString<40> EditPicture(std::string_view picture, store::FixedString<N>& example,
                                   std::uint8_t silent) {
  return EditPicture(picture, std::span<char>(example.data(), N), silent);
}

}  // namespace designer
