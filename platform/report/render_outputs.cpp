// Page images, PDF and printer output of laid-out pages.
// Layer: platform/report; no layout here.
#include "platform/report/render_outputs.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

#include "platform/report/page_painter.h"
#include "platform/report/units.h"

namespace report {

namespace {

QPageLayout layoutOf(const Page& page) {
  const double w = fromThous(toThous(page.width, page.unit), Unit::MM);
  const double h = fromThous(toThous(page.height, page.unit), Unit::MM);
  const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  return QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

// Paints the pages on a painter already begun on device, each page with its own layout, and ends
// the painter. False when finishing the output failed.
bool paintPages(const std::vector<Page>& pages, QPagedPaintDevice& device, QPainter& painter,
                int resolution) {
  PagePainter pagePainter(painter, resolution);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      device.setPageLayout(layoutOf(pages[i]));
      device.newPage();
    }
    pagePainter.paint(pages[i]);
  }
  return painter.end();
}

}  // namespace

QImage renderPageImage(const Page& page, double dotsPerInch) {
  const double perUnit = dotsPerUnit(dotsPerInch, page.unit);
  QImage image(std::max(1, static_cast<int>(std::lround(page.width * perUnit))),
               std::max(1, static_cast<int>(std::lround(page.height * perUnit))), QImage::Format_RGB32);
  const int dotsPerMeter = dotsPerMetre(dotsPerInch);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PagePainter(painter, dotsPerInch).paint(page);
  return image;
}

QStringList writePageImages(const std::vector<Page>& pages, const QString& folder, const QString& prefix,
                            double dotsPerInch, QString* error) {
  QStringList names;
  const QDir dir(folder);
  for (const Page& page : pages) {
    const QString name = dir.filePath(prefix + QString::number(page.number) + QStringLiteral(".png"));
    if (!renderPageImage(page, dotsPerInch).save(name, "PNG")) {
      if (error)
        *error = QStringLiteral("Cannot write the page image %1").arg(QDir::toNativeSeparators(name));
      return {};
    }
    names << name;
  }
  return names;
}

bool writePdf(const std::vector<Page>& pages, const QString& fileName, QString* error, const QString& title) {
  QPdfWriter writer(fileName);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Tolmerin"));
  writer.setResolution(1200);
  if (!pages.empty()) writer.setPageLayout(layoutOf(pages.front()));
  QPainter painter;
  if (!painter.begin(&writer)) {
    if (error)
      *error = QStringLiteral("Cannot write the PDF file %1").arg(QDir::toNativeSeparators(fileName));
    return false;
  }
  return paintPages(pages, writer, painter, writer.resolution());
}

bool printPages(const std::vector<Page>& pages, QPrinter& printer) {
  printer.setFullPage(true);
  if (!pages.empty()) printer.setPageLayout(layoutOf(pages.front()));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  return paintPages(pages, printer, painter, printer.resolution());
}

}  // namespace report
