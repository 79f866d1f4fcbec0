// Conversion of a design's positions and sizes between thousandths of an inch and millimetres.
// Layer: designer/ (object model helpers); whole-number arithmetic only, no windows, no store.
#pragma once

#include <cstdint>

namespace designer {

// One position or size converted to the unit given: to 'M' v x 25.4 / 1000, to any other unit
// v x 1000 / 25.4, computed exactly and rounded to a whole number, halves up (1000 thousandths
// give 25 mm, 25 mm give 984 thousandths). Zero and negative values (-1 = not set) stay as they
// are; a result beyond the LONG range stops at its largest value.
std::int32_t convertToDesignUnit(std::int32_t value, char unit);

// ROUND(v x 25.4 / 1000, multiple) to 'M', ROUND(v x 1000 / 25.4, multiple) to any other unit:
// the nearest multiple of `multiple` (1, 10, ...), computed exactly, halves away from zero. Every
// value is converted, 0 and negative ones too; the result stops at the LONG range.
std::int32_t roundToDesignUnit(std::int32_t value, char unit, std::int32_t multiple = 1);

// ConvertControlUnits: converts a control's XPOS, YPOS, WIDTH and HEIGHT to the unit given. Works
// on anything with those four LONG fields (a control's screen control, a stored control record).
template <class Box>
void ConvertControlUnits(Box& control, char unit) {
  control.XPOS = convertToDesignUnit(control.XPOS, unit);
  control.YPOS = convertToDesignUnit(control.YPOS, unit);
  control.WIDTH = convertToDesignUnit(control.WIDTH, unit);
  control.HEIGHT = convertToDesignUnit(control.HEIGHT, unit);
}

}  // namespace designer
