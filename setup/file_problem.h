// A text-line file operation that failed, and the message the setup program's windows show for
// it ("Could not open the file:qosimes.ini.  Error returned: (2) - File Not Found").
// Layer: setup/; plain text, shows nothing itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/text_line_file.h"

namespace setup {

struct FileProblem {
  std::int32_t code = 0;      // the file's error code
  std::string text;           // its text
  bool whileReading = false;  // the file opened, but a line could not be read
  std::int32_t longLine = 0;  // a line too long to be kept whole (its number from 1; 0 none)
};

// A line longer than the reader or writer keeps whole: refused rather than cut.
FileProblem longLineProblem(std::int32_t line, std::size_t width);

// The last error of file.
FileProblem problemOf(const files::TextLineFile& file);

// what (ending in ':'), the file's name with trailing blanks cut, ".  Error returned: (", the code,
// ") - " and the error's text; for a line too long, what, the name, ".  " and the text naming it.
std::string problemMessage(std::string_view what, std::string_view name, const FileProblem& problem);

}  // namespace setup
