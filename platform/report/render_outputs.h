// Rendering laid-out pages: page images (for the preview), a PDF file, a printer; each an output
// that takes the pages one at a time as the report finishes them, and whole lists of pages.
// Layer: platform/report; paints display lists through PagePainter; no layout here.
#pragma once

#include <optional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include "platform/report/display_list.h"
#include "platform/report/font_resolver.h"
#include "platform/report/page_output.h"
#include "platform/report/page_painter.h"

class QPrinter;

namespace report {

// The page as an image at dotsPerInch (white paper, RGB).
QImage renderPageImage(const Page& page, double dotsPerInch = 96);

// Page images painted one after another, at any resolutions, keeping what was measured of the
// fonts from page to page: many pages painted small (a preview's thumbnails) cost little each.
class PageImagePainter {
 public:
  // The page as renderPageImage paints it.
  QImage paint(const Page& page, double dotsPerInch = 96);

 private:
  TextMeasurer measurer_{Unit::Thous};
};

// Pages painted one after another on a paged device (a PDF writer, a printer), each on a sheet of
// its own size. The painter begins with the first page. Used by the outputs below.
class PagedPainting {
 public:
  explicit PagedPainting(QPagedPaintDevice& device) : device_(device) {}
  PagedPainting(const PagedPainting&) = delete;
  PagedPainting& operator=(const PagedPainting&) = delete;
  // Paints the page on the next sheet. False when the painter could not begin on the device.
  bool paint(const Page& page, int resolution);
  // Ends the painter when it was begun; false when ending failed. Nothing is painted after it.
  bool end();
  int pageCount() const { return pages_; }

 private:
  QPagedPaintDevice& device_;
  QPainter painter_;
  std::optional<PagePainter> pagePainter_;  // made with the painter, kept for its fonts and images
  int pages_ = 0;
};

// A PDF file written page by page while the report runs. The file is opened (and emptied) when the
// output is made, so a file that cannot be written fails before any page is laid out. A report of
// no pages gives a file of one blank page.
class PdfOutput : public PageOutput {
 public:
  explicit PdfOutput(const QString& fileName, const QString& title = QString());
  ~PdfOutput() override;
  void addPage(const Page& page) override;
  bool finish() override;
  // Pages written so far (progress on a long report).
  int pageCount() const { return painting_.pageCount(); }

 private:
  QString fileName_;
  QFile file_;
  QPdfWriter writer_;
  PagedPainting painting_;
  bool finished_ = false;
};

// A print job on a printer the caller has set up; each page's paper follows the page. The job
// starts with the first page, so a report of no pages sends nothing to the printer.
class PrinterOutput : public PageOutput {
 public:
  explicit PrinterOutput(QPrinter& printer);
  ~PrinterOutput() override;
  void addPage(const Page& page) override;
  bool finish() override;
  // Pages sent so far (progress on a long report).
  int pageCount() const { return painting_.pageCount(); }

 private:
  QPrinter& printer_;
  PagedPainting painting_;
  bool finished_ = false;
};

// One PNG per page, written into folder as each page is finished and named prefix + page number +
// ".png": the page queue the preview reads its pages from, one image file at a time.
class PageImageFiles : public PageOutput {
 public:
  PageImageFiles(const QString& folder, const QString& prefix, double dotsPerInch = 96);
  void addPage(const Page& page) override;
  bool finish() override { return !hasFailed(); }
  // The files written so far, in page order.
  const QStringList& fileNames() const { return fileNames_; }

 private:
  QDir folder_;
  QString prefix_;
  double dotsPerInch_;
  QStringList fileNames_;
};

// Whole lists of pages, for reports already laid out in memory (short ones, and tests).

// Writes one PNG per page into folder, named prefix + page number + ".png"; returns the file
// names in page order (the preview's page queue), or an empty list when a file cannot be written
// (error then says which).
QStringList writePageImages(const std::vector<Page>& pages, const QString& folder, const QString& prefix,
                            double dotsPerInch = 96, QString* error = nullptr);

// Writes the pages as one PDF file, each page at its own size. False (error set) when it cannot.
bool writePdf(const std::vector<Page>& pages, const QString& fileName, QString* error = nullptr,
              const QString& title = QString());

// Sends the pages to a printer set up by the caller (its paper follows each page). False when the
// printer cannot start.
bool printPages(const std::vector<Page>& pages, QPrinter& printer);

}  // namespace report
