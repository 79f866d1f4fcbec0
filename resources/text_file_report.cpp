// The text file report's structure, in thousandths of an inch. Layer: resources; data only, no logic.
#include "resources/text_file_report.h"

namespace resources {

TextFileReport textFileReport() {
  TextFileReport r;
  r.report.font.name = "Arial";
  r.detail = r.report.addBand(report::BandKind::Detail);
  report::Control* line = r.report.createControl(0, int(report::ControlKind::BoundString), r.detail);
  r.textLine = line->number;
  line->font.name = "Courier New";
  line->font.size = 10;
  line->at.x = 0;
  line->at.y = 0;
  line->at.width = r.report.detailArea().width;  // the height: one line of the font
  line->hidden = false;
  return r;
}

}  // namespace resources
