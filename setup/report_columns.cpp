// Characters across a fixed-pitch report string. Layer: setup/.
#include "setup/report_columns.h"

#include <algorithm>
#include <cmath>

#include "platform/report/font_resolver.h"

namespace setup {

// Counts how many widths of the letter "M", measured in thousandths in the control's font resolved
// over the report's, fit across the control's width, rounded down and at least 1; a missing
// control or a zero advance gives 1. For example, a width of 2000 and an advance of 125 give 16.
std::size_t fixedPitchColumns(const report::Report& r, int control) {
  const report::Control* c = r.control(control);
  if (!c) return 1;
  report::installFontSubstitutions();
  report::TextMeasurer measurer(report::Unit::Thous);
  const double advance = measurer.width(report::resolveFont(c->font, r.effectiveFont()), QStringLiteral("M"));
  return advance > 0 ? std::max<std::size_t>(1, std::size_t(std::floor(c->at.width / advance))) : 1;
}

}  // namespace setup
