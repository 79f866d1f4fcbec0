// EnterText: the small modal "Enter text" dialog in which the user edits a text of up to 255
// characters (the text of a string control). Layer: designer/ (dialogs); a window procedure on the
// caller's logical thread.
#pragma once

#include <string_view>

#include "platform/base/fixed_string.h"

namespace designer {

// The text as the user edited it after OK; the text exactly as passed (cut to 255) after Cancel or
// any other way of closing. Sets Glo:Response: 1 OK, 2 otherwise.
store::FixedString<255> EnterText(std::string_view text);

}  // namespace designer
