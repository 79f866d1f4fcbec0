// The import's paper table against the sizes the import must offer, written out here in whole
// millimetres (inch papers converted at 25.4 mm per inch, the fraction dropped).
#include "setup/import_paper_sizes.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using namespace setup;

TEST(ImportPaperSizes, TheTableHoldsEachPaperInMillimetresInNumberOrder) {
  // number, width, height
  const std::vector<std::tuple<int, int, int>> expected = {
      {1, 215, 279},  {2, 215, 279},  {3, 279, 431},  {4, 431, 279},  {5, 215, 355},  {6, 139, 215},
      {7, 184, 266},  {8, 297, 420},  {9, 210, 297},  {10, 210, 297}, {11, 148, 210}, {12, 250, 354},
      {13, 182, 257}, {14, 215, 330}, {15, 215, 275}, {16, 254, 355}, {17, 279, 431}, {18, 215, 279},
      {19, 98, 225},  {20, 104, 241}, {21, 114, 263}, {23, 127, 292}, {27, 110, 220}, {28, 162, 229},
      {29, 324, 458}, {30, 229, 324}, {31, 114, 162}, {32, 114, 229}, {33, 250, 353}, {34, 176, 250},
      {35, 176, 125}, {36, 110, 230}, {37, 98, 190},  {38, 92, 165},  {39, 377, 279}, {40, 215, 304},
      {41, 215, 330}, {256, 0, 0},
  };
  ImportPaperQueue queue;
  FillPaperSizes(queue);
  std::vector<std::tuple<int, int, int>> actual;
  for (const ImportPaperEntry& entry : queue)
    actual.emplace_back(entry.LOC_PQNR, entry.LOC_PQW, entry.LOC_PQH);
  EXPECT_EQ(actual, expected);

  // Filling again starts afresh; adding keeps the order and replaces a number's size.
  FillPaperSizes(queue);
  EXPECT_EQ(queue.size(), expected.size());
  AddPaperSize(queue, 22, 120, 279);
  AddPaperSize(queue, 9, 211, 298);
  EXPECT_EQ(queue[21].LOC_PQNR, 22);
  EXPECT_EQ(queue[21].LOC_PQW, 120);
  EXPECT_EQ(queue[8].LOC_PQH, 298);
  EXPECT_EQ(queue.size(), expected.size() + 1);
}

}  // namespace
