// A text file printed through the preview. Layer: setup/.
#include "setup/print_text_file.h"

#include <filesystem>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/base/fixed_string.h"
#include "platform/files/text_line_file.h"
#include "platform/report/page_spool.h"
#include "platform/report/report_job.h"
#include "platform/text/windows1252.h"
#include "platform/ui/message.h"
#include "resources/text_file_report.h"
#include "setup/file_problem.h"
#include "setup/print_spooled_pages.h"
#include "setup/progress_job.h"
#include "setup/report_columns.h"
#include "setup/report_preview.h"
#include "setup/text_print_lines.h"

namespace setup {

namespace {

constexpr int kLinesPerBatch = 1000;
// Lines are read whole up to this length; a longer one loses only what lies beyond it.
constexpr std::size_t kLongestLine = 32767;

void showFileError(std::string_view what, const std::string& name, const files::TextLineFile& file,
                   std::string_view caption) {
  ui::message(problemMessage(what, name, problemOf(file)), caption, ui::Icon::Stop);
}

}  // namespace

void PrintTextFile(std::string_view fileName) {
  frame::ProcedureRequest request;
  const std::string name(store::clip(fileName));
  files::TextLineFile file;
  file.setName(name);
  if (!file.open(files::TextLineFile::OpenMode::ReadOnly)) {
    showFileError("Could not open the file:", name, file, "Error opening file");
    return;
  }
  // The progress follows the share of the file's bytes printed: the work the user waits for. A
  // scan of the report-type table alongside would measure nothing printed, and an empty catalogue
  // would stop a log from printing at all.
  std::error_code sizeError;
  const double totalBytes = double(std::filesystem::file_size(name, sizeError));

  resources::TextFileReport layout = resources::textFileReport();
  const std::size_t columns = fixedPitchColumns(layout.report, layout.textLine);
  std::vector<char> printed(columns, ' ');  // the string's variable: one printed line
  layout.report.attachText(layout.textLine, printed.data(), printed.size());
  report::PageSpool spool;
  if (spool.hasFailed()) {
    ui::message(text::toWindows1252(spool.error()), "Generating Report", ui::Icon::Stop);
    return;
  }
  report::ReportJob job(layout.report, &spool);

  // Blank lines at the top of a page that a page break began wait for a line with something on it:
  // a page of nothing but blank lines (the import log's pages of layouts written without errors
  // end so) is not printed.
  bool holdingBlanks = false;
  int heldBlanks = 0;
  auto printLine = [&](std::string_view text) {
    store::assignPadded(printed, text);
    job.print(layout.detail);
  };

  std::string line;
  double readBytes = 0;
  bool readFailed = false;
  const bool completed = RunWithProgress("Generating Report", [&] {
    for (int n = 0; n < kLinesPerBatch; ++n) {
      if (!file.nextLine(line, kLongestLine)) {
        readFailed = file.errorCode() != files::TextLineFile::NoError;
        return ProgressStep{true, 1};
      }
      readBytes += double(line.size() + 1);
      for (const PrintedPiece& piece : printedPieces(line, columns)) {
        if (piece.pageBreak) {
          job.endPage();
          holdingBlanks = true;
          heldBlanks = 0;
          continue;
        }
        const bool blank = piece.text.find_first_not_of(' ') == std::string::npos;
        if (holdingBlanks && blank) {
          ++heldBlanks;
          continue;
        }
        for (; heldBlanks > 0; --heldBlanks)
          printLine("");
        holdingBlanks = false;
        printLine(piece.text);
      }
      if (spool.hasFailed()) return ProgressStep{true, 1};
    }
    return ProgressStep{false, totalBytes > 0 ? readBytes / totalBytes : 0};
  });
  if (readFailed) showFileError("Could not read the file:", name, file, "Error reading file");
  file.close();
  if (!completed || readFailed) return;  // nothing is previewed or printed
  job.finish();
  if (!spool.finish()) {
    ui::message("The report could not be made: " + text::toWindows1252(spool.error()), "Generating Report",
                ui::Icon::Stop);
    return;
  }
  if (spool.pageCount() == 0) {
    ui::message("There is nothing to print: the file " + name + " is empty.", "Generating Report",
                ui::Icon::Exclamation);
    return;
  }
  request.response = frame::RequestCompleted;
  ReportPreview(spool);
  if (*Glo_Response == frame::RequestCompleted) PrintSpooledPages(spool, name);
}

}  // namespace setup
