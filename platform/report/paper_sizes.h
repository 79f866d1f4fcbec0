// Printer paper numbers (the Windows paper numbers that stored designs and hosts use) and their sizes.
// Layer: platform/report; a fixed table, no printer access here.
#pragma once

#include <optional>
#include <span>

#include "platform/report/units.h"

namespace report {

struct PaperSize {
  int number;  // the Windows paper number (1 Letter, 9 A4 ...)
  int width;   // portrait width, in unit
  int height;  // portrait length, in unit
  Unit unit;   // inch papers in thousandths of an inch, metric papers in millimetres
  const char* name;
};

// The 38 papers numbered 1 to 23 and 27 to 41, in ascending order, sizes as published for them.
// This is the table the host library matches a design's paper against (first match wins).
std::span<const PaperSize> standardPaperSizes();

// The size of any paper number the engine knows (the standard table and a few further common ones).
std::optional<PaperSize> paperSize(int number);

}  // namespace report
