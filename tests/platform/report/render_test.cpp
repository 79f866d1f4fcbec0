// Rendering laid-out pages: page images (PNG), PDF and printer output.
#include "platform/report/render_outputs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/report/report_job.h"
#include "report_test_support.h"

namespace {

using namespace report;

// Two pages: a framed title, a line and a checked box, in millimetres on A5.
std::vector<Page> samplePages() {
  Report r;
  r.setProperty(0, Property::MM, 1);
  r.paper = 11;
  r.font.name = QStringLiteral("Arial");
  const int detail = r.addBand(BandKind::Detail);
  r.setProperty(detail, Property::Height, 100);
  auto add = [&](int kind, Area at, const QString& text) {
    Control* c = r.createControl(0, kind, detail);
    r.setProperty(c->number, Property::Xpos, at.x);
    r.setProperty(c->number, Property::Ypos, at.y);
    r.setProperty(c->number, Property::Width, at.width);
    r.setProperty(c->number, Property::Height, at.height);
    c->text = text;
    c->hidden = false;
    return c;
  };
  add(6, {0, 0, 120, 20}, {})->color = 0xFF0000;  // blue frame
  add(2, {5, 5, 110, 10}, QStringLiteral("Quarterly sales"))->font.size = 16;
  add(5, {0, 25, 120, 0}, {})->color = 0x0000FF;  // red line
  add(13, {0, 30, 120, 30}, QStringLiteral("Options"))->boxed = true;
  add(12, {5, 40, 60, 6}, QStringLiteral("Shipped"))->text = QStringLiteral("Shipped");
  r.attach(r.band(detail)->controls.back(), [] { return FieldValue::fromNumber(1); });
  ReportJob job(r);
  job.print(detail);
  job.print(detail);
  return job.finish();
}

TEST(Render, PageImagesAreWrittenOnePerPage) {
  report_test::ensureApplication();
  QTemporaryDir dir;
  const std::vector<Page> pages = samplePages();
  ASSERT_EQ(pages.size(), 2u);
  QString error;
  const QStringList files = writePageImages(pages, dir.path(), QStringLiteral("page"), 100, &error);
  ASSERT_EQ(files.size(), 2) << error.toStdString();
  const QImage image(files[0]);
  EXPECT_EQ(image.width(), qRound(148 / 25.4 * 100));  // A5 at 100 dpi
  EXPECT_EQ(image.height(), qRound(210 / 25.4 * 100));
  // The red line crosses the page 25 mm below the detail area's top (half an inch from the edge).
  const int y = qRound((12.7 + 25) / 25.4 * 100), x = qRound((12.7 + 60) / 25.4 * 100);
  const QColor c = image.pixelColor(x, y);
  EXPECT_GT(c.red(), 200);
  EXPECT_LT(c.green(), 100);
  if (const char* keep = std::getenv("TOLMERIN_KEEP_PNG")) image.save(QString::fromLocal8Bit(keep));
}

TEST(Render, PdfHoldsEveryPage) {
  report_test::ensureApplication();
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(writePdf(samplePages(), name));
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray data = file.readAll();
  EXPECT_TRUE(data.startsWith("%PDF-"));
  EXPECT_EQ(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page "), 2);
}

TEST(Render, UnwritablePdfIsReportedAsAFailure) {
  report_test::ensureApplication();
  QString error;
  EXPECT_FALSE(writePdf(samplePages(), QStringLiteral("/nonexistent-folder/report.pdf"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(
      writePageImages(samplePages(), QStringLiteral("/nonexistent-folder"), QStringLiteral("p"), 96, &error)
          .isEmpty());
}

TEST(Render, PrinterReceivesThePages) {
  report_test::ensureApplication();
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
  ASSERT_TRUE(printPages(samplePages(), printer));
  EXPECT_GT(QFile(dir.filePath(QStringLiteral("printed.pdf"))).size(), 500);
}

}  // namespace
