// The setup program's import window: the user names a host application's project file, the window
// lists the report-structure files exported beside it, and imports the chosen file or all of them
// (their variables and, when asked, their layouts), writing the import log and printing it on
// request. Layer: setup/; a window procedure over the window runtime.
#pragma once

#include <string_view>

namespace setup {

// ImportReportFiles: the window procedure, run by the frame on a thread of its own. Each window
// has its own log, parse result and file list, so several can run side by side; an import run
// pauses now and then for the window's timer, so the program answers meanwhile. Leaves the
// response cancelled when it closes.
void ImportReportFiles();

// The import log, in the current directory.
inline constexpr std::string_view kImportLogName = "./NIVAKLOG.TXT";

}  // namespace setup
