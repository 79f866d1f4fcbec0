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

// Text too small to read on the image (a thumbnail of a page) is drawn as a bar per word, where
// the words' letters stand when the text is drawn large enough to read.
TEST(Render, TextTooSmallToReadIsABarPerWordWhereItsLettersStand) {
  report_test::ensureApplication();
  Page page;
  page.width = 8500;
  page.height = 2000;
  DrawItem text;
  text.rect = QRectF(500, 600, 7500, 300);
  text.origin = QPointF(1000, 800);
  text.font = {QStringLiteral("Courier New"), 10, 400};
  text.text = QStringLiteral("Words  and more          words   ");
  page.items.push_back(text);
  // The columns (from the page's left edge, in inches) that hold ink at a resolution.
  auto inkedColumns = [&](double dpi) {
    const QImage image = renderPageImage(page, dpi);
    std::vector<bool> inked(static_cast<std::size_t>(image.width()), false);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).lightness() < 240) inked[static_cast<std::size_t>(x)] = true;
    return inked;
  };
  const std::vector<bool> large = inkedColumns(200), small = inkedColumns(12);
  // Each run of inked columns at 12 dpi: a word or words less than a pixel apart.
  auto runs = [](const std::vector<bool>& inked, double dpi) {
    std::vector<std::pair<double, double>> found;  // inches
    for (std::size_t x = 0; x < inked.size(); ++x)
      if (inked[x] && (x == 0 || !inked[x - 1]))
        found.push_back({x / dpi, x / dpi});
      else if (inked[x])
        found.back().second = x / dpi;
    return found;
  };
  const auto bars = runs(small, 12), letters = runs(large, 200);
  ASSERT_EQ(bars.size(), 3u);  // "Words", "and more" (one blank, a pixel: too narrow to show), "words"
  EXPECT_NEAR(bars[0].first, letters.front().first, 1.5 / 12);
  EXPECT_NEAR(bars[2].second, letters.back().second, 1.5 / 12);
  // Nothing above or below the line's own height is inked.
  const QImage image = renderPageImage(page, 12);
  for (int y = 0; y < image.height(); ++y) {
    const double inches = y / 12.0;
    bool rowInked = false;
    for (int x = 0; x < image.width(); ++x)
      rowInked = rowInked || image.pixelColor(x, y).lightness() < 240;
    if (rowInked) {
      EXPECT_TRUE(inches > 0.6 && inches < 0.85) << y;
    }
  }
}

// A page to paint at a thumbnail's size: texts too small to read, a line aslant, one across and one
// down, in that order.
Page thumbnailPage() {
  Page page;
  page.width = 8500;
  page.height = 11000;
  for (int row = 0; row < 40; ++row) {
    DrawItem text;
    text.rect = QRectF(500, 500 + row * 200, 3000, 180);
    text.origin = QPointF(600 + row * 10, 650 + row * 200);
    text.font = {QStringLiteral("Arial"), 8, 400};
    text.text = QStringLiteral("Customer %1  owes  %2").arg(row).arg(row * 12.75);
    text.color = row % 3 ? 0 : 0x0000FF;
    page.items.push_back(text);
  }
  auto line = [&](QPointF from, QPointF to, int color) {
    DrawItem item;
    item.kind = ItemKind::Line;
    item.rect = QRectF(from, to);
    item.color = color;
    page.items.push_back(item);
  };
  line({500, 500}, {8000, 10500}, 0);
  line({500, 9050}, {8000, 9050}, 0x00FF00);
  line({4040, 500}, {4040, 10500}, 0xFF0000);
  return page;
}

// Lines a fraction of a pixel wide (on a thumbnail) are drawn unsmoothed: a line across is one
// row of whole pixels in its own colour, from the pixel of its start to that of its end, not two
// faint rows.
TEST(Render, LinesOnAThumbnailAreRowsOfWholePixels) {
  report_test::ensureApplication();
  const double dpi = 12;
  const QImage image = renderPageImage(thumbnailPage(), dpi);
  const int row = int(9050 * dpi / 1000), column = int(4040 * dpi / 1000);
  const int left = int(500 * dpi / 1000), right = int(8000 * dpi / 1000);
  for (int x = 0; x < image.width(); ++x) {
    if (x == column) continue;  // where the line down crosses it
    const bool on = x >= left && x <= right;
    EXPECT_EQ(image.pixel(x, row), on ? qRgb(0, 255, 0) : qRgb(255, 255, 255)) << x;
    EXPECT_NE(image.pixel(x, row + 1), qRgb(0, 255, 0)) << x;
    EXPECT_NE(image.pixel(x, row - 1), qRgb(0, 255, 0)) << x;
  }
  for (int y = int(500 * dpi / 1000); y <= int(10500 * dpi / 1000); ++y)
    EXPECT_EQ(image.pixel(column, y), qRgb(0, 0, 255)) << y;  // the line down was drawn last
}

// A thumbnail's bars and lines go straight into the page image; through a painter that cannot
// take that way (one that clips) they come out the same.
TEST(Render, ThumbnailPixelsFilledStraightIntoTheImageAreThePaintersOwn) {
  report_test::ensureApplication();
  for (double dpi : {7.4, 12.0, 30.0}) {
    const Page page = thumbnailPage();
    const QImage straight = renderPageImage(page, dpi);
    QImage painted(straight.size(), QImage::Format_RGB32);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(painted.rect());
    PagePainter(painter, dpi).paint(page);
    painter.end();
    EXPECT_EQ(straight, painted) << dpi;
  }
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
