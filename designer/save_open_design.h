// SaveOpenDesign: the modal dialog in which the user picks a design to open, or names the design to
// save, beside the report types; it also deletes a design and marks a type's standard design.
// Layer: designer/; a window procedure over frame's browse pattern and platform/ui.
#pragma once

#include <cstdint>

namespace designer {

// The dialog's modes.
enum SaveOpenMode : std::uint8_t {
  OpenDesignMode = 0,
  SaveDesignMode = 1,
};

// Run on the caller's logical thread with Glo:Request 4 (select), the caller's report type in the
// R_Types buffer and its design in the R_Design buffer (for save, R_D:DESIGNNAME its name).
// Glo:Response 1: R_Types holds the highlighted report type and R_Design the design chosen (open:
// the type's existing design of the name; save: the existing design of the name, overwrite
// confirmed, or the record just added for a new name under a new number). Glo:Response 2: nothing
// was registered, and the two buffers hold the rows last highlighted, not the caller's.
void SaveOpenDesign(std::uint8_t mode);

}  // namespace designer
