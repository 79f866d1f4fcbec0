// Designs stored by place: earlier designer versions stored a detail band under its place among the
// report type's detail bands (4 the first, 5 the second ...) and marked the header with BCTYPE 0.
// How such a design's band positions read as positions by detail number, one rule for the designer
// and the library. Layer: designer/ (stored-design format); pure functions, no store access.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "designer/layout_record.h"

namespace designer {

// Whether a design's records count band positions by place: its header has BCTYPE 0 (of several
// headers, the last read). A design without a header counts by detail number.
bool isPlaceNumbered(const std::vector<LayoutRecord>& records);

// The band positions by detail number that the places of a design stored by place name, for one
// report type: places 1 to 3 are the page form, header and footer; place 4 names the first detail
// band in the designer's band order, 5 the second, and so on.
class PlaceNumbering {
 public:
  // detailNumbers: the report type's detail bands in the designer's order (ascending detail number,
  // as ReadDetailBands gives them); as in the designer's band list, a detail number without a band
  // position (below 1, or beyond the position byte) takes no place.
  explicit PlaceNumbering(std::span<const std::uint8_t> detailNumbers);

  // The position by detail number that a stored place names; 0 when no band of the type stands at
  // that place (and for place 0).
  std::uint8_t positionOf(std::uint8_t place) const { return positions_[place]; }

 private:
  std::array<std::uint8_t, 256> positions_{};
};

}  // namespace designer
