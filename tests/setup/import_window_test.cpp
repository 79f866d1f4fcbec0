// The import window: an application's structure files listed with their status, imported one by
// one and all at once (one of them malformed), the import log's text line by line, the log printed
// through the preview (also an earlier log, printed without writing one), two windows side by side,
// the status a failed import leaves, a screenshot.
#include <gtest/gtest.h>

#include <QImage>
#include <regex>
#include <string>
#include <vector>

#include "frame/request_response.h"
#include "platform/files/file_system.h"
#include "platform/store/test_support.h"
#include "platform/ui/events.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "setup/import_window.h"
#include "tests/frame/design_fixture.h"
#include "tests/setup/preview_fixture.h"
#include "tests/support/scratch_files.h"

namespace {

using ui::Event;
using ui::Prop;

// A variable record of a structure file.
std::string variable(const std::string& report, const std::string& design, const std::string& description,
                     const std::string& name, const std::string& type, const std::string& just,
                     const std::string& picture) {
  return "\"ORDERS\",\"PrintOrders\",\"" + report + "\",\"" + design + "\",\"" + description + "\",\"" +
         name + "\",\"" + type + "\",\"" + just + "\",\"" + picture + "\"\n";
}

// A small structure: one detail band with one field; without its last END when broken.
std::string structure(const std::string& report, const std::string& layout, bool broken = false) {
  return "ReportType: " + report + "\nLayoutName: " + layout +
         "\n"
         "Report REPORT,AT(500,1000,7500,9000),PRE(RPT),THOUS\n"
         "Lines    DETAIL,AT(,,7500,250),USE(?DetailLines)\n"
         "           STRING(@n_7),AT(100,20,1000,200),USE(ORD:Number),RIGHT\n"
         "         END\n" +
         std::string(broken ? "" : "       END\n") + "\nDETAILS AND NUMBERS\n  1 ?DetailLines\n";
}

// The log's row of a field: each value at its column (1, 21, 51, 61, 68).
std::string fieldRow(const std::vector<std::string>& values) {
  static const std::size_t starts[] = {0, 20, 50, 60, 67};
  std::string row;
  for (std::size_t i = 0; i < values.size(); ++i) {
    row.resize(starts[i], ' ');
    row += values[i];
  }
  return row;
}

const std::string kRule(80, '\x97');

class ImportWindowTest : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    previous_ = files::currentDirectory();
    ASSERT_TRUE(files::setCurrentDirectory(dir_.path().string()));
    const std::string orderNumber =
        variable("Orders", "Standard", "Order number", "ORD:Number", "FIELD", "R", "@n_7");
    write("ORDERS.APP", "");
    write("ORDER001.RDF",
          orderNumber + variable("Orders", "Standard", "Order date", "ORD:Date", "FIELD", "", "@d6"));
    write("ORDER002.RDF", orderNumber + structure("Orders", "Compact"));
    write("ORDER003.RDF", variable("Credits", "", "Credit note", "CRN:Number", "FIELD", "L", "@n_7") +
                              structure("Credits", "Plain", true));
    write("ORDER004.RDF", variable("Statements", "", "Balance", "STM:Balance", "FIELD", "C", "@n-12.2"));
    write("order005.rdf",
          variable("Labels", "", "Address", "ADR:Lines", "TEXT", "", "") + structure("Labels", "Three"));
    write("OTHER001.RDF", orderNumber);  // another application's file
  }
  void TearDown() override {
    files::setCurrentDirectory(previous_);
    DesignFixture::TearDown();
  }

  void write(const std::string& name, const std::string& text) {
    testsupport::writeFile(dir_.path() / name, text);
  }
  std::string file(const std::string& name) const { return (dir_.path() / name).string(); }

  // Starts an import window and names the application, as typed and accepted.
  int openWindow(const std::string& application = "ORDERS.APP") {
    const int thread = rt_.start([] { setup::ImportReportFiles(); });
    ui::Window& window = *rt_.window(thread);
    window.setProperty("?LOC:APPFILENAME", Prop::Text, file(application));
    rt_.post(Event::Accepted, "?LOC:APPFILENAME", thread);
    return thread;
  }
  void tick(int thread, const char* use, bool on = true) {
    rt_.window(thread)->setProperty(use, Prop::Checked, on ? 1 : 0);
  }
  // Presses an import button and waits until its run has ended (the application can be named again).
  void importWith(int thread, const char* button) {
    rt_.post(Event::Accepted, button, thread);
    ASSERT_TRUE(previewtest::waitFor(
        rt_, [&] { return rt_.window(thread)->property("?LOC:APPFILENAME", Prop::Disable).number() == 0; }));
  }
  // Each row's file name, report name, layout name and status icon.
  std::vector<std::string> listed(int thread) {
    std::vector<std::string> rows;
    ui::Window& window = *rt_.window(thread);
    for (const ui::ListRow& row : window.rows(window.control("?LIST3")))
      rows.push_back(row[0].text + "|" + row[1].text + "|" + row[2].text + "|" + std::to_string(row[0].icon));
    return rows;
  }
  bool isEnabled(int thread, const char* use) {
    return rt_.window(thread)->property(use, Prop::Disable).number() == 0;
  }
  std::vector<std::string> logLines() {
    std::vector<std::string> lines;
    std::string text = testsupport::readFile(file("NIVAKLOG.TXT"));
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }

  testsupport::ScratchDir dir_;
  std::string previous_;
};

TEST_F(ImportWindowTest, ListsTheFilesOfTheApplicationWithTheirStatus) {
  const int thread = openWindow();
  EXPECT_EQ(listed(thread), (std::vector<std::string>{
                                "ORDER001.RDF|Orders||1",
                                "ORDER002.RDF|Orders|Compact|2",
                                "ORDER003.RDF|Credits|Plain|2",
                                "ORDER004.RDF|Statements||1",
                                "order005.rdf|Labels|Three|2",
                            }));
  EXPECT_TRUE(isEnabled(thread, "?IMPORTONEBUTTON"));
  EXPECT_TRUE(isEnabled(thread, "?IMPORTALLBUTTON"));

  // A name of fewer than five letters is used whole; one file enables Import file only, none
  // disables both.
  write("ORD.APP", "");
  write("ORDX.RDF", variable("Orders", "", "Order number", "ORD:Number", "FIELD", "R", "@n_7"));
  const int other = rt_.start([] { setup::ImportReportFiles(); });
  rt_.window(other)->setProperty("?LOC:APPFILENAME", Prop::Text, file("ORDX.APP"));
  rt_.post(Event::Accepted, "?LOC:APPFILENAME", other);
  EXPECT_EQ(listed(other), (std::vector<std::string>{"ORDX.RDF|Orders||1"}));
  EXPECT_TRUE(isEnabled(other, "?IMPORTONEBUTTON"));
  EXPECT_FALSE(isEnabled(other, "?IMPORTALLBUTTON"));
  rt_.window(other)->setProperty("?LOC:APPFILENAME", Prop::Text, file("NONE.APP"));
  rt_.post(Event::Accepted, "?LOC:APPFILENAME", other);
  EXPECT_TRUE(listed(other).empty());
  EXPECT_FALSE(isEnabled(other, "?IMPORTONEBUTTON"));
  EXPECT_FALSE(isEnabled(other, "?IMPORTALLBUTTON"));

  // Variables not ticked: the bands the variables may go on cannot be chosen.
  tick(thread, "?LOC:IMPVARIABLES", false);
  rt_.post(Event::Accepted, "?LOC:IMPVARIABLES", thread);
  EXPECT_FALSE(isEnabled(thread, "?GROUP2"));
}

// What a person meets when the window opens and the options are clicked: the progress bar shown at
// 0, the focus on the application name, and "Variables" unticked by a click disabling every box
// of "Variables on bands" until it is ticked again.
TEST_F(ImportWindowTest, TheOptionsAndTheProgressBarAsAPersonMeetsThem) {
  const int thread = rt_.start([] { setup::ImportReportFiles(); });
  ui::Window& window = *rt_.window(thread);
  EXPECT_EQ(rt_.focusedControl(thread), window.control("?LOC:APPFILENAME"));
  EXPECT_GT(rt_.shownRect(thread, window.control("?LOC:PERCENT")).width, 0);
  EXPECT_EQ(window.property("?LOC:PERCENT", Prop::Progress).number(), 0);

  const std::vector<const char*> bandBoxes = {"?LOC:ONFORMS", "?LOC:ONHEADER", "?LOC:ONFOOTER",
                                              "?LOC:ONDETAIL"};
  auto boxesShown = [&](bool enabled) {
    return previewtest::waitFor(rt_, [&] {
      for (const char* box : bandBoxes)
        if (rt_.shownEnabled(thread, window.control(box)) != enabled) return false;
      return true;
    });
  };
  rt_.click(thread, window.control("?LOC:IMPVARIABLES"));
  EXPECT_EQ(window.property("?LOC:IMPVARIABLES", Prop::Checked).number(), 0);
  EXPECT_TRUE(boxesShown(false));
  rt_.click(thread, window.control("?LOC:IMPVARIABLES"));
  EXPECT_TRUE(boxesShown(true));
}

TEST_F(ImportWindowTest, ImportsOneByOneThenAllWithALogPrintedThroughThePreview) {
  const int thread = openWindow();
  tick(thread, "?LOC:IMPLAYOUTS");
  tick(thread, "?LOC:WRITELOGFILE");
  importWith(thread, "?IMPORTONEBUTTON");  // the first row
  EXPECT_EQ(listed(thread)[0], "ORDER001.RDF|Orders||3");

  rt_.answerMessage(ui::Button::Ok);
  rt_.post(Event::Accepted, "?IMPORTONEBUTTON", thread);
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text, "This file has already been imported");
  EXPECT_EQ(rt_.messages()[0].caption, "Import Report Designer files");  // the window's

  // All the others; the broken structure says so and is marked, the rest are imported.
  rt_.answerMessage(ui::Button::Ok);
  tick(thread, "?LOC:PRINTLOGFILE");
  rt_.post(Event::Accepted, "?IMPORTALLBUTTON", thread);
  ASSERT_TRUE(
      previewtest::waitFor(rt_, [&] { return previewtest::topCaption(rt_, thread) == "Report Preview"; }));
  ASSERT_EQ(rt_.messages().size(), 2u);
  EXPECT_EQ(rt_.messages()[1].caption, "Error in Report Structure - can not process!");

  // The log, printed: one page per "**ENDPAGE**" line.
  const std::string pdf = file("log.pdf");
  rt_.post(Event::Accepted, "?PRINT", thread);
  ASSERT_TRUE(rt_.isDialogPending());
  rt_.answerPrint(ui::PrintChoice{"", pdf, 1, 0, 0});
  ASSERT_TRUE(previewtest::waitFor(rt_, [&] {  // the PDF file is written page by page, then ended
    return testsupport::readFile(pdf).find("%%EOF") != std::string::npos;
  }));
  const std::vector<std::string> pages = previewtest::pdfPageTexts(pdf);
  // The first run; the second run up to its first layout's page break; the next files up to the
  // second layout's break; that layout's empty line before the run's end.
  EXPECT_EQ(pages.size(), 4u);
  EXPECT_NE(pages.at(0).find("Data imported on"), std::string::npos);

  EXPECT_EQ(listed(thread), (std::vector<std::string>{
                                "ORDER001.RDF|Orders||3",
                                "ORDER002.RDF|Orders|Compact|3",
                                "ORDER003.RDF|Credits|Plain|4",
                                "ORDER004.RDF|Statements||3",
                                "order005.rdf|Labels|Three|3",
                            }));

  // The log line by line (the title's date and time aside; an hour below 10 has a blank before it).
  const std::regex title(" {14,}Data imported on .+ at  ?\\d{1,2}:\\d\\d:\\d\\d");
  const std::string fieldsHeading = fieldRow({"Label", "Description", "Type", "Just.", "Picture"});
  auto fileBlock = [&](const std::string& name, const std::string& report, const std::string& design,
                       const std::vector<std::string>& rows) {
    std::vector<std::string> block = {"",
                                      "",
                                      "Application: ORDERS.APP",
                                      "Import file: " + file(name),
                                      "Procedure:   PrintOrders",
                                      "Report:      " + report,
                                      "Design:      " + design,
                                      "",
                                      "Fields on report:",
                                      kRule,
                                      fieldsHeading,
                                      kRule};
    block.insert(block.end(), rows.begin(), rows.end());
    block.push_back(kRule);
    return block;
  };
  std::vector<std::string> expected = {kRule, "TITLE", kRule};
  auto add = [&expected](const std::vector<std::string>& lines) {
    expected.insert(expected.end(), lines.begin(), lines.end());
  };
  add(fileBlock("ORDER001.RDF", "Orders", "Standard",
                {fieldRow({"ORD:Number", "Order number", "FIELD", "Right", "@n_7"}),
                 fieldRow({"ORD:Date", "Order date", "FIELD", "None", "@d6"})}));
  add({"**ENDPAGE**", kRule, "TITLE", kRule});
  add(fileBlock("ORDER002.RDF", "Orders", "Standard", {}));  // its field exists already
  add({"**ENDPAGE**", ""});                                  // its layout, written without errors
  add(fileBlock("ORDER003.RDF", "Credits", "No design imported",
                {fieldRow({"CRN:Number", "Credit note", "FIELD", "Left", "@n_7"})}));
  add(fileBlock("ORDER004.RDF", "Statements", "No design imported",
                {fieldRow({"STM:Balance", "Balance", "FIELD", "Center", "@n-12.2"})}));
  add(fileBlock("order005.rdf", "Labels", "No design imported",
                {fieldRow({"ADR:Lines", "Address", "TEXT", "None"})}));
  // Its layout: the field its one control shows is not one of the type's.
  add({"**ENDPAGE**", "",
       "*** WARNING ***  Control not imported, its variable is not a field of the report type: STRING on "
       "line 3, "
       "USE(ORD:Number)",
       "**ENDPAGE**"});
  const std::vector<std::string> lines = logLines();
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (expected[i] == "TITLE")
      EXPECT_TRUE(std::regex_match(lines[i], title)) << i << ": " << lines[i];
    else
      EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  }
}

// Each window has its own log file instance: a second window's run while the first writes its log
// cannot open the log, so the first's log holds its own run alone, unmixed.
TEST_F(ImportWindowTest, TwoWindowsNeverShareTheLog) {
  const int first = openWindow();
  const int second = openWindow();
  for (int thread : {first, second}) {
    tick(thread, "?LOC:WRITELOGFILE");
    tick(thread, "?LOC:OVERWRITELOG");
  }
  rt_.answerMessage(ui::Button::Ok);  // the broken structure's message, once per window at most
  rt_.answerMessage(ui::Button::Ok);
  rt_.post(Event::Accepted, "?IMPORTALLBUTTON", first);
  rt_.post(Event::Accepted, "?IMPORTALLBUTTON", second);
  ASSERT_TRUE(previewtest::waitFor(
      rt_, [&] { return isEnabled(first, "?LOC:APPFILENAME") && isEnabled(second, "?LOC:APPFILENAME"); }));
  const std::vector<std::string> lines = logLines();
  int titles = 0, ends = 0;
  for (const std::string& line : lines) {
    titles += line.find("Data imported on") != std::string::npos;
    ends += line == "**ENDPAGE**";
  }
  EXPECT_EQ(titles, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(lines.back(), "**ENDPAGE**");
}

// A long import pauses for the window: a close asked for while a file of thousands of controls is
// imported ends the run after that file, its log ended, and then the window closes.
TEST_F(ImportWindowTest, ACloseDuringALongImportEndsItAfterTheFileInHand) {
  std::string controls;
  for (int c = 0; c < 5000; ++c)
    controls += "           STRING('Text " + std::to_string(c) + "'),AT(" + std::to_string(c % 70 * 100) +
                ",0,90,60)\n";
  write("ORDER000.RDF",
        variable("Orders", "Large", "Order number", "ORD:Number", "FIELD", "R", "@n_7") +
            "ReportType: Orders\nLayoutName: Large\nReport REPORT,AT(500,1000,7500,9000),THOUS\n"
            "Lines    DETAIL,AT(,,7500,250),USE(?DetailLines)\n" +
            controls + "         END\n       END\nDETAILS AND NUMBERS\n  1 ?DetailLines\n");
  bool ended = false;
  const int thread = rt_.start([&ended] {
    setup::ImportReportFiles();
    ended = true;
  });
  rt_.window(thread)->setProperty("?LOC:APPFILENAME", Prop::Text, file("ORDERS.APP"));
  rt_.post(Event::Accepted, "?LOC:APPFILENAME", thread);
  tick(thread, "?LOC:IMPLAYOUTS");
  tick(thread, "?LOC:WRITELOGFILE");
  // Both wait in the window's queue: the close comes while the run goes on.
  ui::Window& window = *rt_.window(thread);
  window.post(Event::Accepted, window.control("?IMPORTALLBUTTON"));
  window.post(Event::CloseWindow);
  ASSERT_TRUE(previewtest::waitFor(rt_, [&] { return ended; }));
  EXPECT_TRUE(rt_.messages().empty());  // the broken structure further down was not reached
  EXPECT_EQ(logLines().back(), "**ENDPAGE**");
  // The large file, first in the list, was imported whole; the next one was not begun.
  R_Types->open();
  R_Design->open();
  R_Content->open();
  std::vector<std::string> designs;
  R_Design->set(R_D_DESIGNNUMBERKEY);
  while (R_Design->next())
    designs.push_back(R_D->DESIGNNAME.str());
  EXPECT_EQ(designs, std::vector<std::string>{"Large"});
  EXPECT_EQ(R_Content->records(), 1 + 1 + 5000);
}

// A file counts as imported only when what was chosen ran and was written.
TEST_F(ImportWindowTest, AFailedOrEmptyImportIsNotMarkedImported) {
  const int thread = openWindow();
  // Nothing chosen: nothing imported.
  tick(thread, "?LOC:IMPVARIABLES", false);
  importWith(thread, "?IMPORTONEBUTTON");
  EXPECT_EQ(listed(thread)[0], "ORDER001.RDF|Orders||1");

  // A field the database refuses: the file is marked failed and stays to be imported again.
  tick(thread, "?LOC:IMPVARIABLES");
  std::string error;
  ASSERT_TRUE(store::testing::damageWithSql(path("main.db"),
                                            "CREATE TRIGGER refuse BEFORE INSERT ON AllFields WHEN "
                                            "NEW.FIELDNAME='ORD:Date' BEGIN SELECT RAISE(ABORT,'full'); END",
                                            &error))
      << error;
  importWith(thread, "?IMPORTONEBUTTON");
  EXPECT_EQ(listed(thread)[0], "ORDER001.RDF|Orders||4");
  ASSERT_TRUE(store::testing::damageWithSql(path("main.db"), "DROP TRIGGER refuse"));
  importWith(thread, "?IMPORTONEBUTTON");
  EXPECT_EQ(listed(thread)[0], "ORDER001.RDF|Orders||3");
  EXPECT_TRUE(rt_.messages().empty());
}

// "Print" without "Write Log" prints the log an earlier run left, which this run does not touch.
TEST_F(ImportWindowTest, PrintWithoutWriteLogPrintsTheEarlierLog) {
  const std::string earlier = "Left by an earlier run\n**ENDPAGE**\n";
  write("NIVAKLOG.TXT", earlier);
  const int thread = openWindow();
  tick(thread, "?LOC:PRINTLOGFILE");
  rt_.post(Event::Accepted, "?IMPORTONEBUTTON", thread);
  ASSERT_TRUE(
      previewtest::waitFor(rt_, [&] { return previewtest::topCaption(rt_, thread) == "Report Preview"; }));
  const std::string pdf = file("earlier.pdf");
  rt_.post(Event::Accepted, "?PRINT", thread);
  ASSERT_TRUE(rt_.isDialogPending());
  rt_.answerPrint(ui::PrintChoice{"", pdf, 1, 0, 0});
  ASSERT_TRUE(previewtest::waitFor(
      rt_, [&] { return testsupport::readFile(pdf).find("%%EOF") != std::string::npos; }));
  const std::vector<std::string> pages = previewtest::pdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(previewtest::firstLine(pages[0]), "Left by an earlier run");
  EXPECT_EQ(testsupport::readFile(file("NIVAKLOG.TXT")), earlier);
  EXPECT_EQ(listed(thread)[0], "ORDER001.RDF|Orders||3");
}

TEST_F(ImportWindowTest, Screenshot) {
  const int thread = openWindow();
  importWith(thread, "?IMPORTONEBUTTON");
  // Kept in the build folder the test started in (this test works in a scratch folder).
  const std::string png = previous_ + "/import_window.png";
  ASSERT_TRUE(rt_.screenshot(thread, png));
  const QImage shot(QString::fromStdString(png));
  ASSERT_FALSE(shot.isNull());
  // The first row's status icon shows the imported page's green tick at the list's left edge; the
  // second row's shows none.
  const auto list = rt_.shownRect(thread, rt_.window(thread)->control("?LIST3"));
  ASSERT_GT(list.width, 0);
  auto greenIn = [&](int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = list.x; x < list.x + 40; ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.green() > 140 && c.red() < 80 && c.blue() < 110) return true;
      }
    return false;
  };
  const int rowHeight = 16;
  EXPECT_TRUE(greenIn(list.y, list.y + list.height / 2));
  EXPECT_FALSE(greenIn(list.y + rowHeight * 3, list.y + list.height));
}

// Enter in the application name, just typed: the name is taken and its files listed, and the
// window's default button, the lookup, asks for a file.
TEST_F(ImportWindowTest, EnterInTheApplicationNameListsItsFilesAndPressesTheLookup) {
  const int thread = rt_.start([] { setup::ImportReportFiles(); });
  const int name = rt_.window(thread)->control("?LOC:APPFILENAME");
  rt_.answerFile(std::nullopt);
  rt_.typeText(thread, name, file("ORDERS.APP"));
  rt_.pressKey(thread, name, ui::Key::Enter);
  EXPECT_EQ(listed(thread).size(), 5u);
  ASSERT_EQ(rt_.dialogs().size(), 1u);
  EXPECT_EQ(rt_.dialogs()[0].caption, "Choose a File");
}

}  // namespace
