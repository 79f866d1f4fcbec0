// The printer paper queue of the page set-up and the paper look-up in it. Layer: library/; reads
// the report engine's fixed paper table only.
#include "library/paper_size_queue.h"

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

}  // namespace library
