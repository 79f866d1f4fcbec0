// Conversion of design values between thousandths of an inch and millimetres.
// Part of designer/ (model); plain arithmetic, no windows and no store.
#include "designer/design_units.h"

#include <limits>

namespace designer {

std::int32_t ConvertDesignValue(std::int32_t v, char unit) {
  if (v <= 0) return v;
  // 25.4 = 254 / 10, so both directions are exact in integers: v x 254 / 10000 and
  // v x 10000 / 254, rounded half up by adding half the divisor before dividing.
  const std::int64_t value = v;
  const std::int64_t result = unit == 'M' ? (value * 254 + 5000) / 10000 : (value * 10000 + 127) / 254;
  // Millimetres never grow; thousandths can pass a LONG only for values beyond any paper.
  return result > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                           : static_cast<std::int32_t>(result);
}

void ConvertDesignRectangle(std::int32_t& x, std::int32_t& y, std::int32_t& width, std::int32_t& height,
                            char unit) {
  x = ConvertDesignValue(x, unit);
  y = ConvertDesignValue(y, unit);
  width = ConvertDesignValue(width, unit);
  height = ConvertDesignValue(height, unit);
}

}  // namespace designer
