// Unit conversion of design positions and sizes (thousandths of an inch <-> millimetres).
// Layer: designer/ (object model helpers); exact integer arithmetic, no floating point, so the
// rounding never depends on how 25.4 is represented. No windows, no store.
#include "designer/design_units.h"

#include <algorithm>
#include <limits>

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

}  // namespace designer
