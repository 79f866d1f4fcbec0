// How many characters of a fixed-pitch string fit across it, for reports that print text files
// line by line. Layer: setup/; measures through the report engine, paints nothing.
#pragma once

#include <cstddef>

#include "platform/report/report.h"

namespace setup {

// The characters of the control's font (its own over the report's) that fit in its width; at
// least 1.
std::size_t fixedPitchColumns(const report::Report& r, int control);

}  // namespace setup
