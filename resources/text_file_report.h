// The report a text file prints as: one detail band holding one string in Courier New across
// the detail area's width, the report's own font Arial. Layer: resources; the report structure
// only; the procedure that prints it attaches the line to the string.
#pragma once

#include "platform/report/report.h"

namespace resources {

struct TextFileReport {
  report::Report report;
  int detail = 0;    // ?DETAIL: the band printed once per line
  int textLine = 0;  // ?LOC:TEXTLINE: the string showing the line
};

TextFileReport textFileReport();

}  // namespace resources
