// Pages handed to their output as the report finishes them: the job keeps none, PDF, page-image
// and printer outputs write each page at once, the spool gives any page back, and failures are
// reported, never success.
#include "platform/report/page_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "platform/report/page_spool.h"
#include "platform/report/render_outputs.h"
#include "platform/report/report_job.h"
#include "report_test_support.h"

namespace {

using namespace report;

// What an output was given: each page's number and the text of its footer's page number.
class RecordedPages : public PageOutput {
 public:
  explicit RecordedPages(int footerControl) : footerControl_(footerControl) {}
  void addPage(const Page& page) override {
    numbers.push_back(page.number);
    for (const DrawItem& item : page.items)
      if (item.control == footerControl_) footers.push_back(item.text.trimmed());
  }
  bool finish() override { return true; }

  std::vector<int> numbers;
  QStringList footers;

 private:
  int footerControl_;
};

class PageOutputs : public report_test::PagedReport {
 protected:
  int footerControl() const { return firstControl(footer); }
};

TEST_F(PageOutputs, EachPageGoesToTheOutputWhenItIsFinishedAndTheJobKeepsNone) {
  RecordedPages output(footerControl());
  ReportJob job(r, &output);
  printRows(job, 8);
  EXPECT_TRUE(output.numbers.empty());  // the first page may still take its footer's place
  printRows(job, 1);                    // the ninth row opens page 2, so page 1 is done
  EXPECT_EQ(output.numbers, (std::vector<int>{1}));
  printRows(job, 12);
  EXPECT_EQ(output.numbers, (std::vector<int>{1, 2}));
  EXPECT_TRUE(job.pages().empty());
  EXPECT_TRUE(job.finish().empty());
  EXPECT_EQ(output.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(output.footers, (QStringList{"1", "2", "3"}));
}

TEST_F(PageOutputs, PageImagesAreOnDiskAsSoonAsTheirPageIsFinished) {
  QTemporaryDir dir;
  PageImageFiles images(dir.path(), QStringLiteral("page"), 50);
  ReportJob job(r, &images);
  printRows(job, 9);
  ASSERT_EQ(images.fileNames(), QStringList{dir.filePath(QStringLiteral("page1.png"))});
  EXPECT_TRUE(QFileInfo::exists(images.fileNames().front()));
  printRows(job, 1);
  job.finish();
  ASSERT_TRUE(images.finish()) << images.error().toStdString();
  ASSERT_EQ(images.fileNames().size(), 2);
  const QImage second(images.fileNames().back());
  EXPECT_EQ(second.size(), QSize(425, 550));  // Letter at 50 dpi
}

TEST_F(PageOutputs, PdfWrittenPageByPageHoldsEveryPage) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("rows.pdf"));
  {
    PdfOutput pdf(name);
    ASSERT_FALSE(pdf.hasFailed());
    ReportJob job(r, &pdf);
    printRows(job, 20);
    job.finish();
    ASSERT_TRUE(pdf.finish()) << pdf.error().toStdString();
  }
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray data = file.readAll();
  EXPECT_TRUE(data.startsWith("%PDF-"));
  EXPECT_TRUE(data.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page "), 3);
}

// A file that cannot be opened fails before the report runs; a disk that fills up while the pages
// are written fails at the end. Neither reports success.
TEST_F(PageOutputs, PdfThatCannotBeWrittenFails) {
  struct Case {
    const char* why;
    QString fileName;
    bool failsAtOnce;
  };
  const Case cases[] = {
      {"a folder that does not exist", QStringLiteral("/nonexistent-folder/report.pdf"), true},
      {"a full disk", QStringLiteral("/dev/full"), false},
  };
  for (const Case& c : cases) {
    if (c.fileName == "/dev/full" && !QFileInfo::exists(c.fileName)) continue;  // no such device here
    PdfOutput pdf(c.fileName);
    EXPECT_EQ(pdf.hasFailed(), c.failsAtOnce) << c.why;
    ReportJob job(r, &pdf);
    printRows(job, 20);
    job.finish();
    EXPECT_FALSE(pdf.finish()) << c.why;
    EXPECT_TRUE(pdf.error().contains(c.fileName)) << c.why << ": " << pdf.error().toStdString();
    EXPECT_FALSE(pdf.finish()) << c.why << ", asked again";
  }
}

TEST_F(PageOutputs, PageImagesStopAtTheFirstFileThatCannotBeWritten) {
  PageImageFiles images(QStringLiteral("/nonexistent-folder"), QStringLiteral("p"));
  ReportJob job(r, &images);
  printRows(job, 20);
  job.finish();
  EXPECT_FALSE(images.finish());
  EXPECT_TRUE(images.fileNames().isEmpty());
  EXPECT_TRUE(images.error().contains(QStringLiteral("p1.png"))) << images.error().toStdString();
}

TEST_F(PageOutputs, PrinterGetsEveryPageAndAReportOfNoPagesSendsNothing) {
  QTemporaryDir dir;
  for (int rows : {20, 0}) {
    const QString name = dir.filePath(QStringLiteral("printed%1.pdf").arg(rows));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    PrinterOutput output(printer);
    ReportJob job(r, &output);
    printRows(job, rows);
    job.finish();
    EXPECT_TRUE(output.finish()) << rows;
    EXPECT_EQ(QFileInfo::exists(name), rows > 0) << rows;
  }
}

// Every kind of item, with the fields each one uses, comes back from the spool as it was laid out.
TEST_F(PageOutputs, SpoolGivesBackAnyPageAsItWasLaidOut) {
  Control* box = addString(detail, 0, {}, 6);
  box->fill = 0x00FF00;
  box->round = true;
  box->color = 0xFF0000;
  Control* line = addString(detail, 0, {}, 5);
  line->at = {0, 900, 6000, 0};
  Control* check = addString(detail, 0, QStringLiteral("Paid"), 12);
  r.attach(check->number, [this] { return FieldValue::fromNumber(rowNumber % 2); });
  Control* note = addString(detail, 0, QStringLiteral("A note long enough to wrap in its box"), 17);
  note->at = {3000, 0, 800, 600};
  note->justify = Justify::Right;
  addString(detail, 0, QStringLiteral("logo.png"), 3);
  addString(detail, 0, QStringLiteral("A caption wider than its place"), 2)->at = {4000, 0, 300,
                                                                                   200};  // clipped

  ReportJob kept(r);
  printRows(kept, 20);
  const std::vector<Page> pages = kept.finish();
  ASSERT_EQ(pages.size(), 3u);

  rowNumber = 0;
  PageSpool spool;
  ASSERT_FALSE(spool.hasFailed()) << spool.error().toStdString();
  ReportJob job(r, &spool);
  printRows(job, 20);
  job.finish();
  ASSERT_TRUE(spool.finish());
  ASSERT_EQ(spool.pageCount(), 3);
  for (int i : {2, 0, 1}) {  // in any order, as a preview pages back and forth
    const std::optional<Page> page = spool.page(i);
    ASSERT_TRUE(page.has_value()) << i;
    EXPECT_EQ(*page, pages[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_FALSE(spool.page(3).has_value());
  EXPECT_FALSE(spool.page(-1).has_value());
  EXPECT_FALSE(spool.hasFailed());
}

// A page file damaged behind the spool's back (cut short, a length beyond the page) gives no page
// and says why; it never reads past the page.
TEST_F(PageOutputs, SpoolWithADamagedFileGivesNoPageAndSaysSo) {
  struct Case {
    const char* why;
    std::function<void(QFile&)> damage;
    int page;  // the page damaged
  };
  // The first item's text length lies after the page's number, unit, size and item count (28
  // bytes) and the item's kind, control and rectangle (40 bytes).
  auto textLength = [](qint32 length) {
    return [length](QFile& file) {
      file.seek(68);
      file.write(reinterpret_cast<const char*>(&length), sizeof length);
    };
  };
  const Case cases[] = {
      {"cut short", [](QFile& file) { file.resize(file.size() - 10); }, 2},
      {"a text longer than the page", textLength(0x7FFFFFFF), 0},
      {"a text of negative length", textLength(-5), 0},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    PageSpool spool(dir.path());
    ReportJob job(r, &spool);
    printRows(job, 20);
    job.finish();
    ASSERT_TRUE(spool.finish());
    ASSERT_EQ(spool.pageCount(), 3);
    // The spool's file may have no name in the folder (an unnamed temporary file): it is reached
    // through the process's open files.
    QString spoolFile;
    for (const QFileInfo& open :
         QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
      if (open.symLinkTarget().startsWith(dir.path())) spoolFile = open.filePath();
    if (spoolFile.isEmpty()) GTEST_SKIP() << "the spool's file cannot be reached here";
    QFile file(spoolFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << c.why;
    c.damage(file);
    file.close();
    EXPECT_FALSE(spool.page(c.page).has_value()) << c.why;
    EXPECT_TRUE(spool.hasFailed()) << c.why;
    EXPECT_TRUE(spool.error().contains(QStringLiteral("Cannot read the report's pages back"))) << c.why;
  }
}

TEST_F(PageOutputs, SpoolInAFolderThatDoesNotExistFailsAtOnce) {
  PageSpool spool(QStringLiteral("/nonexistent-folder"));
  EXPECT_TRUE(spool.hasFailed());
  ReportJob job(r, &spool);
  printRows(job, 10);
  job.finish();
  EXPECT_FALSE(spool.finish());
  EXPECT_EQ(spool.pageCount(), 0);
  EXPECT_FALSE(spool.page(0).has_value());
}

}  // namespace
