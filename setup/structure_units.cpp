// Scales of report-structure units. Layer: setup/; dialog units measured by platform/ui.
#include "setup/structure_units.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/latin1_case.h"
#include "platform/ui/window_spec.h"
#include "setup/structure_attributes.h"

namespace setup {

// Rounds value times scale to the nearest whole number; for example, 72 points at 1000/72 give
// 1000 thousandths. The result is clamped before the cast, because converting a double outside the
// int32 range is undefined.
std::int32_t StructureScale::scaled(std::int32_t value, double scale) {
  const double result = std::round(value * scale);
  return static_cast<std::int32_t>(std::clamp<double>(result, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

StructureScale ScaleOfUnit(std::string_view unit, const ReportStructureEntry& reportLine) {
  const std::string name = store::upperLatin1(TrimBlanks(unit));
  // Any unit other than POINTS or DLU (MM, THOUS, blank) gets the default scale of 1 with an empty
  // unitName, so converts() is false.
  if (name != "POINTS" && name != "DLU") return {};
  if (name == "POINTS") return {1000.0 / 72, 1000.0 / 72, "points"};
  const ui::WindowSpec window;  // the runtime's own window font, for a report that names none
  const bool named = !reportLine.LOC_RQFONTNAME.isBlank();
  // A blank font name or a size of 0 or less falls back to the window font's. The style text that
  // is no number reads as 0.
  const ui::DialogUnit unitSize =
      ui::dialogUnitInThous(named ? reportLine.LOC_RQFONTNAME.str() : window.fontName,
                            reportLine.LOC_RQFONTSIZE > 0 ? reportLine.LOC_RQFONTSIZE : window.fontSize,
                            StructureNumber(reportLine.LOC_RQFONTSTYLE.view()));
  return {unitSize.across, unitSize.down, "dialog units"};
}

StructureScale ScaleOfStructure(const ParsedReportStructure& parse) {
  const auto& lines = parse.ReportStructureQueue;
  // The search runs backwards, so the last REPORT line wins. Without one, an empty entry leads
  // ScaleOfUnit to the window font.
  const auto report = std::find_if(lines.rbegin(), lines.rend(), [](const ReportStructureEntry& line) {
    return store::upperLatin1(line.LOC_RQCONTROLTYPE.clipped()) == "REPORT";
  });
  return ScaleOfUnit(parse.LOC_MEASUREUNIT.view(), report == lines.rend() ? ReportStructureEntry{} : *report);
}

}  // namespace setup
