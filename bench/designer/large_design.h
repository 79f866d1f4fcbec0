// A design of many controls for the designer's benchmarks: controls of every type spread evenly
// over the design's bands, 50 to a row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "designer/designer_object.h"

namespace designer {

// Seven detail bands, "Detail1" to "Detail7", as the benchmarks' report type has them.
inline std::vector<DetailBandDefinition> sevenDetailBands() {
  std::vector<DetailBandDefinition> details(7);
  for (std::uint8_t n = 1; n <= 7; ++n) {
    details[n - 1].DETAILNUMBER = n;
    details[n - 1].DETAILNAME.assign("Detail" + std::to_string(n));
  }
  return details;
}

// Fills a begun design with controls of every type, spread evenly over all of its bands.
inline void fillDesign(DesignerClass& designer, int controls) {
  designer.ShowAllBands();
  const auto bands = static_cast<int>(designer.BANDS->records());
  for (int i = 0; i < controls; ++i) {
    BandClass& band = *designer.band(static_cast<std::size_t>(1 + i % bands));
    auto control = std::make_unique<ReportControlClass>(band.window());
    control->InitReportControl();
    control->CONTROLTYPE = static_cast<std::uint8_t>(1 + i % 8);
    control->CTRL->CTRLNO = designer.NEXTCTRL++;
    control->CTRL->XPOS = 100 * (i % 50);
    control->CTRL->YPOS = 20 * (i / 50);
    control->CTRL->WIDTH = 90;
    control->CTRL->HEIGHT = 18;
    control->PICTURE.assign(control->CONTROLTYPE == FieldControl ? "@n-10.2" : "Sample " + std::to_string(i));
    control->FIELDNAME.assign("FLD:F" + std::to_string(i));
    band.BANDCONTROLS->add(std::move(control));
  }
}

}  // namespace designer
