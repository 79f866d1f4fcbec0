// One logical line of a REPORT structure into a ReportStructureEntry. Layer: setup/; pure parsing,
// no I/O; colour and style names go to the expression evaluator through font_color_equates.
#include "setup/structure_line_parser.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/base/latin1_case.h"
#include "platform/report/paper_sizes.h"
#include "platform/report/units.h"
#include "setup/font_color_equates.h"
#include "setup/structure_attributes.h"

namespace setup {

namespace {

// Paper of a REPORT line without a usable PAPER: A4 in millimetres, else 11.7 x 8.3 inches.
constexpr std::int32_t kDefaultHeightMm = 297;
constexpr std::int32_t kDefaultWidthMm = 210;
constexpr std::int32_t kDefaultHeightThous = 11700;
constexpr std::int32_t kDefaultWidthThous = 8300;

bool contains(std::string_view text, std::string_view upperWord) {
  return store::upperLatin1(text).find(upperWord) != std::string::npos;
}

std::string evaluateWhenNamed(std::string_view value, std::string_view upperPrefix) {
  const std::string_view trimmed = TrimBlanks(value);
  if (trimmed.empty() || !contains(trimmed, upperPrefix)) return std::string(value);
  const std::optional<std::int32_t> number = EvaluateEquates(trimmed);
  return number ? std::to_string(*number) : std::string();
}

// USE of the tail, brackets stripped; a variable's value is cut before its first comma (the
// further parameters of USE are not part of the name), an equate's is kept whole.
std::string useValue(std::string_view tail) {
  std::string use = StripBrackets(GetAttributeValue(tail, ",USE"));
  if (!use.empty() && use.front() != '?') use = use.substr(0, use.find(','));
  return use;
}

// PAGEBEFORE / PAGEAFTER of a DETAIL: 0 when absent; present, a new page, so at least 1: a bare
// keyword or an empty parameter is 1 and a value is held within 1 to 255, never wrapped to 0.
std::uint8_t pageBreak(std::string_view tail, std::string_view keyword, std::string_view name) {
  if (!HasAttribute(tail, keyword)) return 0;
  const std::string parameter = GetParameter(GetAttributeValue(tail, name), 1);
  const std::int32_t value = TrimBlanks(parameter).empty() ? 1 : StructureNumber(parameter);
  return static_cast<std::uint8_t>(std::clamp(value, 1, 255));
}

void parseCommonAttributes(std::string_view tail, ReportStructureEntry& entry) {
  ParseAtAttribute(tail, entry);
  ParseFontAttribute(tail, entry);
  entry.LOC_RQUSEVAR = useValue(tail);
}

// A paper size of the table, in millimetres, in the design's unit.
std::int32_t millimetresIn(std::int32_t millimetres, bool designInMillimetres) {
  if (designInMillimetres) return millimetres;
  return static_cast<std::int32_t>(std::lround(report::toThous(millimetres, report::Unit::MM)));
}

}  // namespace

StatementParts SplitStatement(std::string_view line) {
  StatementParts parts;
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) {
    parts.label = TrimBlanks(line);
    return parts;
  }
  parts.label = TrimBlanks(line.substr(0, blank));
  const std::size_t wordEnd = line.find_first_of(",(", blank);
  if (wordEnd == std::string_view::npos) {
    parts.word = TrimBlanks(line.substr(blank));
    return parts;
  }
  parts.word = TrimBlanks(line.substr(blank, wordEnd - blank));
  parts.tail = line.substr(wordEnd);
  return parts;
}

bool IsStructureWord(std::string_view word) {
  const std::string upper = store::upperLatin1(word);
  return upper == "REPORT" || upper == "FORM" || upper == "HEADER" || upper == "FOOTER" ||
         upper == "DETAIL" || upper == "BREAK";
}

void ParseStructureLine(std::string_view line, ReportStructureEntry& entry, ParsedReportStructure& report,
                        const ImportPaperQueue& papers) {
  const StatementParts parts = SplitStatement(line);
  entry.LOC_RQLABEL = parts.label;
  entry.LOC_RQCONTROLTYPE = parts.word;
  const std::string word = store::upperLatin1(parts.word);
  parseCommonAttributes(parts.tail, entry);

  if (word == "REPORT") {
    report.LOC_MEASUREUNIT = HasAttribute(line, "MM")       ? "MM"
                             : HasAttribute(line, "THOUS")  ? "THOUS"
                             : HasAttribute(line, "POINTS") ? "POINTS"
                                                            : "DLU";
    report.LOC_ORIENTATION = HasAttribute(line, "LANDSCAPE") ? "L" : "P";
    ParsePaperAttribute(parts.tail, report, papers);
  }
  entry.LOC_RQFILL = EvaluateFillColor(StripBrackets(GetAttributeValue(parts.tail, ",FILL")));
  entry.LOC_RQCOLOR = EvaluateColor(StripBrackets(GetAttributeValue(parts.tail, ",COLOR")));

  // Band attributes: a DETAIL's, and those of a break's HEADER and FOOTER, which become detail bands
  // of the design too (a page header or footer does not use them).
  if (word == "DETAIL" || word == "HEADER" || word == "FOOTER") {
    entry.LOC_RQABSOLUTE = HasAttribute(line, "ABSOLUTE");
    entry.LOC_RQALONE = HasAttribute(line, "ALONE");
    entry.LOC_RQPAGEBEFORE = pageBreak(parts.tail, "PAGEBEFORE", ",PAGEBEFORE");
    entry.LOC_RQPAGEAFTER = pageBreak(parts.tail, "PAGEAFTER", ",PAGEAFTER");
    entry.LOC_RQWITHPRIOR = StructureNumber(GetParameter(GetAttributeValue(parts.tail, ",WITHPRIOR"), 1));
    entry.LOC_RQWITHNEXT = StructureNumber(GetParameter(GetAttributeValue(parts.tail, ",WITHNEXT"), 1));
  }
}

void ParseControlLine(std::string_view line, ReportStructureEntry& entry) {
  if (store::upperLatin1(TrimBlanks(line)) == "END") {
    entry.LOC_RQCONTROLTYPE = "END";
    return;
  }
  const StatementParts parts = SplitStatement(line);
  const std::string_view tail = parts.tail;
  entry.LOC_RQLABEL = parts.label;
  entry.LOC_RQCONTROLTYPE = parts.word;
  parseCommonAttributes(tail, entry);

  entry.LOC_RQBOXED = HasAttribute(line, "BOXED");
  entry.LOC_RQPAGENUMBER = HasAttribute(tail, "PAGENO");
  if (HasAttribute(tail, "SUM")) {
    entry.LOC_RQSUM = 1;
    const std::string reset = GetAttributeValue(tail, ",RESET");
    if (!reset.empty()) entry.LOC_RQRESET = GetParameter(reset, 1);
    entry.LOC_RQPAGE = HasAttribute(tail, "PAGE");
  }
  entry.LOC_RQJUSTIFICATION = HasAttribute(tail, "LEFT")     ? "L"
                              : HasAttribute(tail, "RIGHT")  ? "R"
                              : HasAttribute(tail, "CENTER") ? "C"
                                                             : "D";
  entry.LOC_RQRESIZABLE = HasAttribute(line, "RESIZE");

  // The text parameter follows the statement word itself: STRING('Total'), IMAGE('logo.bmp').
  const std::string word = store::upperLatin1(parts.word);
  if (word == "STRING" || word == "GROUP" || word == "CHECK" || word == "IMAGE" || word == "OPTION" ||
      word == "RADIO") {
    entry.LOC_RQTEXT = TextParameter(GetAttributeValue(TrimBlanks(line), parts.word));
  }
  if (word == "STRING") entry.LOC_RQANGLE = StructureNumber(StripBrackets(GetAttributeValue(tail, ",ANGLE")));

  if (word == "BOX") {
    // A box without COLOR or FILL has none (-1), not black.
    entry.LOC_RQCOLOR =
        HasAttribute(tail, "COLOR") ? EvaluateColor(StripBrackets(GetAttributeValue(tail, ",COLOR"))) : "-1";
    entry.LOC_RQFILL = HasAttribute(tail, "FILL")
                           ? EvaluateFillColor(StripBrackets(GetAttributeValue(tail, ",FILL")))
                           : "-1";
  } else {
    entry.LOC_RQCOLOR = EvaluateColor(StripBrackets(GetAttributeValue(tail, ",COLOR")));
    entry.LOC_RQFILL = EvaluateFillColor(StripBrackets(GetAttributeValue(tail, ",FILL")));
  }
  entry.LOC_RQTRANSPARENT = HasAttribute(tail, "TRN");
}

void ParseAtAttribute(std::string_view tail, ReportStructureEntry& entry) {
  const std::string at = GetAttributeValue(tail, ",AT");
  if (at.empty()) return;
  entry.LOC_RQXPOS = StructureNumber(GetParameter(at, 1));
  entry.LOC_RQYPOS = StructureNumber(GetParameter(at, 2));
  entry.LOC_RQWIDTH = StructureNumber(GetParameter(at, 3));
  entry.LOC_RQHEIGHT = StructureNumber(GetParameter(at, 4));
}

void ParseFontAttribute(std::string_view tail, ReportStructureEntry& entry) {
  const std::string font = GetAttributeValue(tail, ",FONT");
  if (font.empty()) return;
  entry.LOC_RQFONTNAME = GetParameter(font, 1);
  entry.LOC_RQFONTSIZE = StructureNumber(GetParameter(font, 2));
  entry.LOC_RQFONTCOLOR = evaluateWhenNamed(GetParameter(font, 3), "COLOR:");
  entry.LOC_RQFONTSTYLE = evaluateWhenNamed(GetParameter(font, 4), "FONT:");
}

void ParsePaperAttribute(std::string_view tail, ParsedReportStructure& report,
                         const ImportPaperQueue& papers) {
  const bool millimetres = report.LOC_MEASUREUNIT == "MM";
  const std::int32_t defaultHeight = millimetres ? kDefaultHeightMm : kDefaultHeightThous;
  const std::int32_t defaultWidth = millimetres ? kDefaultWidthMm : kDefaultWidthThous;
  report.LOC_PAPERNUMBER = kUserPaperNumber;
  report.LOC_PAPERH = defaultHeight;
  report.LOC_PAPERW = defaultWidth;
  report.paperHeightAsWritten = report.paperWidthAsWritten = false;

  const std::string paper = GetAttributeValue(tail, ",PAPER");
  if (!paper.empty()) {
    // A number, or a paper's name (PAPER:A4), or PAPER:USER for the size that follows.
    const std::int32_t number = StructureNumber(evaluateWhenNamed(GetParameter(paper, 1), "PAPER:"));
    if (number == kUserPaperNumber) {
      // The height first, then the width, in the report's own unit.
      report.LOC_PAPERH = StructureNumber(GetParameter(paper, 2));
      report.LOC_PAPERW = StructureNumber(GetParameter(paper, 3));
      report.paperHeightAsWritten = report.LOC_PAPERH != 0;
      report.paperWidthAsWritten = report.LOC_PAPERW != 0;
    } else {
      const auto known = std::find_if(papers.begin(), papers.end(), [&](const ImportPaperEntry& entry) {
        return entry.LOC_PQNR == number;
      });
      if (known != papers.end()) {
        report.LOC_PAPERNUMBER = static_cast<std::int16_t>(number);
        report.LOC_PAPERH = millimetresIn(known->LOC_PQH, millimetres);
        report.LOC_PAPERW = millimetresIn(known->LOC_PQW, millimetres);
        // An inch paper's millimetres are cut to whole ones; in thousandths its exact size holds.
        const std::optional<report::PaperSize> exact = report::paperSize(number);
        if (!millimetres && exact && exact->unit == report::Unit::Thous) {
          report.LOC_PAPERH = exact->height;
          report.LOC_PAPERW = exact->width;
        }
      }
    }
  }
  // A size of 0 is no size: the unit's default takes its place.
  if (report.LOC_PAPERH == 0) report.LOC_PAPERH = defaultHeight;
  if (report.LOC_PAPERW == 0) report.LOC_PAPERW = defaultWidth;
}

std::string EvaluateColor(std::string_view value) {
  return evaluateWhenNamed(value, "COLOR:");
}

std::string EvaluateFillColor(std::string_view value) {
  return evaluateWhenNamed(value, "COLOR:");
}

}  // namespace setup
