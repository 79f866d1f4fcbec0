// The program's printer, as the user last set it up: the File menu's printer set-up asks for it, and
// every print job starts from it. Layer: setup/.
#pragma once

#include "platform/ui/dialogs.h"

namespace setup {

// The printer (or PDF file) and the copies print jobs start from; a printer of its own until set up.
ui::PrintChoice& ProgramPrintChoice();

// The platform's print dialog as the printer set-up: a confirmed choice becomes the program's,
// without a page range.
void PrinterSetup();

}  // namespace setup
