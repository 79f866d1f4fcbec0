// Sends spooled pages to the printer or the PDF file the print dialog chose. Layer: setup/.
#include "setup/print_spooled_pages.h"

#include <QPrinter>
#include <algorithm>
#include <memory>
#include <string>

#include "platform/report/render_outputs.h"
#include "platform/text/windows1252.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "setup/printer_setup.h"
#include "setup/progress_job.h"

namespace setup {

namespace {

// Each progress call prints at most this many pages before the progress window gets control back.
constexpr int kPagesPerBatch = 10;

}  // namespace

bool PrintSpooledPages(report::PageSpool& pages, std::string_view title) {
  const int count = pages.pageCount();
  // A spool with no pages returns false without showing the print dialog.
  if (count <= 0) return false;
  ui::PrintChoice choice = ProgramPrintChoice();  // as the printer set-up left it
  if (!ui::printDialog("Print", choice, count)) return false;
  // Declared before output, so it outlives the PrinterOutput built on it. It is built even when a
  // PDF is chosen, and then it goes unused.
  QPrinter printer(QPrinter::HighResolution);
  std::unique_ptr<report::PageOutput> output;
  if (!choice.pdfFile.empty()) {
    output = std::make_unique<report::PdfOutput>(text::fromWindows1252(choice.pdfFile),
                                                 text::fromWindows1252(title));
  } else {
    printer.setPrinterName(text::fromWindows1252(choice.printer));
    printer.setCopyCount(std::max(1, choice.copies));
    printer.setDocName(text::fromWindows1252(title));
    output = std::make_unique<report::PrinterOutput>(printer);
  }
  // A from or to page of 0 means the whole range. Example with 7 pages: from 9 becomes 7; to 3
  // after from 5 becomes 5.
  const int first = choice.fromPage > 0 ? std::clamp(choice.fromPage, 1, count) : 1;
  const int last = choice.toPage > 0 ? std::clamp(choice.toPage, first, count) : count;
  int next = first;
  QString failure;
  const bool completed = RunWithProgress("Printing", [&] {
    for (int n = 0; n < kPagesPerBatch && next <= last && !output->hasFailed(); ++n, ++next) {
      std::optional<report::Page> page = pages.page(next - 1);
      if (!page) {
        // A page that cannot be read back ends the run. Its error is kept ahead of any error from
        // the output.
        failure = pages.error();
        return ProgressStep{true, 1};
      }
      output->addPage(*page);
    }
    // With pages 1 to 25, the first call ends at next = 11, so the share is 10 / 25 = 0.4.
    return ProgressStep{next > last || output->hasFailed(), double(next - first) / (last - first + 1)};
  });
  // finish() runs even after a cancel or a failure. Its error is shown only when no page failed to
  // read.
  if (!output->finish() && failure.isEmpty()) failure = output->error();
  if (!failure.isEmpty()) {
    ui::message("The report could not be printed: " + text::toWindows1252(failure), "Print", ui::Icon::Stop);
    return false;
  }
  // False when the progress window was cancelled, even though the pages printed so far were
  // finished.
  return completed;
}

}  // namespace setup
