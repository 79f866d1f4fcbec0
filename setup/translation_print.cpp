// The translation file printed through the preview. Layer: setup/.
#include "setup/translation_print.h"

#include <cstdint>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/base/fixed_string.h"
#include "platform/picture/picture_clock.h"
#include "platform/report/page_spool.h"
#include "platform/report/report_job.h"
#include "platform/text/windows1252.h"
#include "platform/ui/message.h"
#include "resources/translation_print_report.h"
#include "setup/print_spooled_pages.h"
#include "setup/report_columns.h"
#include "setup/report_preview.h"
#include "setup/text_print_lines.h"

namespace setup {

namespace {}  // namespace

void PrintTranslationFile(const TranslationLines& lines, std::string_view fileName) {
  ui::setCursor(ui::Cursor::Wait);
  resources::TranslationPrintReport layout = resources::translationPrintReport();
  report::Report& r = layout.report;
  // date, time and name are attached by address and must outlive the job that reads them.
  const std::int32_t date = picture::todayDate(), time = picture::clockTime();
  r.attachLong(layout.printDate, &date);
  r.attachLong(layout.printTime, &time);
  const std::string name(store::clip(fileName));
  r.attachText(layout.fileName, name.data(), name.size());
  const std::size_t columns = fixedPitchColumns(r, layout.lineText);
  // Each printed part is copied into this one buffer before its band is printed.
  std::vector<char> printed(columns, ' ');  // both detail strings show this variable
  r.attachText(layout.lineText, printed.data(), printed.size());
  r.attachText(layout.wholeLineText, printed.data(), printed.size());

  report::PageSpool spool;
  {
    // The job sits in its own scope so that it is gone before the spool is finished.
    report::ReportJob job(r, &spool);
    for (const TranslationLine& line : lines) {
      // A line wider than the page goes on over the next printed lines.
      for (const std::string& part : wrappedLines(line.printedLine(), columns)) {
        // The part is padded with blanks to the full width, so no text from a longer earlier part
        // stays behind.
        store::assignPadded(printed, part);
        // Lines without '=' use the whole-line band, which prints bold.
        job.print(line.printsBold() ? layout.wholeLine : layout.line);
      }
    }
    job.finish();
  }
  spool.finish();
  ui::setCursor(ui::Cursor::Normal);
  // When making the pages failed, the error is shown and no preview opens.
  if (spool.hasFailed()) {
    ui::message("The translation file could not be printed: " + text::toWindows1252(spool.error()), "Print",
                ui::Icon::Stop);
    return;
  }
  ReportPreview(spool);
  // The preview leaves its answer in the global response; only Print sends the spooled pages on,
  // under the file's name.
  if (*Glo_Response == frame::RequestCompleted) PrintSpooledPages(spool, name);
}

}  // namespace setup
