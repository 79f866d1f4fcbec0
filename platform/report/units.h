// Units of a report: thousandths of an inch or millimetres, and conversions between them.
// Layer: platform/report; plain arithmetic, no Qt painting here.
#pragma once

#include <cmath>

namespace report {

inline constexpr double kMillimetresPerInch = 25.4;

enum class Unit {
  Thous,  // thousandths of an inch
  MM,     // millimetres
};

// Thousandths of an inch in one unit of u.
constexpr double thousPerUnit(Unit u) {
  return u == Unit::MM ? 1000.0 / kMillimetresPerInch : 1.0;
}
constexpr double toThous(double v, Unit u) {
  return v * thousPerUnit(u);
}
constexpr double fromThous(double v, Unit u) {
  return v / thousPerUnit(u);
}

// Device dots in one unit of u, at a resolution in dots per inch.
constexpr double dotsPerUnit(double dotsPerInch, Unit u) {
  return dotsPerInch / 1000.0 * thousPerUnit(u);
}
// An image's resolution in dots per metre, as QImage wants it, for a resolution in dots per inch.
inline int dotsPerMetre(double dotsPerInch) {
  return static_cast<int>(std::lround(dotsPerInch * 1000.0 / kMillimetresPerInch));
}

}  // namespace report
