// The report the translation file prints as: a page header with the file's name, a detail line in
// Courier New per line of the file (regular, or bold for a line without '='), and a page footer
// with the page number, the print time and the print date. Layer: resources; the report
// structure only; the editor attaches its values.
#pragma once

#include "platform/report/report.h"

namespace resources {

struct TranslationPrintReport {
  report::Report report;
  int fileName = 0;       // the header's string showing the file's name
  int line = 0;           // the detail band of a key=text line
  int lineText = 0;       // its string
  int wholeLine = 0;      // the detail band of a line without '=', in bold
  int wholeLineText = 0;  // its string
  int printTime = 0;      // ?LOC:PRINTTIME, picture "@t8"
  int printDate = 0;      // ?LOC:PRINTDATE, picture "@d017"
};

TranslationPrintReport translationPrintReport();

}  // namespace resources
