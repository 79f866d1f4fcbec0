// The catalogue fields linked to a report type. Layer: designer/ (model); reads R_FonT and
// R_Fields, shows nothing.
#include "designer/report_type_fields.h"

#include <limits>

#include "frame/design_database.h"

namespace designer {

void ForEachFieldOfReportType(std::int32_t reportType, const std::function<void()>& withField) {
  R_FonT->clear();
  R_O->TYPENUMBER = reportType;
  R_O->FIELDNUMBER = std::numeric_limits<std::int32_t>::min();
  if (!R_FonT->setFromBuffer(R_O_TYPEKEY)) return;
  while (R_FonT->next() && R_O->TYPENUMBER == reportType) {
    R_F->FIELDNUMBER = R_O->FIELDNUMBER;
    if (R_Fields->get(R_F_FIELDNUMBERKEY)) withField();
  }
}

}  // namespace designer
