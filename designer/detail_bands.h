// The detail bands a report type defines (its R_BonTypes records), as a new design takes them.
// Layer: designer/ (model side of the design database); reads the store, shows nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/fixed_string.h"

namespace designer {

// One detail band of a report type, in the units of the design database.
struct DetailBandDefinition {
  std::uint8_t DETAILNUMBER = 0;      // place among the type's detail bands' numbers
  store::FixedString<32> DETAILNAME;  // the band's name
  std::uint8_t ABSOLUTE = 0;          // 1 = fixed position on the page
  std::uint8_t PAGEBEFORE = 0;
  std::uint8_t PAGEAFTER = 0;
  std::uint8_t WITHPRIOR = 0;  // keep-with-prior count, 0 = not set
  std::uint8_t WITHNEXT = 0;   // keep-with-next count, 0 = not set
  std::int32_t XPOS = 0;
  std::int32_t YPOS = 0;
  std::int32_t WIDTH = 0;   // 0 = not set
  std::int32_t HEIGHT = 0;  // 0 = not set
};

// The detail bands of a report type in ascending detail number, read from R_BonTypes by
// R_B:TYPENUMBERKEY on this thread (the caller has the table open). Empty when it has none.
std::vector<DetailBandDefinition> ReadDetailBands(std::int32_t reportType);

}  // namespace designer
