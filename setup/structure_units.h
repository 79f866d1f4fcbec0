// The unit of a report-structure file and how its positions and sizes become a design's: a design
// holds thousandths of an inch or millimetres, a structure may also be written in points or in the
// report font's dialog units. Layer: setup/; measures dialog units through platform/ui.
#pragma once

#include <cstdint>
#include <string_view>

#include "setup/report_structure.h"

namespace setup {

// Thousandths of an inch per unit of the structure, across and down; 1 for a structure whose unit
// a design holds as it is ("THOUS", "MM").
struct StructureScale {
  double across = 1;
  double down = 1;
  std::string_view unitName;  // what was converted ("points", "dialog units"); empty when nothing

  bool converts() const { return !unitName.empty(); }
  std::int32_t x(std::int32_t value) const { return scaled(value, across); }
  std::int32_t y(std::int32_t value) const { return scaled(value, down); }

 private:
  static std::int32_t scaled(std::int32_t value, double scale);
};

// The scale of a unit ("MM", "THOUS", "POINTS", "DLU"; blank, as without REPORT line: as written)
// for a report whose REPORT line is reportLine: a point is 1000/72 thousandths; a dialog
// unit is the report font's, as windows measure theirs (the window font, "MS Sans Serif" 8, for a
// REPORT line without FONT).
StructureScale ScaleOfUnit(std::string_view unit, const ReportStructureEntry& reportLine);

// The scale of a read structure: its unit and its last REPORT line.
StructureScale ScaleOfStructure(const ParsedReportStructure& parse);

}  // namespace setup
