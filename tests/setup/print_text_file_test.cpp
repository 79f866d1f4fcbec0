// A text file printed through the preview: paged through in the preview, printed to a PDF file
// and read back, with marker lines, form feeds, long lines, tabs, an empty file, a missing one,
// a read-only one and a job cancelled while it runs.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/events.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "setup/print_text_file.h"
#include "tests/setup/preview_fixture.h"
#include "tests/support/scratch_files.h"

namespace {

using previewtest::firstLine;
using previewtest::pdfPageTexts;
using previewtest::topCaption;
using previewtest::waitFor;
using ui::Event;
using ui::Prop;

constexpr int kFirstBox = 104;
constexpr int kFirstImage = 204;

class PrintTextFileTest : public ::testing::Test {
 protected:
  // Writes text into the file and starts printing it.
  bool startPrinting(const std::string& text) {
    testsupport::writeFile(file_, text);
    return startPrintingTheFile();
  }
  // Starts printing the file as it is; answers when the preview shows (false when the job ends or
  // asks something first).
  bool startPrintingTheFile() {
    thread_ = rt_.start([this] {
      setup::PrintTextFile(file_ + "   ");  // trailing blanks are cut from the name
      response_ = *Glo_Response;
      ended_ = true;
    });
    waitFor(rt_,
            [&] { return ended_ || rt_.isMessagePending() || topCaption(rt_, thread_) == "Report Preview"; });
    return topCaption(rt_, thread_) == "Report Preview";
  }
  // Chooses Print in the preview and prints to the PDF file; the page texts read back from it.
  std::vector<std::string> printToPdf() {
    rt_.post(Event::Accepted, "?PRINT", thread_);
    EXPECT_TRUE(rt_.isDialogPending());
    rt_.answerPrint(ui::PrintChoice{"", pdf_, 1, 0, 0});
    EXPECT_TRUE(waitFor(rt_, [&] { return ended_; }));
    return pdfPageTexts(pdf_);
  }
  std::string zone(int index) { return rt_.window(thread_)->property(0, Prop::StatusText, index).text(); }
  void choose(const char* use) { rt_.post(Event::Accepted, use, thread_); }

  testsupport::ScratchDir dir_;
  std::string file_ = dir_.file("log.txt");
  std::string pdf_ = dir_.file("log.pdf");
  ui::test::TestRuntime rt_;
  int thread_ = 0;
  int response_ = 0;
  bool ended_ = false;
};

// Three pages of numbered lines, each page ended by a marker line.
std::string threePages() {
  std::string text;
  for (const char* page : {"first", "second", "third"}) {
    for (int line = 1; line <= 20; ++line)
      text += std::string("Line ") + std::to_string(line) + " of the " + page + " page\n";
    text += "**ENDPAGE**\n";
  }
  return text;
}

TEST_F(PrintTextFileTest, ThreePagesPagedThroughInThePreviewThenPrintedToPdf) {
  ASSERT_TRUE(startPrinting(threePages()));
  EXPECT_EQ(zone(2), "Page 1 of 3");
  choose("?NEXT");
  EXPECT_EQ(zone(2), "Page 2 of 3");
  choose("?PREVIOUS");
  EXPECT_EQ(zone(2), "Page 1 of 3");
  choose("?JUMP");
  rt_.window(thread_)->setProperty("?JUMPPAGE", Prop::Text, 3);
  rt_.post(Event::Accepted, "?OKBUTTON", thread_);
  EXPECT_EQ(zone(2), "Page 3 of 3");
  for (const char* zoom : {"?ZOOM50", "?ZOOM75", "?ZOOM100", "?ZOOM200", "?ZOOM300", "?ZOOMPAGEWIDTH"}) {
    choose(zoom);
    EXPECT_EQ(zone(2), "Page 3 of 3") << zoom;
  }
  EXPECT_EQ(zone(3), "Zoom (Page Width)");
  choose("?ZOOMNOZOOM");
  rt_.window(thread_)->setProperty("?CURRENTPAGE", Prop::Text, 1);
  rt_.post(Event::Accepted, "?CURRENTPAGE", thread_);
  choose("?CHANGEDISPLAY");
  rt_.window(thread_)->setProperty("?INPUT:PAGESACROSS", Prop::Text, 2);
  rt_.window(thread_)->setProperty("?INPUT:PAGESDOWN", Prop::Text, 2);
  rt_.post(Event::Accepted, "?OK", thread_);
  EXPECT_EQ(zone(2), "Pages 1-3 of 3");

  // The screenshot: three white pages with their lines, the fourth cell left empty.
  ASSERT_TRUE(rt_.screenshot(thread_, "report_preview.png"));
  const QImage shot("report_preview.png");
  ASSERT_FALSE(shot.isNull());
  const auto client = rt_.shownRect(thread_, 0);
  const QColor background = shot.pixelColor(client.x + client.width - 2, client.y + client.height - 2);
  for (int k = 0; k < 3; ++k) {
    const auto cell = rt_.shownRect(thread_, kFirstImage + k);
    ASSERT_GT(cell.width, 0) << k;
    EXPECT_EQ(shot.pixelColor(cell.x + cell.width / 2, cell.y + cell.height - 4), QColor(Qt::white)) << k;
    bool inked = false;  // the page's lines, near its top left
    for (int y = cell.y; y < cell.y + cell.height / 4 && !inked; ++y)
      for (int x = cell.x; x < cell.x + cell.width / 2 && !inked; ++x)
        inked = shot.pixelColor(x, y).lightness() < 160;
    EXPECT_TRUE(inked) << k;
  }
  const auto first = rt_.shownRect(thread_, kFirstImage);
  EXPECT_EQ(rt_.shownRect(thread_, kFirstBox + 3).width, 0);  // hidden
  EXPECT_EQ(shot.pixelColor(first.x + first.width * 3 / 2, first.y + first.height * 3 / 2), background);

  const std::vector<std::string> pages = printToPdf();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(firstLine(pages[0]), "Line 1 of the first page");
  EXPECT_EQ(firstLine(pages[1]), "Line 1 of the second page");
  EXPECT_EQ(firstLine(pages[2]), "Line 1 of the third page");
  EXPECT_EQ(pages[0].find("ENDPAGE"), std::string::npos);  // markers are not printed
  EXPECT_EQ(response_, frame::RequestCompleted);
}

TEST_F(PrintTextFileTest, ExitFromThePreviewPrintsNothing) {
  ASSERT_TRUE(startPrinting(threePages()));
  choose("?EXITBUTTON");
  EXPECT_TRUE(ended_);
  EXPECT_TRUE(rt_.dialogs().empty());
  EXPECT_EQ(response_, frame::RequestCompleted);  // the job ran to its end; the caller ignores it
}

TEST_F(PrintTextFileTest, FormFeedsLongLinesAndTabsPrintWithNothingLost) {
  const std::string longLine = "Long:" + std::string(150, 'x') + "END";
  ASSERT_TRUE(startPrinting("Before the feed\n\fAfter the feed\n" + longLine + "\nA\tB\n"));
  EXPECT_EQ(zone(2), "Page 1 of 2");
  const std::vector<std::string> pages = printToPdf();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(firstLine(pages[0]), "Before the feed");
  EXPECT_EQ(firstLine(pages[1]), "After the feed");
  // The long line goes on over the next printed lines: every x and its end are there.
  std::string joined;
  for (char c : pages[1])
    if (c == 'x' || c == 'E' || c == 'N' || c == 'D') joined += c;
  EXPECT_EQ(joined, std::string(150, 'x') + "END");
  EXPECT_NE(pages[1].find("A       B"), std::string::npos);
}

// The file's text is Windows-1252: the import log's rule of em dashes (97h), the euro sign and
// curly quotes print as themselves, not as blanks.
TEST_F(PrintTextFileTest, TheCodePagesSignsPrint) {
  ASSERT_TRUE(startPrinting(std::string(8, '\x97') + "\n\x80 12\n\x93quoted\x94 \xE9t\xE9\n"));
  const std::vector<std::string> pages = printToPdf();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(firstLine(pages[0]), "————————");
  EXPECT_NE(pages[0].find("€ 12"), std::string::npos) << pages[0];
  EXPECT_NE(pages[0].find("“quoted” été"), std::string::npos) << pages[0];
}

// A page a marker line begins that holds nothing but blank lines is not printed, also at the end
// (as the import log ends after a layout written without errors).
TEST_F(PrintTextFileTest, APageOfNothingButBlankLinesIsNotPrinted) {
  ASSERT_TRUE(startPrinting("First\n**ENDPAGE**\n\n  \n**ENDPAGE**\n\n\nLast\n**ENDPAGE**\n\n"));
  EXPECT_EQ(zone(2), "Page 1 of 2");
  const std::vector<std::string> pages = printToPdf();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(firstLine(pages[0]), "First");
  EXPECT_EQ(firstLine(pages[1]), "Last");
}

TEST_F(PrintTextFileTest, LinesBeyondAPageGoOnTheNextOne) {
  std::string text;
  for (int line = 1; line <= 200; ++line)
    text += "Row " + std::to_string(line) + "\n";
  ASSERT_TRUE(startPrinting(text));
  const std::vector<std::string> pages = printToPdf();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(firstLine(pages[0]), "Row 1");
  EXPECT_NE(pages.back().find("Row 200"), std::string::npos);
}

TEST_F(PrintTextFileTest, EmptyFileSaysSoAndOpensNoPreview) {
  EXPECT_FALSE(startPrinting(""));
  ASSERT_TRUE(rt_.isMessagePending());
  EXPECT_EQ(rt_.messages().back().text, "There is nothing to print: the file " + file_ + " is empty.");
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(response_, frame::RequestCancelled);
}

TEST_F(PrintTextFileTest, MissingFileIsReportedAndPrintsNothing) {
  file_ = dir_.file("missing.txt");
  thread_ = rt_.start([this] {
    setup::PrintTextFile(file_);
    response_ = *Glo_Response;
    ended_ = true;
  });
  ASSERT_TRUE(rt_.isMessagePending());
  EXPECT_EQ(rt_.messages().back().caption, "Error opening file");
  EXPECT_EQ(rt_.messages().back().text,
            "Could not open the file:" + file_ + ".  Error returned: (2) - File Not Found");
  rt_.answerMessage(ui::Button::Ok);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(response_, frame::RequestCancelled);
}

// A log the user may only read still prints: the file is opened for reading alone.
TEST_F(PrintTextFileTest, ReadOnlyFilePrintsAndIsLeftAsItWas) {
  const std::string text = threePages();
  testsupport::writeFile(file_, text);
  if (!testsupport::makeReadOnly(file_)) GTEST_SKIP() << "this process can write any file";
  ASSERT_TRUE(startPrintingTheFile());
  const std::vector<std::string> pages = printToPdf();
  EXPECT_EQ(pages.size(), 3u);
  EXPECT_TRUE(rt_.messages().empty());
  EXPECT_EQ(testsupport::readFile(file_), text);
  testsupport::ScratchDir::setImmutable(file_, false);
}

TEST_F(PrintTextFileTest, CancelledWhileGeneratingPreviewsAndPrintsNothing) {
  std::string text;
  for (int line = 0; line < 20000; ++line)
    text += "A line of a long log\n";
  testsupport::writeFile(file_, text);
  // Started without running until idle: the progress window's ticks come as fast as a batch
  // ends, so running until idle would run the whole job on a slow machine (or a sanitized build)
  // before the test could cancel it. The thread runs until it first waits, with the window open.
  thread_ = ui::start([this] {
    setup::PrintTextFile(file_);
    response_ = *Glo_Response;
    ended_ = true;
  });
  ASSERT_EQ(topCaption(rt_, thread_), "Generating Report");
  rt_.post(Event::Accepted, "?PROGRESS:CANCEL", thread_);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(response_, frame::RequestCancelled);
  EXPECT_TRUE(rt_.messages().empty());
}

}  // namespace
