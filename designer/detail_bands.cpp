// Reading a report type's detail bands from R_BonTypes, and beginning a design for a report type
// with them. Layer: designer/ (model side of the design database); reads the store, shows nothing.
#include "designer/detail_bands.h"

#include "designer/designer_object.h"
#include "frame/design_database.h"

namespace designer {

std::vector<DetailBandDefinition> ReadDetailBands(std::int32_t reportType) {
  std::vector<DetailBandDefinition> bands;
  R_BonTypes->clear();
  R_B->TYPENUMBER = reportType;
  R_B->DETAILNUMBER = 0;
  if (!R_BonTypes->setFromBuffer(R_B_TYPENUMBERKEY)) return bands;
  while (R_BonTypes->next() && R_B->TYPENUMBER == reportType) {
    DetailBandDefinition band;
    band.DETAILNUMBER = R_B->DETAILNUMBER;
    band.DETAILNAME = R_B->DETAILNAME;
    band.ABSOLUTE = R_B->ABSOLUTE;
    band.PAGEBEFORE = R_B->PAGEBEFORE;
    band.PAGEAFTER = R_B->PAGEAFTER;
    band.WITHPRIOR = R_B->WITHPRIOR;
    band.WITHNEXT = R_B->WITHNEXT;
    band.XPOS = R_B->XPOS;
    band.YPOS = R_B->YPOS;
    band.WIDTH = R_B->WIDTH;
    band.HEIGHT = R_B->HEIGHT;
    bands.push_back(band);
  }
  return bands;
}

void DesignerClass::InitDesign(CanvasWindow& window, std::int32_t reportType) {
  InitDesign(window, ReadDetailBands(reportType));
}

}  // namespace designer
