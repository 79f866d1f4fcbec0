// Parsing one logical line of a REPORT structure into a ReportStructureEntry: the statement's label,
// word and attributes, and for the REPORT line the report's unit, orientation and paper.
// Layer: setup/; pure parsing over the attribute routines and the equate evaluation, no I/O.
#pragma once

#include <string>
#include <string_view>

#include "setup/report_structure.h"

namespace setup {

// A logical line split at its first blank: the label before it (blank for a line that starts with
// a blank), the statement word from it up to the first "," or "(" after it, and the tail from that
// "," or "(" to the end of the line (empty when the line has neither).
struct StatementParts {
  std::string_view label;  // trimmed
  std::string_view word;   // trimmed
  std::string_view tail;
};
StatementParts SplitStatement(std::string_view line);

// True for the words that open a band or the report: REPORT, FORM, HEADER, FOOTER, DETAIL, BREAK,
// compared in capitals.
bool IsStructureWord(std::string_view word);

// Fills entry (cleared by the caller) from a REPORT, FORM, HEADER, FOOTER, DETAIL or BREAK line,
// with or without a label: label, word, AT, FONT, USE, COLOR and FILL; for DETAIL, HEADER and
// FOOTER the band attributes; for REPORT also the report's unit, orientation and paper in report.
void ParseStructureLine(std::string_view line, ReportStructureEntry& entry, ParsedReportStructure& report,
                        const ImportPaperQueue& papers);

// Fills entry (cleared by the caller) from a control line or END: AT, FONT, USE, the flags, the
// justification, the text parameter, ANGLE, COLOR, FILL and TRN.
void ParseControlLine(std::string_view line, ReportStructureEntry& entry);

// AT(x,y,width,height) of the tail; absent or empty parameters leave 0.
void ParseAtAttribute(std::string_view tail, ReportStructureEntry& entry);
// FONT(name,size,colour,style) of the tail; colour and style names are evaluated.
void ParseFontAttribute(std::string_view tail, ReportStructureEntry& entry);
// PAPER of a REPORT line's tail, its paper given by number or by name (PAPER:A4, PAPER:USER):
// LOC_PAPERNUMBER, LOC_PAPERH and LOC_PAPERW of report, in the unit
// report.LOC_MEASUREUNIT names (millimetres for "MM", thousandths of an inch otherwise); sizes of the
// paper table are converted from millimetres, an inch paper taking its exact size.
void ParsePaperAttribute(std::string_view tail, ParsedReportStructure& report,
                         const ImportPaperQueue& papers);

// A COLOR or FILL value: a value naming "COLOR:" equates is replaced by its evaluated number (empty
// when it cannot be evaluated); any other value is returned as it is.
std::string EvaluateColor(std::string_view value);
std::string EvaluateFillColor(std::string_view value);

}  // namespace setup
