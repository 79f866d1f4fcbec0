// The printer paper queue: 38 papers in number order, without 24 to 26.
#include "library/paper_size_queue.h"

#include <gtest/gtest.h>

namespace {

TEST(PaperSizeQueue, HoldsPapersOneToTwentyThreeAndTwentySevenToFortyOneInOrder) {
  library::PaperSizeQueue queue{{99, 1, 1}};
  library::FillPrinterPaperSizes(queue);
  ASSERT_EQ(queue.size(), 38u);
  std::vector<std::int32_t> numbers;
  for (const auto& entry : queue)
    numbers.push_back(entry.PAPERVALUE);
  std::vector<std::int32_t> expected;
  for (int n = 1; n <= 41; ++n)
    if (n < 24 || n > 26) expected.push_back(n);
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(queue[31].SIZE1, 176);  // Envelope B6 is stored wider than long
  EXPECT_EQ(queue[31].SIZE2, 125);
}

}  // namespace
