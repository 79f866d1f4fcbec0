// Printing a text file (the import log, for one) as a report of one line per detail in a fixed
// pitch, with a page break at each marker line, shown in the print preview before it prints.
// Layer: setup/; a procedure over the window runtime, the text-line files and the report engine.
#pragma once

#include <string_view>

namespace setup {

// PrintTextFile: prints the file named fileName (trailing blanks cut; Latin-1). The file is only
// read, through a file instance of its own. The pages are made with progress shown, then shown
// in the preview, and sent where the print dialog says when the preview answers Print. Leaves the
// global response 1 when the pages were made and previewed, 2 when the job was cancelled or
// found nothing to print. A file that cannot be opened or read is reported and prints nothing.
void PrintTextFile(std::string_view fileName);

}  // namespace setup
