// A stored design's band positions read as the library looks detail bands up, at 3 + the detail
// number: a design stored by place is read through its report type's detail bands, as the designer
// reads it. Internal to library/; reads R_BonTypes through frame's tables, writes no table.
#pragma once

#include <cstdint>
#include <vector>

#include "designer/layout_record.h"

namespace library {

// For a design stored by place (header BCTYPE 0) of report type reportType, rewrites the band
// position of each band and control record (records in R_C:DESIGNNUMBERKEY order) as the position
// by detail number of the band the designer reads at that place. A place beyond the type's detail
// bands (a type that lacks the bands the design was stored with, or whose detail bands cannot be
// read) keeps its stored position, as the library always read it, unless a detail band of the type
// is now read there: then it names no band. A design stored by detail number is left as it is.
void ReadPositionsByDetailNumber(std::vector<designer::LayoutRecord>& records, std::int32_t reportType);

}  // namespace library
