// The printer paper queue of the page set-up and the paper look-up in it. Layer: library/; reads
// the report engine's fixed paper table only.
#include "library/paper_size_queue.h"

#include <cmath>

#include "platform/report/paper_sizes.h"

namespace library {

void FillPrinterPaperSizes(PaperSizeQueue& queue) {
  queue.clear();
  for (const report::PaperSize& paper : report::standardPaperSizes())
    queue.push_back({paper.number, paper.width, paper.height});
}

std::optional<std::int32_t> MatchPaper(const PaperSizeQueue& queue, std::int32_t width, std::int32_t height) {
  for (const PaperSizeEntry& entry : queue) {
    if ((entry.SIZE1 == height && entry.SIZE2 == width) || (entry.SIZE2 == height && entry.SIZE1 == width))
      return entry.PAPERVALUE;
  }
  return std::nullopt;
}

std::optional<std::int32_t> MatchPaperOfOtherUnit(std::int32_t width, std::int32_t height, bool millimetres) {
  const report::Unit designUnit = millimetres ? report::Unit::MM : report::Unit::Thous;
  const double perPaperUnit = millimetres ? 25.4 / 1000 : 1000 / 25.4;  // the paper's unit in the design's
  auto near = [&](int paperSide, std::int32_t designSide) {
    return std::abs(paperSide * perPaperUnit - designSide) < 1;
  };
  for (const report::PaperSize& paper : report::standardPaperSizes()) {
    if (paper.unit == designUnit) continue;
    if ((near(paper.width, width) && near(paper.height, height)) ||
        (near(paper.width, height) && near(paper.height, width)))
      return paper.number;
  }
  return std::nullopt;
}

}  // namespace library
