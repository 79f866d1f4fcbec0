// The printer papers a design's paper size is matched against when a host's report is set up: the
// 38 Windows paper numbers 1 to 23 and 27 to 41 with their published sizes. Layer: library/;
// plain data built from the report engine's paper table, no report or table is touched here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace library {

// One printer paper as the host's printer knows it.
struct PaperSizeEntry {
  std::int32_t PAPERVALUE;  // the Windows paper number
  std::int32_t SIZE1;       // width, in thousandths of an inch for inch papers, millimetres for metric ones
  std::int32_t SIZE2;       // length, in the same unit
};

using PaperSizeQueue = std::vector<PaperSizeEntry>;

// Fills queue (emptied first) with the 38 papers in ascending paper number.
void FillPrinterPaperSizes(PaperSizeQueue& queue);

// The first paper of the queue whose two sides are width and height in either orientation; the
// sizes are compared as they are, so an inch paper matches only a design in thousandths of an inch.
std::optional<std::int32_t> MatchPaper(const PaperSizeQueue& queue, std::int32_t width, std::int32_t height);

}  // namespace library
