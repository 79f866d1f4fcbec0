// Building a host's report from a stored design: the page set-up, then band by band one control
// per call, each data control handed back by its field name so the host can attach its variable.
// Layer: library/; reads the layout database through frame's tables, writes only the host's report.
//
// Host strings are fixed-width texts (STRING(n)): a span of bytes, blank when every byte is a space
// (or a NUL, which C hosts use for empty buffers); texts written into them are cut or padded with blanks.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace report {
class Report;
}

namespace library {

// The host's report actions.
enum ReportAction : std::int16_t {
  PageSetUpAction = 1,
  PageFormAction = 4,
  PageHeaderAction = 5,
  PageFooterAction = 6,
  DetailAction = 7,
};

// Builds the table names, opens R_Types, R_Design and R_Content by use count (asking to create
// them, which this build may not: a missing one ends the program with warning 4) and finds the
// design by type name and design name, regardless of case; not found leaves design number 0.
void RDREPORTSTART(std::string_view typeName, std::string_view designName);

// One step of the build (action 1 page set-up; 4 form, 5 header, 6 footer, 7 detail number's band,
// band being the host's number of that band). Answers 1 when a data control was just created: its
// number is in counter and its upper-cased field name in fieldName; the host attaches its variable
// and calls again with the name unchanged. Answers 0 with a blank name when the band is complete.
// An unknown action does nothing and answers 0; action 7 with a detail number that names no band
// (below 1, or beyond the band position byte) blanks the name and answers 0.
std::int16_t RDREADTOREPORT(report::Report& report, std::int16_t action, std::int16_t detailNumber,
                            std::int32_t band, std::int32_t& counter, std::span<char> fieldName);

// Releases the three tables: each use count goes down by 1 (never below 0) and the table closes
// when its count reaches 0.
void RDREPORTEND();

}  // namespace library
