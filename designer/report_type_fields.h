// The catalogue fields linked to a report type, walked in the order of their links.
// Layer: designer/ (model); reads R_FonT and R_Fields, shows nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace designer {

// Calls withField once for each field linked to reportType (R_FonT by R_O:TYPEKEY), with the
// field's catalogue record in R_F; a link whose field is missing from the catalogue is skipped.
void ForEachFieldOfReportType(std::int32_t reportType, const std::function<void()>& withField);

}  // namespace designer
