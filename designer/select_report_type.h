// SelectReportType: the modal picker of the report type for a new design, a browse of the report
// types by name with a locator entry. Layer: designer/; a window procedure over frame's browse
// pattern and platform/ui.
#pragma once

namespace designer {

// Run on the caller's logical thread with Glo:Request 4 (select) and the caller's report type, if
// any, in the R_Types buffer: the list opens highlighting it. Leaves Glo:Response 1 with the chosen
// type's record in the R_Types buffer, else 2. With no report types nothing can be selected: the
// answer is then always 2, so that no design is ever begun for type 0.
void SelectReportType();

}  // namespace designer
