// The field catalogue's windows: the browse of every field in two orders, the form for one field,
// and the window that places fields on a report type. Layer: setup/; window procedures over
// frame's browse list, update form and referential integrity.
#pragma once

namespace setup {

// The browse, started on a logical thread of its own by the setup program's frame, with no request
// (so without its Select button). Opened with request 4 it selects: Glo:Response 1 after Select,
// with the chosen field in the R_Fields buffer. The sheet's first tab lists the fields by field
// name, the second by user field name; the letter locator searches the name the order runs on.
void BrowseFields();

// The form, called on its caller's thread with Glo:Request 1, 2 or 3 and the R_Fields buffer
// holding the field to change or delete (cleared for a new one); Glo:Response 1 when the field was
// added, changed or deleted, else 2. A changed field number is carried to the field's places on
// report types; a deleted field leaves every report type with it, in one transaction.
void UpdateField();

// The fields on one report type beside all the fields not on it, started on a logical thread of
// its own by the frame. Fields tagged on one side move to the other with the arrow buttons; the
// tags belong to the window's thread and are emptied when it closes. Leaves Glo:Response 2.
void BrowseFieldsOnReportType();

}  // namespace setup
