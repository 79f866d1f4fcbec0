// Page numbers, inherited font parts and lines drawn backward of an imported structure's controls.
// Layer: setup/; pure functions over the parse result.
#include "setup/imported_controls.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/latin1_case.h"
#include "setup/structure_attributes.h"

namespace setup {

namespace {

constexpr std::int16_t kRegularWeight = 400;

std::int16_t shortOf(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

// A FONT's parts as a design stores them; a part left out is blank or 0.
ImportedFont fontOf(const ReportStructureEntry& line) {
  ImportedFont font;
  font.name = line.LOC_RQFONTNAME;
  font.size = shortOf(line.LOC_RQFONTSIZE);
  font.style = shortOf(StructureNumber(line.LOC_RQFONTSTYLE.view()));
  font.color = StructureNumber(line.LOC_RQFONTCOLOR.view());
  return font;
}

// A negative size drawn from the other end: the start moved by it and the size made positive, both
// held within the 32-bit range.
void startAtOtherEnd(std::int32_t& start, std::int32_t& size) {
  constexpr std::int64_t kMin = INT32_MIN;
  constexpr std::int64_t kMax = INT32_MAX;
  start = static_cast<std::int32_t>(std::clamp(std::int64_t{start} + size, kMin, kMax));
  size = static_cast<std::int32_t>(std::min(-std::int64_t{size}, kMax));
}

}  // namespace

bool IsPageNumber(const ReportStructureEntry& line) {
  return line.LOC_RQPAGENUMBER != 0 && store::upperLatin1(line.LOC_RQCONTROLTYPE.clipped()) == "STRING";
}

bool DrawLineForward(ControlArea& at) {
  const bool leftward = at.width < 0;
  const bool upward = at.height < 0;
  if (leftward) startAtOtherEnd(at.x, at.width);
  if (upward) startAtOtherEnd(at.y, at.height);
  // Turned both ways, a line is the same line; turned one way, a diagonal is mirrored.
  return leftward != upward && at.width != 0 && at.height != 0;
}

ImportedFont ReportFont(const ReportStructureEntry& report) {
  ImportedFont font = fontOf(report);
  if (report.LOC_RQFONTSTYLE.isBlank()) font.style = kRegularWeight;
  return font;
}

ImportedFont ControlFont(const ReportStructureEntry& control, const ReportStructureEntry* band) {
  ImportedFont font = fontOf(control);
  if (!band) return font;
  const ImportedFont bandFont = fontOf(*band);
  if (control.LOC_RQFONTNAME.isBlank()) font.name = bandFont.name;
  if (control.LOC_RQFONTSIZE == 0) font.size = bandFont.size;
  if (control.LOC_RQFONTSTYLE.isBlank()) font.style = bandFont.style;
  if (control.LOC_RQFONTCOLOR.isBlank()) font.color = bandFont.color;
  return font;
}

}  // namespace setup
