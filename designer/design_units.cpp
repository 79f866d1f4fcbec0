// Unit conversion of design positions and sizes (thousandths of an inch <-> millimetres).
// Layer: designer/ (object model helpers); exact integer arithmetic, no floating point, so the
// rounding never depends on how 25.4 is represented. No windows, no store.
#include "designer/design_units.h"

#include <algorithm>
#include <limits>

#include "designer/design_geometry.h"

namespace designer {

std::int32_t convertToDesignUnit(std::int32_t value, char unit) {
  if (value <= 0) return value;
  const std::int64_t v = value;
  // v x 25.4 / 1000 = v x 254 / 10000 and v x 1000 / 25.4 = v x 10000 / 254; adding half the
  // divisor before the division rounds halves up.
  const std::int64_t converted = unit == 'M' ? (v * 254 + 5000) / 10000 : (v * 10000 + 127) / 254;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(converted, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t roundToDesignUnit(std::int32_t value, char unit, std::int32_t multiple) {
  if (multiple < 1) multiple = 1;
  // value x 254 / 10000 or value x 10000 / 254, divided by the multiple and rounded half away from
  // zero, then multiplied back.
  const std::int64_t numerator = std::int64_t{value} * (unit == 'M' ? 254 : 10000);
  const std::int64_t denominator = std::int64_t{unit == 'M' ? 10000 : 254} * multiple;
  const std::int64_t magnitude =
      (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
  const std::int64_t rounded = (numerator < 0 ? -magnitude : magnitude) * multiple;
  return clampToLong(rounded);
}

}  // namespace designer
