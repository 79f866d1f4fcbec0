// Printing a finished report after its preview: the print dialog chooses a printer or a PDF file,
// and the spooled pages go there one at a time with progress shown.
// Layer: setup/; a procedure over the window runtime and the report engine's outputs.
#pragma once

#include <string_view>

#include "platform/report/page_spool.h"

namespace setup {

// Asks where to print the pages (title names the job, Latin-1) and prints the pages chosen there.
// True when every page chosen was printed; false when the dialog or the progress window was
// cancelled, or printing failed (the failure is shown to the user).
bool PrintSpooledPages(report::PageSpool& pages, std::string_view title);

}  // namespace setup
