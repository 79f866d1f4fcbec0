// One control of a stored design made in the host's report: its kind, its configuration by control
// type, and the font, justification and transparency steps. Internal to library/; writes the host's
// report only, reads nothing from the tables.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

#include "designer/layout_record.h"

namespace report {
class Report;
}

namespace library {

// Stored text (Windows-1252) as the report's text.
QString textOf(std::string_view stored);

// Creates the control of one control record inside band: counter goes up by 1 and the control takes
// its value as its number (a record of an unknown type, or one whose control cannot be made in the
// band because the number is taken or the band does not exist, uses the number up and creates nothing).
// fieldName is blank afterwards, or holds the upper-cased FIELDNAME of a control the host supplies.
void CreateReportControl(report::Report& report, std::int32_t band, std::int32_t& counter,
                         std::span<char> fieldName, const designer::LayoutControl& stored);

// The stored font, with the report's font for each part left unset.
void ApplyControlFont(report::Report& report, int control, const designer::LayoutControl& stored);
// "L", "C", "R": left, centred, right; anything else leaves the default.
void ApplyControlJustification(report::Report& report, int control, const designer::LayoutControl& stored);
void ApplyControlTransparency(report::Report& report, int control, const designer::LayoutControl& stored);

}  // namespace library
