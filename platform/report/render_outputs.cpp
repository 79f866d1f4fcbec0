// Page images, PDF and printer output of laid-out pages, page by page.
// Layer: platform/report; no layout here.
#include "platform/report/render_outputs.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cmath>

#include "platform/report/units.h"

namespace report {

namespace {

// Builds the sheet layout from the page's own size. Both sides go through thousandths into
// millimetres. QPageSize is always given the short side first, and the orientation turns it back,
// so an 11000 by 8500 thousandths page becomes a 215.9 by 279.4 mm size in Landscape. Margins are
// zero so the page's coordinates start at the sheet's corner.
QPageLayout layoutOf(const Page& page) {
  const double w = fromThous(toThous(page.width, page.unit), Unit::MM);
  const double h = fromThous(toThous(page.height, page.unit), Unit::MM);
  const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  return QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

QString cannotWritePdf(const QString& fileName) {
  return QStringLiteral("Cannot write the PDF file %1").arg(QDir::toNativeSeparators(fileName));
}

}  // namespace

QImage renderPageImage(const Page& page, double dotsPerInch) {
  return PageImagePainter().paint(page, dotsPerInch);
}

// Each side is at least one pixel, so a zero-sized page still yields a valid image.
QImage PageImagePainter::paint(const Page& page, double dotsPerInch) {
  const double perUnit = dotsPerUnit(dotsPerInch, page.unit);
  QImage image(std::max(1, static_cast<int>(std::lround(page.width * perUnit))),
               std::max(1, static_cast<int>(std::lround(page.height * perUnit))), QImage::Format_RGB32);
  // Stores the resolution in the image so a saved PNG carries its dots per inch.
  const int dotsPerMeter = dotsPerMetre(dotsPerInch);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  // QImage does not clear its pixels on construction; without the fill, unpainted parts would show
  // leftover memory rather than white paper.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The shared measurer_ is lent to a fresh PagePainter for each page, so font measurements
  // survive from one call to the next.
  PagePainter(painter, dotsPerInch, &measurer_).paint(page);
  return image;
}

// The sheet's layout is set before the painter begins (the first sheet) or before each new sheet.
bool PagedPainting::paint(const Page& page, int resolution) {
  // This must come before begin or newPage. The device applies the layout it holds when the sheet
  // starts, so setting it afterwards would give this page the previous sheet's size.
  device_.setPageLayout(layoutOf(page));
  if (pages_ == 0) {
    if (!painter_.begin(&device_)) return false;
    // The PagePainter is made once, with the first page's resolution, and reused for every later
    // page. The resolution passed on later calls is not used.
    pagePainter_.emplace(painter_, resolution);
  } else {
    // A painter that has stopped, for example after end, makes every later page fail rather than
    // reopen the device.
    if (!painter_.isActive()) return false;
    device_.newPage();
  }
  pagePainter_->paint(page);
  ++pages_;
  return true;
}

bool PagedPainting::end() {
  // Returns true when no page was ever painted, because the painter was then never begun.
  return !painter_.isActive() || painter_.end();
}

PdfOutput::PdfOutput(const QString& fileName, const QString& title)
    : fileName_(fileName), file_(fileName), writer_(&file_), painting_(writer_) {
  writer_.setTitle(title);
  writer_.setCreator(QStringLiteral("Tolmerin"));
  // Page coordinates are painted at 1200 dots per inch; addPage passes this same value to
  // PagedPainting.
  writer_.setResolution(1200);
  // A failed open is recorded with fail, so every addPage that follows returns at once and finish
  // reports the error.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
    fail(cannotWritePdf(fileName_) + QStringLiteral(": ") + file_.errorString());
}

PdfOutput::~PdfOutput() {
  // Finishing in the destructor closes the file even when the caller never called finish. The
  // finished_ flag makes a second call harmless.
  finish();
}

void PdfOutput::addPage(const Page& page) {
  // After a failure or after finish, pages are dropped silently; the first error is what the
  // caller sees.
  if (hasFailed() || finished_) return;
  if (!painting_.paint(page, writer_.resolution())) fail(cannotWritePdf(fileName_));
}

// The file holds a page only when one was painted; an empty report still gives a readable file.
bool PdfOutput::finish() {
  if (finished_) return !hasFailed();
  finished_ = true;
  if (hasFailed()) return false;
  if (painting_.pageCount() == 0) {
    // Beginning and ending a painter on the writer with no drawing makes it emit one blank page,
    // so the file is still a readable PDF.
    QPainter blank;
    if (!blank.begin(&writer_) || !blank.end()) fail(cannotWritePdf(fileName_));
  } else if (!painting_.end()) {
    fail(cannotWritePdf(fileName_));
  }
  // The writer writes through the file's buffer: a full disk shows only when it is flushed.
  if (!file_.flush() || file_.error() != QFileDevice::NoError)
    fail(cannotWritePdf(fileName_) + QStringLiteral(": ") + file_.errorString());
  file_.close();
  return !hasFailed();
}

PrinterOutput::PrinterOutput(QPrinter& printer) : printer_(printer), painting_(printer) {
  // Full-page mode puts the painter's origin at the paper's corner instead of the printable
  // area's, matching the zero margins of layoutOf.
  printer_.setFullPage(true);
}

PrinterOutput::~PrinterOutput() {
  finish();
}

void PrinterOutput::addPage(const Page& page) {
  if (hasFailed() || finished_) return;
  if (!painting_.paint(page, printer_.resolution()))
    fail(QStringLiteral("The printer %1 cannot print").arg(printer_.printerName()));
}

bool PrinterOutput::finish() {
  if (finished_) return !hasFailed();
  finished_ = true;
  // With no pages the painter was never begun, painting_.end returns true, and no job reaches the
  // printer.
  if (!hasFailed() && !painting_.end())
    fail(QStringLiteral("The printer %1 cannot print").arg(printer_.printerName()));
  return !hasFailed();
}

PageImageFiles::PageImageFiles(const QString& folder, const QString& prefix, double dotsPerInch)
    : folder_(folder), prefix_(prefix), dotsPerInch_(dotsPerInch) {}

void PageImageFiles::addPage(const Page& page) {
  if (hasFailed()) return;
  // Files are named by the page's own number, not its position in the run: prefix "p" and page
  // number 3 give p3.png inside folder.
  const QString name = folder_.filePath(prefix_ + QString::number(page.number) + QStringLiteral(".png"));
  // After the first failed save, every later page is skipped, and fileNames_ lists only the images
  // actually written.
  if (!renderPageImage(page, dotsPerInch_).save(name, "PNG")) {
    fail(QStringLiteral("Cannot write the page image %1").arg(QDir::toNativeSeparators(name)));
    return;
  }
  fileNames_ << name;
}

QStringList writePageImages(const std::vector<Page>& pages, const QString& folder, const QString& prefix,
                            double dotsPerInch, QString* error) {
  PageImageFiles files(folder, prefix, dotsPerInch);
  for (const Page& page : pages)
    files.addPage(page);
  if (!files.finish()) {
    if (error) *error = files.error();
    // Any failure returns an empty list, even when earlier images were already saved; those files
    // are not removed here.
    return {};
  }
  return files.fileNames();
}

bool writePdf(const std::vector<Page>& pages, const QString& fileName, QString* error, const QString& title) {
  PdfOutput pdf(fileName, title);
  for (const Page& page : pages)
    pdf.addPage(page);
  // finish has run here, so the destructor's own finish call returns at once.
  if (pdf.finish()) return true;
  if (error) *error = pdf.error();
  return false;
}

bool printPages(const std::vector<Page>& pages, QPrinter& printer) {
  PrinterOutput output(printer);
  for (const Page& page : pages)
    output.addPage(page);
  return output.finish();
}

}  // namespace report
