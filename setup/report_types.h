// The report-type catalogue's windows: the browse of the report types by name, the form for one
// report type with the list of its detail bands, and the form for one band. Layer: setup/; window
// procedures over frame's browse list and update form.
#pragma once

namespace setup {

// The browse, started on a logical thread of its own by the setup program's frame with no request
// (so without its Select button). Opened with request 4 it selects: Glo:Response 1 after Select,
// with the chosen type in the R_Types buffer.
void BrowseReportTypes();

// The form, called by the browse on its thread with Glo:Request 1, 2 or 3 and the R_Types buffer
// holding the type to change or delete (cleared for a new one); Glo:Response 1 when the type was
// added, changed or deleted (with its bands, designs, field links and standard design), else 2.
// A new type left unsaved goes with the bands added to it meanwhile.
void UpdateReportType();

// The band form, called by the report-type form's band list with Glo:Request 1, 2 or 3 and the
// R_BonTypes buffer holding the band (for a new one cleared, with the type's number); the detail
// number may not exceed R_T:NUMBEROFDETAILS of the R_Types buffer. Glo:Response 1 when the band
// was added, changed or deleted, else 2.
void UpdateReportTypeBand();

}  // namespace setup
