// The parse result of a report-structure file (the ".RDF" files host applications export): one
// entry per structure or control line, the detail-number list and the report-level values, and the
// paper table the PAPER attribute is looked up in. Layer: setup/; plain data, no I/O here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/fixed_string.h"

namespace setup {

// Kind codes of a structure line (LOC_RQRPTDESCONTROLTYPE). Control lines carry the control types
// of a stored design (designer::ControlType: 1 image, 2 box, 3 line, 4 group, 5 string with constant
// text, 6 string or field bound to a variable, 7 check box, 8 text); band lines the codes below;
// 0 is anything else (BREAK, a break's FOOTER, OPTION, RADIO, END, unknown words).
inline constexpr std::int32_t kNoKind = 0;
inline constexpr std::int32_t kReportKind = 2;
inline constexpr std::int32_t kBreakHeaderKind = 3;
inline constexpr std::int32_t kFormKind = 4;
inline constexpr std::int32_t kPageHeaderKind = 5;
inline constexpr std::int32_t kPageFooterKind = 6;
inline constexpr std::int32_t kDetailKind = 7;

// Band numbers (LOC_RQBANDNR): 1 page form, 2 page header, 3 page footer, 3 + n the detail band
// listed with detail number n, or given number n as the list leaves it free (a band the list
// cannot name); 0 for lines that belong to no band.
inline constexpr std::uint8_t kNoBand = 0;
inline constexpr std::uint8_t kFormBand = 1;
inline constexpr std::uint8_t kPageHeaderBand = 2;
inline constexpr std::uint8_t kPageFooterBand = 3;

// One entry of ReportStructureQueue: one logical line of the REPORT structure. Positions and sizes
// are as written in the file, in the unit the REPORT line names; nothing is converted.
struct ReportStructureEntry {
  store::FixedString<40> LOC_RQLABEL;        // label of a line starting in column 1; blank otherwise
  store::FixedString<40> LOC_RQCONTROLTYPE;  // the statement word as written ("REPORT", "STRING", "END" ...)
  std::int32_t LOC_RQRPTDESCONTROLTYPE = kNoKind;  // kind code (see above)
  store::FixedString<40> LOC_RQUSEVAR;             // value of USE; for band lines the full value
  store::FixedString<255> LOC_RQTEXT;  // text parameter: picture, constant text, caption or image file
  std::int32_t LOC_RQXPOS = 0;         // AT parameters, in the report's unit; 0 when not given
  std::int32_t LOC_RQYPOS = 0;
  std::int32_t LOC_RQWIDTH = 0;
  std::int32_t LOC_RQHEIGHT = 0;
  store::FixedString<40> LOC_RQFONTNAME;       // FONT parameter 1; blank when not given
  std::int32_t LOC_RQFONTSIZE = 0;             // FONT parameter 2, points; 0 when not given
  store::FixedString<40> LOC_RQFONTCOLOR;      // FONT parameter 3; colour names evaluated to a number
  store::FixedString<40> LOC_RQFONTSTYLE;      // FONT parameter 4; style names evaluated to a number
  store::FixedString<40> LOC_RQCOLOR;          // COLOR value, evaluated; "-1" for a BOX without COLOR
  store::FixedString<40> LOC_RQFILL;           // FILL value, evaluated; "-1" for a BOX without FILL
  std::int32_t LOC_RQANGLE = 0;                // ANGLE of a STRING
  std::uint8_t LOC_RQBOXED = 0;                // 1: BOXED
  std::uint8_t LOC_RQPAGENUMBER = 0;           // 1: PAGENO
  std::uint8_t LOC_RQSUM = 0;                  // 1: SUM
  std::uint8_t LOC_RQPAGE = 0;                 // 1: PAGE (with SUM)
  store::FixedString<20> LOC_RQRESET;          // first parameter of RESET (with SUM)
  store::FixedString<20> LOC_RQJUSTIFICATION;  // "L", "R", "C", or "D" when none is given
  // Band attributes of DETAIL, HEADER and FOOTER lines:
  std::uint8_t LOC_RQABSOLUTE = 0;    // 1: ABSOLUTE
  std::uint8_t LOC_RQALONE = 0;       // 1: ALONE
  std::uint8_t LOC_RQPAGEBEFORE = 0;  // 0 no PAGEBEFORE; else its parameter held within 1 to 255, 1 when bare
  std::uint8_t LOC_RQPAGEAFTER = 0;   // likewise for PAGEAFTER
  std::int32_t LOC_RQWITHPRIOR = 0;   // first parameter of WITHPRIOR, 0 when absent
  std::int32_t LOC_RQWITHNEXT = 0;    // first parameter of WITHNEXT, 0 when absent
  std::uint8_t LOC_RQRESIZABLE = 0;   // 1: RESIZE
  std::int32_t LOC_RQNESTLEVEL = 0;   // nesting level after this line (below 0 after an END too many)
  std::uint8_t LOC_RQTRANSPARENT = 0;   // 1: TRN
  std::uint8_t LOC_RQSTRUCTURE = 0;     // 1 for REPORT, FORM, HEADER, FOOTER, DETAIL, BREAK lines
  std::uint8_t LOC_RQBANDNR = kNoBand;  // band of the line (see the band numbers above)
  std::int32_t LOC_RQLINENR = 0;        // running number of the entry, from 1
};

// One entry of DetailNumberQueue: one line of the "DETAILS AND NUMBERS" list.
struct DetailNumberEntry {
  std::int32_t LOC_DQDETAILNR = 0;      // the detail number
  store::FixedString<40> LOC_DQUSEVAR;  // the band's USE name, "?" included
};

// One entry of ImportPaperQueue: a Windows paper number and its size in whole millimetres.
struct ImportPaperEntry {
  std::uint16_t LOC_PQNR = 0;  // Windows paper number; 256 = a size given in the file
  std::int32_t LOC_PQH = 0;    // height, millimetres
  std::int32_t LOC_PQW = 0;    // width, millimetres
};
// Kept in LOC_PQNR order.
using ImportPaperQueue = std::vector<ImportPaperEntry>;

// The PAPER number that stands for a size given in the file (and for no known paper).
inline constexpr std::int16_t kUserPaperNumber = 256;

// Everything one read of a report-structure file yields. A read clears all of it first.
struct ParsedReportStructure {
  std::vector<ReportStructureEntry> ReportStructureQueue;  // in file order
  std::vector<DetailNumberEntry> DetailNumberQueue;        // in LOC_DQUSEVAR order (exact, case-sensitive)
  store::FixedString<100> LOC_REPORTTYPE;                  // from "ReportType:"; blank when the file has none
  store::FixedString<100> LOC_REPORTNAME;                  // the layout name, from "LayoutName:"
  store::FixedString<20> LOC_MEASUREUNIT;  // "MM", "THOUS", "POINTS" or "DLU"; blank without REPORT
  store::FixedString<1> LOC_ORIENTATION;   // "L" or "P"; blank without REPORT
  std::int16_t LOC_PAPERNUMBER = 0;        // PAPER number; 256 = size given in the file or unknown
  std::int32_t LOC_PAPERH = 0;  // paper height in the design's unit (millimetres for "MM", else thousandths)
  std::int32_t LOC_PAPERW = 0;  // paper width, likewise
  // The paper's height or width is PAPER(256,h,w)'s as written, in the report's unit: for a report in
  // points or dialog units the import converts it to thousandths.
  bool paperHeightAsWritten = false;
  bool paperWidthAsWritten = false;
  std::uint8_t structureError = 0;  // 1: the nesting level did not end at 0
  std::int32_t nestingLevel = 0;    // level after the last line; 0 for a sound structure

  void clear() { *this = ParsedReportStructure{}; }
};

}  // namespace setup
