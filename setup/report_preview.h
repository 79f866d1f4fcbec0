// The print preview: the pages of a finished report shown as a grid of thumbnails or one page
// zoomed, paged through, and the answer whether the report is to be printed.
// Layer: setup/; a window procedure over the window runtime, reading the report's spooled pages.
#pragma once

#include "platform/report/page_spool.h"

namespace setup {

// ReportPreview: shows pages (the caller's, read one page at a time, never all held) until the
// window closes, and leaves the global response 1 when Print closed it, 2 otherwise. It prints
// nothing itself: the caller prints when asked to. A report of no pages opens no window and
// leaves 2.
void ReportPreview(report::PageSpool& pages);

}  // namespace setup
