// The paper table a report-structure file's PAPER number is looked up in: Windows paper numbers
// with their sizes in whole millimetres. Layer: setup/; plain data built from the report engine's
// paper table, nothing is read or written.
#pragma once

#include <cstdint>

#include "setup/report_structure.h"

namespace setup {

// Empties queue and fills it with the papers numbered 1 to 21, 23 and 27 to 41, sizes from the
// report engine's table (inch sizes converted at 25.4 mm per inch, the fraction dropped), and 256
// with 0 x 0, in paper-number order.
void FillPaperSizes(ImportPaperQueue& queue);

// Adds one paper in paper-number order; a number already in the queue gets the new size.
void AddPaperSize(ImportPaperQueue& queue, std::uint16_t number, std::int32_t widthMm, std::int32_t heightMm);

}  // namespace setup
