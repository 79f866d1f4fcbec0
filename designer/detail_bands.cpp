// Reading a report type's detail bands from R_BonTypes for a new design.
// Part of designer/ (model side of the design database); reads the store, shows nothing.
#include "designer/detail_bands.h"

namespace designer {

std::vector<DetailBandDefinition> ReadDetailBands(std::int32_t reportType) {
  return {};
}

}  // namespace designer
