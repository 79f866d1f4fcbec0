// The import's paper table, filled from the report engine's standard papers. Layer: setup/; data only.
#include "setup/import_paper_sizes.h"

#include <algorithm>

#include "platform/report/paper_sizes.h"

namespace setup {

namespace {

// The one standard paper the import does not offer (the exporters never write it).
constexpr int kPaperNotImported = 22;

// Whole millimetres of a size in the engine's unit, the fraction dropped. Whole-number arithmetic,
// so that an exact size (10 inches: 254 mm) is not cut to the millimetre below.
std::int32_t wholeMillimetres(int size, report::Unit unit) {
  if (unit == report::Unit::MM) return size;
  return static_cast<std::int32_t>(static_cast<long long>(size) * 254 / 10000);
}

}  // namespace

void FillPaperSizes(ImportPaperQueue& queue) {
  queue.clear();
  for (const report::PaperSize& paper : report::standardPaperSizes()) {
    if (paper.number == kPaperNotImported) continue;
    AddPaperSize(queue, static_cast<std::uint16_t>(paper.number), wholeMillimetres(paper.width, paper.unit),
                 wholeMillimetres(paper.height, paper.unit));
  }
  AddPaperSize(queue, static_cast<std::uint16_t>(kUserPaperNumber), 0, 0);
}

void AddPaperSize(ImportPaperQueue& queue, std::uint16_t number, std::int32_t widthMm,
                  std::int32_t heightMm) {
  const auto at =
      std::lower_bound(queue.begin(), queue.end(), number,
                       [](const ImportPaperEntry& entry, std::uint16_t n) { return entry.LOC_PQNR < n; });
  if (at != queue.end() && at->LOC_PQNR == number) {
    at->LOC_PQH = heightMm;
    at->LOC_PQW = widthMm;
    return;
  }
  queue.insert(at, ImportPaperEntry{number, heightMm, widthMm});
}

}  // namespace setup
