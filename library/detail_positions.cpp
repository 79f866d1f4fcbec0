// Band positions of designs stored by place, read by detail number for the host's band calls.
// Layer: library/; reads R_BonTypes through frame's tables and the designer's reading of detail
// bands, writes no table.
#include "internal/detail_positions.h"

#include <array>
#include <variant>

#include "designer/detail_bands.h"
#include "designer/place_numbering.h"
#include "frame/design_database.h"

namespace library {
namespace {

// The report type's detail numbers in the designer's order. R_BonTypes is read where this thread
// has it open (the designer on the host's thread), else opened for the read alone and closed again;
// a main database where it cannot be opened gives none, so that its designs print as they did.
std::vector<std::uint8_t> DetailNumbersOf(std::int32_t reportType) {
  store::Table& table = *R_BonTypes;
  const bool wasOpen = table.isOpen();
  if (!wasOpen && !table.open(store::ReadOnlyDenyNone)) return {};
  std::vector<std::uint8_t> numbers;
  for (const designer::DetailBandDefinition& band : designer::ReadDetailBands(reportType))
    numbers.push_back(band.DETAILNUMBER);
  if (!wasOpen) table.close();
  return numbers;
}

std::uint8_t* PositionOf(designer::LayoutRecord& record) {
  if (auto* band = std::get_if<designer::LayoutBand>(&record)) return &band->bandPosition;
  if (auto* control = std::get_if<designer::LayoutControl>(&record)) return &control->bandPosition;
  return nullptr;
}

}  // namespace

void ReadPositionsByDetailNumber(std::vector<designer::LayoutRecord>& records, std::int32_t reportType) {
  if (!designer::isPlaceNumbered(records)) return;
  const std::vector<std::uint8_t> numbers = DetailNumbersOf(reportType);
  const designer::PlaceNumbering places(numbers);
  std::array<bool, 256> readThere{};  // positions a detail band of the type is read at
  for (int place = designer::kFirstDetailPosition; place <= designer::kLastBandPosition; ++place)
    readThere[places.positionOf(static_cast<std::uint8_t>(place))] = true;
  readThere[0] = false;
  for (designer::LayoutRecord& record : records) {
    std::uint8_t* position = PositionOf(record);
    if (!position || *position < designer::kFirstDetailPosition) continue;
    const std::uint8_t byNumber = places.positionOf(*position);
    if (byNumber != 0)
      *position = byNumber;
    else if (readThere[*position])
      *position = 0;
  }
}

}  // namespace library
