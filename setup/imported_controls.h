// What a control line of a report structure prints as in the host's report, where a design must
// hold it otherwise: a page number, the font parts a control takes from its band and the report, a
// line drawn upward or leftward. Layer: setup/; pure functions over the parse result.
#pragma once

#include <cstdint>

#include "platform/base/fixed_string.h"
#include "setup/report_structure.h"

namespace setup {

// A STRING with PAGENO: it shows the page number through its picture (a design holds it as the
// page-number field).
bool IsPageNumber(const ReportStructureEntry& line);

// A control's AT, in the structure's unit.
struct ControlArea {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// A line drawn leftward or upward (a negative width or height) as the same line in positive terms:
// its start moved by that size and the size made positive, as a design holds a line, from its top
// left corner down to the right. True when the line is a diagonal rising to the right or falling to
// the left, which a design cannot hold: it is then turned to fall to the right over the same area.
bool DrawLineForward(ControlArea& at);

// A font as a design's header or control holds it; blank and 0 are "not set" (the report's).
struct ImportedFont {
  store::FixedString<40> name;  // face; blank: not set
  std::int16_t size = 0;        // points; 0: not set
  std::int16_t style = 0;       // weight + flags; 0: not set
  std::int32_t color = 0;       // 0BBGGRRh; 0 also when not set
};

// The font a REPORT line stores: its FONT's parts, its style the regular weight (400) when it leaves
// the style out, as the host prints such a report (a design's header of style 0 prints bold).
ImportedFont ReportFont(const ReportStructureEntry& report);

// The font a control line stores: its own FONT's parts, and each part it leaves out from the FONT of
// its band line (band; none when it is not known), as the host takes it; a design's band holds no
// font of its own. What both leave out stays not set: the report's.
ImportedFont ControlFont(const ReportStructureEntry& control, const ReportStructureEntry* band);

}  // namespace setup
