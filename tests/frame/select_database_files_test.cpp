// The database choice: open mode filled from the settings file and writing it only for an accepted
// pair, the check of the layout database (a refused pair leaves every name as it was), the file
// dialogs, blank entries, and create mode.
#include "frame/select_database_files.h"

#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/files/settings_file.h"
#include "platform/ui/dialogs.h"
#include "setup_frame_fixture.h"
#include "tests/support/scratch_files.h"

namespace {

using ui::Event;
using ui::Prop;

// Fixture that drives frame::SelectDatabaseFiles through the test runtime rt_: the dialog runs on
// a logical thread started by startDialog, and the helpers read entries, replace their text and
// post Accepted events to that thread, so each test acts as a user would.
class SelectDatabaseFilesTest : public SetupFrameFixture {
 protected:
  // Runs the dialog on a thread of its own; result_ is Glo:Response when it has returned, -1 before.
  int startDialog(std::uint8_t create) {
    // Reset before each start, so a value other than -1 can only come from this run's return;
    // tests compare result_ with -1 to tell that the window is still open.
    result_ = -1;
    // The lambda captures this, so thread_ and result_ are shared between the test and the dialog
    // thread; create is copied and fixes the mode (0 shows the open dialog, 1 the create dialog).
    thread_ = rt_.start([this, create] {
      frame::SelectDatabaseFiles(create);
      // Read only after SelectDatabaseFiles has returned, so result_ holds the response that run
      // left, RequestCompleted or RequestCancelled in these tests.
      result_ = *Glo_Response;
    });
    return thread_;
  }
  // Looked up by thread on every call, so after a new startDialog the helpers reach the new
  // window.
  ui::Window& dialog() { return *rt_.window(thread_); }
  std::string entry(std::string_view use) { return dialog().property(use, Prop::Text).text(); }
  void type(std::string_view use, const std::string& text) {
    // The entry is emptied first, so that afterwards it holds exactly text and not text after
    // whatever the settings or an earlier pass filled in.
    dialog().setProperty(use, Prop::Text, "");
    rt_.typeText(thread_, dialog().control(use), text);
  }
  // Pressing a button is an Accepted event posted on its use name; the tests check result_ right
  // after it, so the event is handled before the post returns.
  void press(std::string_view use) { rt_.post(Event::Accepted, use, thread_); }

  // Settings of an earlier run, with a line of another section that must survive every write.
  void writeSettings(const std::string& main, const std::string& layout) {
    // The name is relative, so the file lands in the scratch folder that the fixture makes
    // current; the [Other] section comes first and must still read Kept=yes after the dialog
    // writes [Open files].
    testsupport::writeFile("tolmerin.ini", "[Other]\r\nKept=yes\r\n[Open files]\r\nLast Report file=" + main +
                                               "\r\nLast Layout file=" + layout + "\r\n");
  }

  // 0 until startDialog has run.
  int thread_ = 0;
  int result_ = -1;
};

TEST_F(SelectDatabaseFilesTest, OpenModeStartsFromTheSettingsAndWritesThemOnlyOnSuccess) {
  // Makes Contents and Designs in layout.db; createTables sets the names, and InitGlobalData on
  // the next line blanks them again so the dialog starts as the program does.
  createTables(R_Content, R_Design);
  frame::InitGlobalData();
  // The layout name in the settings names a file that does not exist, so the first OK must fail
  // the check.
  writeSettings(path("main.db"), path("missing_layout.db"));
  startDialog(0);
  EXPECT_EQ(dialog().property(0, Prop::Text).text(), "Open Report Designer databases");
  EXPECT_EQ(entry("?LOC:REPORTFILENAME"), path("main.db"));
  EXPECT_EQ(entry("?LOC:LAYOUTFILENAME"), path("missing_layout.db"));

  // The answer is queued before OK is pressed, for the error message the refused layout file
  // brings up.
  rt_.answerMessage(ui::Button::Ok);
  press("?OK");
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(result_, -1) << "the window stays open";
  // After the refused OK the settings still hold the earlier pair: they are written only when a
  // pair is accepted.
  EXPECT_EQ(files::readSetting("tolmerin.ini", "Open files", "Last Layout file"), path("missing_layout.db"));

  // Only the layout entry changes; the main entry keeps the name filled in from the settings.
  type("?LOC:LAYOUTFILENAME", path("layout.db"));
  press("?OK");
  EXPECT_EQ(result_, frame::RequestCompleted);
  EXPECT_EQ(Glo_RptDes1_Name.str(), path("main.db"));
  EXPECT_EQ(Glo_Layoutfile_Name.str(), path("layout.db"));
  // Layout table names are the layout file name, a backslash and a table name starting with '!',
  // e.g. path("layout.db") + "\\!Contents".
  EXPECT_EQ(Glo_R_Content_Name.str(), path("layout.db") + "\\!Contents");
  EXPECT_EQ(Glo_R_Design_Name.str(), path("layout.db") + "\\!Layouts");
  EXPECT_EQ(Glo_R_StdDes_Name.str(), path("layout.db") + "\\!StdDesign");
  EXPECT_TRUE(Glo_R_Types_Name.isBlank()) << "the frame builds the other names";
  EXPECT_EQ(files::readSetting("tolmerin.ini", "Open files", "Last Report file"), path("main.db"));
  EXPECT_EQ(files::readSetting("tolmerin.ini", "Open files", "Last Layout file"), path("layout.db"));
  EXPECT_EQ(files::readSetting("tolmerin.ini", "Other", "Kept"), "yes");
  // Whatever the check does with the layout tables, it leaves them closed when the dialog returns.
  EXPECT_FALSE(R_Content->isOpen());
  EXPECT_FALSE(R_Design->isOpen());
}

TEST_F(SelectDatabaseFilesTest, ALayoutDatabaseWithoutItsTablesIsRefusedAndCancelChangesNothing) {
  // Two layout files: one with no tables and one with only Contents; the expected texts name
  // Contents in the first case and Designs in the second.
  const struct {
    const char* why;
    bool withContents;
    std::string message;
  } cases[] = {
      {"no contents table", false,
       "The Contents table does not seem to exist in the " + path("layout.db") +
           ".  Please check the file you have selected.2, File Not Found"},
      {"contents but no designs table", true,
       "The Designs table does not seem to exist in the " + path("layout.db") +
           ".  Please check the file you have selected.2, File Not Found"},
  };
  for (const auto& c : cases) {
    // Removed on every pass, so the first case has no layout file at all and the second builds
    // Contents from nothing.
    std::filesystem::remove(path("layout.db"));
    if (c.withContents) createTables(R_Content);
    frame::InitGlobalData();
    // A pair already in use; neither the refused OK nor the cancel may change these names.
    Glo_RptDes1_Name.assign("in use.db");
    Glo_Layoutfile_Name.assign("in use layout.db");
    Glo_R_Content_Name.assign("in use layout.db\\!Contents");
    // Messages add up over both passes, so each pass counts from the size it found.
    const std::size_t asked = rt_.messages().size();
    startDialog(0);
    type("?LOC:REPORTFILENAME", path("main.db"));
    type("?LOC:LAYOUTFILENAME", path("layout.db"));
    rt_.answerMessage(ui::Button::Ok);
    press("?OK");
    ASSERT_EQ(rt_.messages().size(), asked + 1) << c.why;
    const ui::test::AskedMessage& shown = rt_.messages().back();
    EXPECT_EQ(shown.text, c.message) << c.why;
    EXPECT_EQ(shown.caption, "Error opening file");
    EXPECT_EQ(shown.icon, ui::Icon::Stop);
    EXPECT_EQ(result_, -1) << c.why;
    EXPECT_EQ(Glo_RptDes1_Name.str(), "in use.db") << c.why << ": the refused pair is not kept";
    EXPECT_EQ(Glo_R_Content_Name.str(), "in use layout.db\\!Contents") << c.why;
    // Blank since InitGlobalData and still blank: a refused pair sets none of the derived table
    // names.
    EXPECT_TRUE(Glo_R_Design_Name.isBlank()) << c.why;

    // Cancel after a refused OK returns RequestCancelled.
    press("?CANCEL");
    EXPECT_EQ(result_, frame::RequestCancelled) << c.why;
    EXPECT_EQ(Glo_Layoutfile_Name.str(), "in use layout.db") << c.why;
    // No settings file was written by either pass, refused or cancelled.
    EXPECT_FALSE(files::isFile("tolmerin.ini")) << c.why;
  }
}

TEST_F(SelectDatabaseFilesTest, OkWithABlankNameSelectsItsEntry) {
  const struct {
    const char* main;
    const char* layout;
    const char* selected;
  } cases[] = {{"", "layout.db", "?LOC:REPORTFILENAME"}, {"main.db", "   ", "?LOC:LAYOUTFILENAME"}};
  for (const auto& c : cases) {
    startDialog(1);
    type("?LOC:REPORTFILENAME", c.main);
    type("?LOC:LAYOUTFILENAME", c.layout);
    rt_.post(Event::Accepted, "?OK", thread_);
    // OK with a blank name keeps the window open and moves the focus to the blank entry, without a
    // message and without taking any name.
    EXPECT_EQ(result_, -1) << c.selected;
    EXPECT_EQ(rt_.focusedControl(thread_), dialog().control(c.selected)) << c.selected;
    EXPECT_TRUE(rt_.messages().empty());
    EXPECT_TRUE(Glo_RptDes1_Name.isBlank());
    // Each pass ends its dialog before the next startDialog.
    press("?CANCEL");
  }
}

TEST_F(SelectDatabaseFilesTest, TheFileButtonsAskForEachDatabase) {
  const struct {
    std::uint8_t create;
    const char* button;
    const char* entry;
    const char* title;
    const char* types;
  } cases[] = {
      {0, "?MAINDBBUTTON", "?LOC:REPORTFILENAME", "Select main database",
       "RptDes1.tps|RptDes1.tps|TPS files|*.tps|All files|*.*"},
      {1, "?LAYOUTFILEBUTTON", "?LOC:LAYOUTFILENAME", "Select layout database", "Layout files|*.tps"},
  };
  // Each case pairs a mode with one button: the main database button in open mode and the layout
  // button in create mode; the types string is a run of label|pattern pairs for the file dialog.
  for (const auto& c : cases) {
    startDialog(c.create);
    // A nullopt answer plays a cancelled file dialog; the entry, blank before, must stay blank.
    rt_.answerFile(std::nullopt);
    press(c.button);
    EXPECT_EQ(entry(c.entry), "") << "a cancelled dialog changes nothing";
    // This answer is a chosen file, which must end up in the entry.
    rt_.answerFile(path("picked.tps"));
    press(c.button);
    ASSERT_FALSE(rt_.dialogs().empty());
    EXPECT_EQ(rt_.dialogs().back().caption, c.title);
    EXPECT_EQ(rt_.dialogs().back().detail, c.types);
    EXPECT_EQ(entry(c.entry), path("picked.tps"));
    // After a file is chosen the current folder is still the scratch folder, where the settings
    // file is read and written by its relative name.
    EXPECT_EQ(files::currentDirectory(), dir_.path().toStdString());
    press("?CANCEL");
  }
}

TEST_F(SelectDatabaseFilesTest, CreateModeAcceptsNewFilesWithoutACheck) {
  // Settings exist, yet create mode does not fill the entries from them.
  writeSettings("old main.db", "old layout.db");
  startDialog(1);
  EXPECT_EQ(dialog().property(0, Prop::Text).text(), "Create Report Designer databases");
  EXPECT_EQ(entry("?LOC:REPORTFILENAME"), "") << "create mode starts blank";
  type("?LOC:REPORTFILENAME", "new.db");
  type("?LOC:LAYOUTFILENAME", "new layout.db");
  press("?OK");
  EXPECT_EQ(result_, frame::RequestCompleted);
  EXPECT_TRUE(rt_.messages().empty());
  // From the layout name "new layout.db" the design table name becomes "new layout.db\\!Layouts".
  EXPECT_EQ(Glo_R_Design_Name.str(), "new layout.db\\!Layouts");
  EXPECT_EQ(files::readSetting("tolmerin.ini", "Open files", "Last Report file"), "new.db");
  // Accepting a name in create mode makes no file.
  EXPECT_FALSE(files::isFile("new.db")) << "the frame creates the tables";
}

TEST_F(SelectDatabaseFilesTest, CreateModeAsksBeforeAcceptingAnExistingFile) {
  // An empty file is enough for the name to exist.
  testsupport::writeFile("existing.db", "");
  startDialog(1);
  type("?LOC:REPORTFILENAME", "existing.db");
  type("?LOC:LAYOUTFILENAME", "existing.db");  // one file may hold both databases
  // The first answer is No, so the dialog must stay open and no name is taken.
  rt_.answerMessage(ui::Button::No);
  press("?OK");
  ASSERT_EQ(rt_.messages().size(), 1u);
  // rfind with position 0 returns 0 only when the text starts with this prefix; the rest of the
  // question is not fixed here.
  EXPECT_EQ(rt_.messages()[0].text.rfind("The file existing.db already exists.|", 0), 0u)
      << rt_.messages()[0].text;
  EXPECT_EQ(rt_.messages()[0].defaultButton, ui::Button::No);
  EXPECT_EQ(result_, -1);
  EXPECT_TRUE(Glo_RptDes1_Name.isBlank());
  // Asked again with Yes, the existing file is accepted as both databases.
  rt_.answerMessage(ui::Button::Yes);
  press("?OK");
  EXPECT_EQ(result_, frame::RequestCompleted);
  EXPECT_EQ(Glo_RptDes1_Name.str(), "existing.db");
}

TEST_F(SelectDatabaseFilesTest, EnterInTheLayoutEntryAcceptsTheNameAndPressesOk) {
  startDialog(1);
  type("?LOC:REPORTFILENAME", "new.db");
  type("?LOC:LAYOUTFILENAME", "new layout.db");
  // Enter in the layout entry acts as OK: the dialog returns completed with the typed names.
  rt_.pressKey(thread_, dialog().control("?LOC:LAYOUTFILENAME"), ui::Key::Enter);
  EXPECT_EQ(result_, frame::RequestCompleted);
  EXPECT_EQ(Glo_Layoutfile_Name.str(), "new layout.db");
}

}  // namespace
