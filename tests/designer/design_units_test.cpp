// Conversion of design values between thousandths of an inch and millimetres.
#include "designer/design_units.h"

#include <gtest/gtest.h>

namespace designer {
namespace {

struct UnitCase {
  std::int32_t value;
  char unit;
  std::int32_t expected;
  const char* why;
};

TEST(DesignUnits, ConvertsInDecimalRoundingHalvesUp) {
  const UnitCase cases[] = {
      {1000, 'M', 25, "25.4 rounds down"},
      {25, '1', 984, "984.25 rounds down"},
      {2500, 'M', 64, "exactly 63.5: a binary 25.4 would give 63.4999 and round down"},
      {20, 'M', 1, "0.508 rounds up"},
      {19, 'M', 0, "0.4826 rounds down to 0"},
      {1, '1', 39, "39.37"},
      {8500, 'M', 216, "letter width"},
      {297, '1', 11693, "A4 height"},
      {0, 'M', 0, "zero stays"},
      {0, '1', 0, "zero stays"},
      {-1, 'M', -1, "not set stays"},
      {-1, '1', -1, "not set stays"},
      {-250, '1', -250, "negative values stay"},
      {2147483647, 'M', 54546085, "no overflow on the largest LONG"},
      {2147483647, '1', 2147483647, "capped at the largest LONG"},
  };
  for (const UnitCase& c : cases)
    EXPECT_EQ(ConvertDesignValue(c.value, c.unit), c.expected)
        << c.value << " to " << c.unit << ": " << c.why;
}

}  // namespace
}  // namespace designer
