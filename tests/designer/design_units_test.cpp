// Conversion of positions and sizes between thousandths of an inch and millimetres.
#include "designer/design_units.h"

#include <gtest/gtest.h>

#include <climits>

#include "designer/layout_record.h"

namespace designer {
namespace {

TEST(DesignUnits, ConvertsRoundingHalvesUp) {
  const struct {
    std::int32_t value;
    char unit;
    std::int32_t converted;
  } cases[] = {
      {1000, 'M', 25},   // 25.4
      {25, '1', 984},    // 984.25...
      {2500, 'M', 64},   // exactly 63.5: half up
      {7500, 'M', 191},  // exactly 190.5
      {19, 'M', 0},      // 0.48
      {20, 'M', 1},      // 0.508
      {1, '1', 39},      // 39.37
      {1, ' ', 39},      // any unit but "M" is thousandths
      {0, 'M', 0},
      {0, '1', 0},
      {-1, 'M', -1},  // not set
      {-500, '1', -500},
      {INT32_MAX, 'M', 54546085},   // 2147483647 x 0.0254 = 54546084.63...
      {INT32_MAX, '1', INT32_MAX},  // beyond the LONG range: stops at its largest value
  };
  for (const auto& c : cases)
    EXPECT_EQ(convertToDesignUnit(c.value, c.unit), c.converted) << c.value << " to " << c.unit;
}

TEST(DesignUnits, ConvertControlUnitsTouchesTheFourMeasures) {
  LayoutControl control;
  control.XPOS = 0;
  control.YPOS = 1000;
  control.WIDTH = -1;
  control.HEIGHT = 2000;
  control.FONTSIZE = 1000;
  ConvertControlUnits(control, 'M');
  EXPECT_EQ(control.XPOS, 0);
  EXPECT_EQ(control.YPOS, 25);
  EXPECT_EQ(control.WIDTH, -1);
  EXPECT_EQ(control.HEIGHT, 51);  // 50.8
  EXPECT_EQ(control.FONTSIZE, 1000);
  ConvertControlUnits(control, '1');
  EXPECT_EQ(control.YPOS, 984);
  EXPECT_EQ(control.HEIGHT, 2008);  // 2007.87...
}

}  // namespace
}  // namespace designer
