// The paper-format catalogue's windows: the browse of the formats by name and the form for one
// format. Both take their texts from the designer's translation file. Layer: setup/; window
// procedures over frame's browse list and update form.
#pragma once

namespace setup {

// The browse, started on a logical thread of its own by the setup program's frame and by the
// designer window, with no request (so without its Select button). Opened with request 4 it
// selects: Glo:Response 1 after Select, with the chosen format in the R_Pformats buffer.
void BrowsePaperFormats();

// The form, called by the browse on its thread with Glo:Request 1, 2 or 3 and the R_Pformats
// buffer holding the format to change or delete (cleared for a new one); Glo:Response 1 when the
// format was added, changed or deleted, else 2.
void UpdatePaperFormat();

}  // namespace setup
