// EditControlProperties: the modal "Control Properties" dialog in which the user sets everything
// about one report control. Layer: designer/ (dialogs); a window procedure on the caller's logical
// thread, working only on Glo_ControlProperties.
#pragma once

namespace designer {

// Before the call the designer sets Glo_PropRequest (1 insert, 2 change), fills
// Glo_ControlProperties and leaves the design's report type in the R_Types buffer; the dialog
// offers that type's fields. Closing with OK writes Glo_ControlProperties back. On return
// Glo_PropResponse and Glo:Response are 1 (OK) or 2.
void EditControlProperties();

}  // namespace designer
