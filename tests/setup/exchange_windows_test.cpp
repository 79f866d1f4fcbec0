// The export and import windows driven as a user would: report types and their designs listed,
// designs tagged with the button and by double click, the file chosen or typed, the tagged designs
// written and untagged; an exchange design imported under its name, refused a second time, imported
// under a new one; the file dialog cancelled; a file that is no exchange file; screenshots of both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "frame/tag_queues.h"
#include "platform/store/test_support.h"
#include "platform/ui/events.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "setup/export_designs.h"
#include "setup/import_designs.h"
#include "tests/setup/exchange_fixture.h"
#include "tests/setup/preview_fixture.h"
#include "tests/support/scratch_files.h"
#include "tests/support/screenshot_pixels.h"

namespace {

using ui::Event;
using ui::Prop;

class ExchangeWindows : public ExchangeFixture {
 protected:
  void SetUp() override {
    ExchangeFixture::SetUp();
    addTypes();
  }
  // Report types of the database the layout names live in: 1 and 2 have designs, 3 none.
  void addTypes() {
    createEmpty(R_Types);
    ASSERT_TRUE(R_Types->open());
    for (auto [number, name] : {std::pair{1, "Invoice"}, {2, "Order"}, {3, "Credits"}}) {
      R_Types->clear();
      R_T->TYPENUMBER = number;
      R_T->TYPENAME = name;
      ASSERT_TRUE(R_Types->add());
    }
    R_Types->close();
  }

  // Starts a window procedure on a thread of its own; answers the thread.
  int start(void (*procedure)()) {
    ended_ = false;
    return thread_ = rt_.start([this, procedure] {
      procedure();
      response_ = *Glo_Response;
      ended_ = true;
    });
  }
  ui::Window& window() { return *rt_.window(thread_); }
  int control(const char* use) { return window().control(use); }
  void press(const char* use) { rt_.post(Event::Accepted, use, thread_); }
  // Each row's text, with its icon number when it has one.
  std::vector<std::string> rows(const char* list) {
    std::vector<std::string> shown;
    for (const ui::ListRow& row : window().rows(control(list))) {
      std::string text = row[0].text;
      text.erase(text.find_last_not_of(' ') + 1);
      shown.push_back(text + (row[0].icon ? " #" + std::to_string(row[0].icon) : ""));
    }
    return shown;
  }
  std::size_t tagsOfThread() {
    std::size_t tags = 0;
    rt_.withThreadValues(thread_, [&] { tags = TAG::R_D->records(); });
    return tags;
  }

  int thread_ = 0;
  int response_ = 0;
  bool ended_ = false;
};

// The window takes its texts from the text table as it opens: with the built-in English texts,
// every text shows whole in its control in the real font.
TEST_F(ExchangeWindows, ExportTextsFitTheirControlsInTheRealFont) {
  start(setup::ExportDesigns);
  ASSERT_NE(rt_.window(thread_), nullptr);
  EXPECT_EQ(rt_.textOverflows(thread_), std::vector<std::string>{});
}

TEST_F(ExchangeWindows, ExportTagsDesignsAndWritesThem) {
  GLO_EXPORTFILENAME.clear();  // no exchange file named earlier in the run
  start(setup::ExportDesigns);
  EXPECT_EQ(window().property(0, Prop::Text).text(), "Export Layouts");
  EXPECT_EQ(rows("?LIST:2"), (std::vector<std::string>{"Credits", "Invoice", "Order"}));
  EXPECT_TRUE(rows("?LIST").empty());                                         // Credits has no designs
  EXPECT_EQ(window().property("?NEWFILEBUTTON", Prop::Disable).number(), 1);  // no file named yet

  rt_.clickRow(thread_, control("?LIST:2"), 2);  // Invoice
  EXPECT_EQ(rows("?LIST"), (std::vector<std::string>{"Last #1", "Short #1", "Standard #1"}));
  EXPECT_EQ(window().property("?R_D:DESIGNNAME", Prop::Text).text(), "Last");

  // Tag/Untag tags the highlighted design and moves on to the next; a double click tags too.
  press("?TAGUNTAG");
  press("?TAGUNTAG");
  EXPECT_EQ(rows("?LIST"), (std::vector<std::string>{"Last #2", "Short #2", "Standard #1"}));
  EXPECT_EQ(window().property("?R_D:DESIGNNAME", Prop::Text).text(), "Standard");
  rt_.clickRow(thread_, control("?LIST"), 1, ui::Key::LeftDoubleClick);
  EXPECT_EQ(rows("?LIST"), (std::vector<std::string>{"Last #1", "Short #2", "Standard #1"}));
  rt_.clickRow(thread_, control("?LIST"), 3, ui::Key::LeftDoubleClick);
  rt_.clickRow(thread_, control("?LIST:2"), 3);  // Order: its design tagged too
  EXPECT_EQ(rows("?LIST"), (std::vector<std::string>{"Empty #1", "Wide #1"}));
  rt_.clickRow(thread_, control("?LIST"), 2, ui::Key::LeftDoubleClick);
  EXPECT_EQ(tagsOfThread(), 3u);

  // The file, chosen through the dialog: both writing buttons come on.
  rt_.answerFile(path("designs.tps"));
  press("?BUTTON6");
  EXPECT_EQ(rt_.dialogs().back().caption, "Select file to export to");
  EXPECT_EQ(window().property("?GLO:EXPORTFILENAME", Prop::Text).text(), path("designs.tps"));
  EXPECT_EQ(window().property("?NEWFILEBUTTON", Prop::Disable).number(), 0);
  EXPECT_EQ(window().property("?APPENDFILEBUTTON", Prop::Disable).number(), 0);
  press("?NEWFILEBUTTON");
  EXPECT_EQ(exchangeDesigns(), (std::vector<std::string>{"3 1 Standard /3", "5 1 Short /1", "9 2 Wide /5"}));
  EXPECT_EQ(tagsOfThread(), 0u);
  EXPECT_EQ(rows("?LIST"), (std::vector<std::string>{"Empty #1", "Wide #1"}));
  EXPECT_EQ(window().property("?LOC:PERCENT", Prop::Hide).number(), 1);

  // Nothing tagged: nothing written.
  rt_.answerMessage(ui::Button::Ok);
  press("?APPENDFILEBUTTON");
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text, "No design selected - nothing to export");
  EXPECT_EQ(rt_.messages()[0].caption, "No design selected");

  // A typed name counts as chosen; Append adds to that file.
  window().setProperty("?GLO:EXPORTFILENAME", Prop::Text, path("more.tps"));
  press("?GLO:EXPORTFILENAME");
  rt_.clickRow(thread_, control("?LIST"), 1, ui::Key::LeftDoubleClick);
  press("?NEWFILEBUTTON");
  GLO_EXPORTFILENAME.assign(path("more.tps"));
  SetExchangeTableNames();
  EXPECT_EQ(exchangeDesigns(), (std::vector<std::string>{"8 2 Empty /0"}));

  press("?OK");
  ASSERT_TRUE(ended_);
  EXPECT_EQ(response_, frame::RequestCompleted);
}

// A name typed into the entry enables New file and Append at once, so that the first click on one
// of them (which leaves the entry) writes to the typed file; an entry emptied again disables both.
TEST_F(ExchangeWindows, ATypedFileNameEnablesWritingAndTheFirstClickWrites) {
  struct Case {
    const char* button;
    std::vector<std::string> written;  // what the typed file holds afterwards
  };
  const Case cases[] = {
      {"?NEWFILEBUTTON", {"3 1 Standard /3"}},
      {"?APPENDFILEBUTTON", {"3 1 Standard /3", "9 2 Wide /5"}},  // added to what the file held
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    GLO_EXPORTFILENAME.assign(path("typed.tps"));
    SetExchangeTableNames();
    RecordedProgress progress;
    tag({9});
    ASSERT_EQ(setup::WriteDesignsToNewExchangeFile(progress), 1);
    FreeDesignTags();
    GLO_EXPORTFILENAME.clear();

    start(setup::ExportDesigns);
    rt_.clickRow(thread_, control("?LIST:2"), 2);                          // Invoice
    rt_.clickRow(thread_, control("?LIST"), 3, ui::Key::LeftDoubleClick);  // Standard tagged
    rt_.click(thread_, control("?GLO:EXPORTFILENAME"));
    rt_.typeText(thread_, control("?GLO:EXPORTFILENAME"), "x");
    EXPECT_EQ(window().property("?NEWFILEBUTTON", Prop::Disable).number(), 0);
    EXPECT_EQ(window().property("?APPENDFILEBUTTON", Prop::Disable).number(), 0);
    rt_.pressKey(thread_, control("?GLO:EXPORTFILENAME"), ui::Key::Backspace);
    EXPECT_EQ(window().property("?NEWFILEBUTTON", Prop::Disable).number(),
              1);  // no name: nothing to write to
    EXPECT_EQ(window().property("?APPENDFILEBUTTON", Prop::Disable).number(), 1);

    rt_.typeText(thread_, control("?GLO:EXPORTFILENAME"), path("typed.tps"));
    rt_.click(thread_, control(c.button));
    EXPECT_EQ(tagsOfThread(), 0u);  // written and untagged
    press("?OK");
    ASSERT_TRUE(ended_);
    EXPECT_EQ(exchangeDesigns(), c.written);
  }
}

TEST_F(ExchangeWindows, ExportScreenshotShowsTheTags) {
  start(setup::ExportDesigns);
  rt_.clickRow(thread_, control("?LIST:2"), 2);
  press("?TAGUNTAG");  // "Last" tagged; the highlight moves to "Short"
  rt_.clickRow(thread_, control("?LIST"), 3);
  ASSERT_TRUE(rt_.screenshot(thread_, "export_designs_window.png"));
  const QImage shot("export_designs_window.png");
  ASSERT_FALSE(shot.isNull());
  // The tagged row's icon holds its tick's dark blue, the untagged row's does not.
  const auto list = rt_.shownRect(thread_, control("?LIST"));
  ASSERT_GT(list.width, 0);
  auto tickIn = [&](int row) {
    const int rowHeight = list.height / int(window().property("?LIST", Prop::Items).number());
    for (int y = list.y + (row - 1) * rowHeight; y < list.y + row * rowHeight + 2; ++y)
      for (int x = list.x; x < list.x + 24; ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.blue() > 70 && c.red() < 100 && c.green() < 100 && c.blue() - c.red() > 30) return true;
      }
    return false;
  };
  EXPECT_TRUE(tickIn(1));
  EXPECT_FALSE(tickIn(2));
  press("?OK");
}

class ImportWindows : public ExchangeWindows {
 protected:
  void SetUp() override {
    ExchangeWindows::SetUp();
    RecordedProgress written;
    tag({3, 9});
    ASSERT_EQ(setup::WriteDesignsToNewExchangeFile(written), 2);
    // A design of a report type this database does not know.
    ASSERT_TRUE(E_Design->open());
    E_Design->clear();
    E_D->DESIGNNUMBER = 70;
    E_D->TYPENUMBER = 7;
    E_D->DESIGNNAME = "Foreign";
    ASSERT_TRUE(E_Design->add());
    E_Design->close();
    // The database the designs go into: the same report types, one design of its own.
    useOtherLayoutDatabase();
    R_Design->close();
    R_Content->close();
    GLO_EXPORTFILENAME.clear();
  }
};

TEST_F(ImportWindows, ImportsTheHighlightedDesignUnderItsNameOrANewOne) {
  rt_.answerFile(path("designs.tps"));
  start(setup::ImportDesigns);
  ASSERT_NE(rt_.window(thread_), nullptr);
  EXPECT_EQ(rt_.dialogs().back().caption, "Select file to import from");
  EXPECT_EQ(window().property(0, Prop::Text).text(), "Import Layouts");
  EXPECT_EQ(window().property("?GLO:EXPORTFILENAME", Prop::Text).text(), path("designs.tps"));
  EXPECT_EQ(rows("?LIST:2"), (std::vector<std::string>{"Credits", "Invoice", "Order"}));

  // Credits has no design in the file: Import does nothing.
  press("?IMPORTBUTTON");
  EXPECT_TRUE(rt_.messages().empty());

  rt_.clickRow(thread_, control("?LIST:2"), 2);  // Invoice
  EXPECT_EQ(rows("?LIST"), (std::vector<std::string>{"Standard"}));
  press("?IMPORTBUTTON");
  rt_.answerMessage(ui::Button::Ok);
  press("?IMPORTBUTTON");  // a second time under the same name
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text, "The design already exists.  Please type in a new name and try again");
  EXPECT_EQ(rt_.messages()[0].caption, "Standard Design already exists");
  EXPECT_EQ(rt_.messages()[0].icon, ui::Icon::Stop);
  window().setProperty("?LOC:DESIGNNAME", Prop::Text, "Copy");
  press("?IMPORTBUTTON");
  EXPECT_EQ(window().property("?LOC:COUNTER", Prop::Hide).number(), 1);

  // Another type: the typed name is forgotten.
  rt_.clickRow(thread_, control("?LIST:2"), 3);  // Order
  EXPECT_EQ(window().property("?LOC:DESIGNNAME", Prop::Text).text(), "");
  EXPECT_EQ(rows("?LIST"), (std::vector<std::string>{"Wide"}));
  press("?IMPORTBUTTON");
  press("?OK");
  ASSERT_TRUE(ended_);
  EXPECT_EQ(response_, frame::RequestCompleted);

  ASSERT_TRUE(R_Design->open());
  EXPECT_EQ(designRows(R_Design, R_D_DESIGNNUMBERKEY),
            (std::vector<std::string>{"40 1 Own", "41 1 Standard", "42 1 Copy", "43 2 Wide"}));
}

// The import window as a person sees it, kept under build/: the report type chosen on the right
// (the second row) and its one design on the left (the first row) in the selection colour.
TEST_F(ImportWindows, TextsFitTheirControlsInTheRealFont) {
  rt_.answerFile(path("designs.tps"));
  start(setup::ImportDesigns);
  ASSERT_NE(rt_.window(thread_), nullptr);
  EXPECT_EQ(rt_.textOverflows(thread_), std::vector<std::string>{});
}

TEST_F(ImportWindows, Screenshot) {
  rt_.answerFile(path("designs.tps"));
  start(setup::ImportDesigns);
  ASSERT_NE(rt_.window(thread_), nullptr);
  rt_.clickRow(thread_, control("?LIST:2"), 2);  // Invoice
  ASSERT_EQ(rows("?LIST"), (std::vector<std::string>{"Standard"}));
  ASSERT_TRUE(rt_.screenshot(thread_, "import_designs_window.png"));
  const QImage shot("import_designs_window.png");
  ASSERT_FALSE(shot.isNull());
  const QColor selection = QApplication::palette().color(QPalette::Highlight);
  // The row (from 1) of a list that the selection colour covers down the middle; 0 none.
  auto highlightedRow = [&](const char* use) {
    const auto list = rt_.shownRect(thread_, control(use));
    const std::vector<int> band = testsupport::pixelsDown(shot, list, list.width / 2, selection);
    if (band.empty()) return 0;
    const int rowHeight = band.back() - band.front() + 1;
    return (band.front() - list.y) / rowHeight + 1;
  };
  EXPECT_EQ(highlightedRow("?LIST:2"), 2) << "Invoice";
  EXPECT_EQ(highlightedRow("?LIST"), 1) << "Standard";
  press("?OK");
}

TEST_F(ImportWindows, NoWindowWithoutAnExchangeFile) {
  rt_.answerFile(std::nullopt);  // the dialog cancelled
  start(setup::ImportDesigns);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(response_, frame::RequestCancelled);
  EXPECT_TRUE(rt_.messages().empty());
}

// A file chosen for import that is no sound exchange file is refused with one message naming it and
// what is wrong; the program goes on, no window opens, and the file keeps its bytes (nothing is made
// in it, nothing repaired).
TEST_F(ImportWindows, AFileThatIsNoSoundExchangeFileIsRefusedAndLeftAsItWas) {
  const std::string exchange = path("designs.tps");
  auto damagedCopy = [&](const std::string& name, const std::string& sql) {
    std::filesystem::copy_file(exchange, path(name));
    std::string error;
    EXPECT_TRUE(store::testing::damageWithSql(path(name), sql, &error)) << error;
    return path(name);
  };
  struct Case {
    const char* what;
    std::function<std::string()> make;  // makes the file, answers its path
    std::string problem;                // how the message goes on after the file's name
  };
  const std::vector<Case> cases = {
      {"a text file",
       [&] {
         testsupport::writeFile(path("notes.txt"), "just some text, no designs in here\n");
         return path("notes.txt");
       },
       "its table E_Design cannot be read (file is not a database).  Error: (90) File System Error"},
      {"the design database", [&] { return path("main.db"); },
       "it holds no table E_Design.  Error: (2) File Not Found"},
      {"no content table",
       [&] {
         return damagedCopy("no-content.tps",
                            "DROP TABLE E_Content; DELETE FROM _tolmerin_tables WHERE name='E_Content'");
       },
       "it holds no table E_Content.  Error: (2) File Not Found"},
      {"content laid out otherwise",
       [&] {
         return damagedCopy("layout.tps",
                            "UPDATE _tolmerin_tables SET layout='8;X:L:4@0' WHERE name='E_Content'");
       },
       "its table E_Content is laid out otherwise.  Error: (47) Invalid Record Declaration"},
      {"content keys to rebuild",
       [&] {
         std::filesystem::copy_file(exchange, path("keys.tps"));
         EXPECT_TRUE(store::testing::markKeysBuiltWithOtherCollation(path("keys.tps") + "\\!E_Content"));
         return path("keys.tps");
       },
       "the keys of its table E_Content must be rebuilt.  Error: (46) Key File Must Be Rebuilt"},
      {"the table catalogue damaged",
       [&] {
         return damagedCopy("catalogue.tps", "UPDATE _tolmerin_tables SET slot='x' WHERE name='E_Content'");
       },
       "its table E_Content cannot be read (damaged file: the table catalogue gives E_Content the lock slot "
       "'x').  Error: (90) File System Error"},
      {"a content record damaged",
       [&] {
         return damagedCopy(
             "record.tps",
             "UPDATE E_Content SET SEQUENCENUMBER='x' WHERE _rid=(SELECT max(_rid) FROM E_Content)");
       },
       "its table E_Content cannot be read (damaged file: record 8 of E_Content: SEQUENCENUMBER"},
      {"a key of the designs damaged",
       [&] {
         // The key's index made to point at the table's own records, which it cannot read as a key.
         return damagedCopy(
             "key.tps",
             "PRAGMA writable_schema=ON; UPDATE sqlite_master SET rootpage=(SELECT rootpage FROM "
             "sqlite_master WHERE name='E_Design') WHERE name='E_Design$TYPEKEY'");
       },
       "its table E_Design cannot be read ("},
      {"no file", [&] { return path("missing.tps"); }, "the file is not there.  Error: (2) File Not Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = c.make();
    const bool existed = std::filesystem::exists(file);
    const std::string bytes = existed ? testsupport::readFile(file) : std::string();
    const std::size_t asked = rt_.messages().size();
    rt_.answerFile(file);
    rt_.answerMessage(ui::Button::Ok);
    start(setup::ImportDesigns);
    EXPECT_TRUE(ended_);
    EXPECT_EQ(response_, frame::RequestCancelled);
    ASSERT_EQ(rt_.messages().size(), asked + 1);
    const std::string expected =
        "The file " + file + " cannot be read as an exchange file of designs: " + c.problem;
    EXPECT_EQ(rt_.messages().back().text.substr(0, expected.size()), expected);
    EXPECT_EQ(rt_.messages().back().caption, "Error during import");
    EXPECT_EQ(std::filesystem::exists(file), existed);
    if (existed) {
      EXPECT_EQ(testsupport::readFile(file), bytes);
    }
  }
}

}  // namespace
