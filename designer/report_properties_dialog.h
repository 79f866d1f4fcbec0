// EditReportProperties: the modal "Report properties" dialog in which the user sets a design's
// paper (from the paper-format list or by hand), unit, orientation, detail area and default font.
// Layer: designer/ (dialogs); a window procedure on the caller's logical thread, working only on
// Glo_ReportProperties.
#pragma once

namespace designer {

// Before the call the designer sets Glo_PropRequest and fills Glo_ReportProperties; the dialog
// reads the paper formats from R_Pformats (opened by the use-count protocol). Closing with OK
// writes Glo_ReportProperties back, in the unit chosen in the dialog; any other close leaves it as
// it was. On return Glo_PropResponse and Glo:Response are 1 (OK) or 2.
void EditReportProperties();

}  // namespace designer
