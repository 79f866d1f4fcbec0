// The update merge the designer runs at every start, before its window opens: when an update
// database is named and there, its report types, fields, fields per type and bands per type are
// merged into the design database under a small progress window, and the update file is deleted so
// that the merge is done once. Layer: setup/; a procedure over the window runtime.
#pragma once

#include <cstdint>

namespace ui {
class Window;
}

namespace setup {

// UpdateNewReports: the designer's call. Takes the request and clears Glo:Request and
// Glo:Response as every procedure does, then leaves Glo:Response 1 when there was nothing to
// merge or the merge succeeded, 2 when it failed (a message has been shown, the update database
// is kept so that the next start repeats the merge, and the catalogue is as it was). On 2 the
// designer shows its own failure message and closes.
void UpdateNewReports();

// True when Glo:File:I_Files names an existing file; then the four update-table names are set
// from it. False, with nothing changed, for a blank name or one naming no file.
bool BuildUpdateTableNames();

// The merge itself, with window (the open update window) showing its progress: MergeCatalogue,
// then on failure the message naming the error and table, on success the update file and
// "RPTDES1.TPB" in the current directory deleted. Answers the response, 1 merged, 2 failed.
std::int32_t MergeUpdateDatabase(ui::Window& window);

}  // namespace setup
