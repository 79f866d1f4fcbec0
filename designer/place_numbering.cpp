// Reading the band positions of designs stored by place as positions by detail number.
// Layer: designer/ (stored-design format); pure functions, no store access.
#include "designer/place_numbering.h"

#include <variant>

namespace designer {

bool isPlaceNumbered(const std::vector<LayoutRecord>& records) {
  bool byPlace = false;
  for (const LayoutRecord& record : records) {
    if (const auto* header = std::get_if<LayoutHeader>(&record))
      byPlace = header->BCTYPE == kPlaceNumberedHeader;
  }
  return byPlace;
}

PlaceNumbering::PlaceNumbering(std::span<const std::uint8_t> detailNumbers) {
  for (const std::uint8_t page : {kPageFormPosition, kPageHeaderPosition, kPageFooterPosition})
    positions_[page] = page;
  std::size_t place = kFirstDetailPosition;
  for (const std::uint8_t number : detailNumbers) {
    const std::uint8_t position = detailBandPosition(number);
    if (position == 0) continue;
    if (place > kLastBandPosition) break;
    positions_[place++] = position;
  }
}

}  // namespace designer
