// The application frame: its menus before and after the databases are known, the command line, the
// windows it starts, new and opened databases (a refused or failed pair changes nothing), help, the
// standalone program's designer and its end, and a screenshot.
#include "frame/setup_frame.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include "frame/help_pages.h"
#include "frame/program_start.h"
#include "frame/select_database_files.h"
#include "platform/files/settings_file.h"
#include "platform/ui/help_window.h"
#include "setup_frame_fixture.h"

namespace {

using ui::Event;
using ui::Prop;

using SetupFrameTest = SetupFrameFixture;

// Menu items that need both database names: disabled until a pair is known, enabled once one is.
const char* const kDatabaseMenus[] = {"?FILEREBUILDKEYS", "?FILESIMPORTFROMAPPLICATION", "?REPORTDESIGNER"};

TEST_F(SetupFrameTest, TheDatabaseMenusWaitForBothNames) {
  // The order of the 1= and 2= arguments does not matter; 1= alone leaves the items disabled and
  // the caption without names.
  const struct {
    const char* why;
    std::vector<const char*> commandLine;
    bool prepared;
    std::string caption;
  } cases[] = {
      {"no command line", {}, false, "TOLMERIN program"},
      {"only 1=", {"1=main.db"}, false, "TOLMERIN program"},
      {"2= before 1=", {"2=layout.db", "1=main.db"}, true, "TOLMERIN program - main.db - layout.db"},
  };
  for (const auto& c : cases) {
    // Blanked on each pass, since the previous pass's frame set names from its command line.
    frame::InitGlobalData();
    offerWindows();
    startFrame(c.commandLine);
    for (const char* use : kDatabaseMenus)
      EXPECT_EQ(isDisabled(use), !c.prepared) << c.why << ": " << use;
    for (const char* use :
         {"?FILESNEW", "?FILESOPEN", "?EXIT", "?CUT", "?TILE", "?HELPINDEX", "?HELPABOUTOLMERIN"})
      EXPECT_FALSE(isDisabled(use)) << c.why << ": " << use;
    EXPECT_EQ(caption(), c.caption) << c.why;
    // The Types table name is derived only when both names are known, so its blankness follows
    // prepared.
    EXPECT_EQ(Glo_R_Types_Name.isBlank(), !c.prepared) << c.why;
    // Exit ends SetupFrame, so each pass starts a new frame.
    choose("?EXIT");
    EXPECT_TRUE(frameEnded_) << c.why;
  }
}

// The frame shows the program's icon, which the windows without an icon of their own show too.
TEST_F(SetupFrameTest, TheFrameShowsTheProgramsIcon) {
  startFrame();
  EXPECT_EQ(frameWindow().property(0, ui::Prop::Icon).text(), ":/tolmerin/icons/layout.svg");
  // The application-wide icon drawn at 16x16; a null icon gives a null pixmap, whose size is not
  // 16x16.
  const QImage shown = QGuiApplication::windowIcon().pixmap(16, 16).toImage();
  EXPECT_EQ(shown.size(), QSize(16, 16)) << "no icon shows";
  // Compared pixel by pixel with the resource drawn at the same size.
  EXPECT_EQ(shown, QIcon(":/tolmerin/icons/layout.svg").pixmap(16, 16).toImage());
  choose("?EXIT");
}

TEST_F(SetupFrameTest, WindowsNotBuiltKeepTheirItemsDisabled) {
  // SetUp emptied FrameProcedures and offerWindows is not called, so no window procedure is set.
  frame::FrameProcedures.ImportReportFiles = nullptr;  // nothing offered at all
  startFrame({"1=main.db", "2=layout.db"});
  // Both names are given, so the designer menu itself is enabled.
  EXPECT_FALSE(isDisabled("?REPORTDESIGNER"));
  for (const char* use :
       {"?FILESIMPORTFROMAPPLICATION", "?FILEEDITTRANSLATIONFILE", "?REPORTDESIGNERDESIGNER",
        "?REPORTDESIGNERREPORTTYPES", "?REPORTDESIGNERALLFIELDS", "?REPORTDESIGNERFIELDSONAREPORTTYPE",
        "?REPORTDESIGNERPAPERFORMATS", "?HELPABOUTOLMERIN", "?PRINTSETUP"})
    EXPECT_TRUE(isDisabled(use)) << use;
  EXPECT_FALSE(isDisabled("?FILESNEW"));
  // Rebuilding keys needs only the names, so it is enabled though no window procedure is set.
  EXPECT_FALSE(isDisabled("?FILEREBUILDKEYS"));
}

TEST_F(SetupFrameTest, TheSplashAndEachMenuWindowRunOnAThreadOfTheirOwn) {
  offerWindows();
  startFrame({"1=main.db", "2=layout.db"});
  // The splash at start is a run of the About procedure.
  ASSERT_EQ(startedWindows()[kAbout].size(), 1u) << "the splash";
  choose("?REPORTDESIGNERREPORTTYPES");
  // Chosen twice, so two runs are expected below.
  choose("?REPORTDESIGNERREPORTTYPES");
  choose("?FILESIMPORTFROMAPPLICATION");
  choose("?HELPABOUTOLMERIN");
  const std::vector<int>& types = startedWindows()[kReportTypes];
  ASSERT_EQ(types.size(), 2u) << "a window started twice runs twice";
  // Each run has a thread of its own, different from the frame's and from the other run's.
  EXPECT_NE(types[0], frameThread_);
  EXPECT_NE(types[0], types[1]);
  EXPECT_EQ(startedWindows()[kImport].size(), 1u);
  EXPECT_EQ(startedWindows()[kAbout].size(), 2u);

  choose("?REPORTDESIGNERDESIGNER");
  ASSERT_EQ(startedWindows()["designer"].size(), 1u);
  const int designer = startedWindows()["designer"][0];
  // The designer's window loops until it is closed, so its thread still runs here.
  EXPECT_TRUE(ui::isThreadRunning(designer));
  choose("?EXIT");
  EXPECT_TRUE(frameEnded_);
  // Lets the other threads handle the frame's closing before the designer's thread is checked.
  rt_.runUntilIdle();
  EXPECT_FALSE(ui::isThreadRunning(designer)) << "the frame's closing closes the other windows";
}

TEST_F(SetupFrameTest, NewDatabasesAreCreatedEmptyAndTakenIntoUse) {
  offerWindows();
  startFrame();
  choose("?FILESNEW");
  // The create dialog runs on the frame's own thread, so its window is found under frameThread_.
  ui::Window& dialog = *rt_.window(frameThread_);
  EXPECT_EQ(dialog.property(0, Prop::Text).text(), "Create Report Designer databases");
  rt_.typeText(frameThread_, dialog.control("?LOC:REPORTFILENAME"), "new main.db");
  rt_.typeText(frameThread_, dialog.control("?LOC:LAYOUTFILENAME"), "new layout.db");
  // Neither file exists yet, so OK brings up no question.
  rt_.post(Event::Accepted, "?OK", frameThread_);

  EXPECT_TRUE(rt_.messages().empty());
  EXPECT_EQ(caption(), "TOLMERIN program - new main.db - new layout.db");
  for (const char* use : kDatabaseMenus)
    EXPECT_FALSE(isDisabled(use)) << use;
  // Paper formats belong to the main database: "new main.db" gives "new main.db\\!PaperFor".
  EXPECT_EQ(Glo_R_Pformats_Name.str(), "new main.db\\!PaperFor");
  for (store::Table* table : AllDesignTables()) {
    // Only tables whose names hold "\\!" and whose declaration label starts with 'R' are checked;
    // each must open and hold no records.
    if (table->name().find("\\!") == std::string::npos || table->declaration().label[0] != 'R') continue;
    EXPECT_TRUE(table->open()) << table->name();
    EXPECT_EQ(table->records(), 0) << table->name();
    table->close();
  }
  EXPECT_EQ(files::readSetting("tolmerin.ini", "Open files", "Last Layout file"), "new layout.db");
}

TEST_F(SetupFrameTest, NewDatabasesOverExistingFilesAskFirst) {
  offerWindows();
  // Types in main.db and Designs in layout.db, with one Types record to show later whether
  // anything was emptied.
  createTables(R_Types, R_Design);
  ASSERT_TRUE(R_Types->open());
  R_T->TYPENUMBER = 1;
  R_T->TYPENAME = "Invoices";
  ASSERT_TRUE(R_Types->add());
  R_Types->close();
  // Names blanked, then the frame is given another pair, so main.db and layout.db are reached only
  // through the dialog.
  frame::InitGlobalData();
  const std::string main = path("main.db"), layout = path("layout.db");
  startFrame({"1=other.db", "2=other_layout.db"});
  choose("?FILESNEW");
  // The dialog runs on the frame's thread.
  const int dialog = frameThread_;
  rt_.typeText(dialog, rt_.window(dialog)->control("?LOC:REPORTFILENAME"), main);
  rt_.typeText(dialog, rt_.window(dialog)->control("?LOC:LAYOUTFILENAME"), layout);

  // The first answer is No.
  rt_.answerMessage(ui::Button::No);
  rt_.post(Event::Accepted, "?OK", dialog);
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].text, "The files " + main + " and " + layout +
                                        " already exist.|New databases empty every report type, field, paper "
                                        "format and design in them.||Create the new databases anyway?");
  EXPECT_EQ(rt_.messages()[0].buttons, ui::Button::Yes | ui::Button::No);
  EXPECT_EQ(rt_.window(dialog)->property(0, Prop::Text).text(), "Create Report Designer databases")
      << "No: the dialog stays open";
  // The pair from the command line is still in use.
  EXPECT_EQ(Glo_RptDes1_Name.str(), "other.db");

  // Cancel brings back the frame with its caption unchanged.
  rt_.post(Event::Accepted, "?CANCEL", dialog);
  EXPECT_EQ(caption(), "TOLMERIN program - other.db - other_layout.db");
  // The frame's Types name points into other.db, so it is set by hand to reach main.db's table.
  Glo_R_Types_Name.assign(main + "\\!LTypes");
  ASSERT_TRUE(R_Types->open());
  EXPECT_EQ(R_Types->records(), 1) << "nothing was emptied";
  R_Types->close();

  choose("?FILESNEW");
  rt_.typeText(dialog, rt_.window(dialog)->control("?LOC:REPORTFILENAME"), main);
  rt_.typeText(dialog, rt_.window(dialog)->control("?LOC:LAYOUTFILENAME"), layout);
  // This time the answer is Yes.
  rt_.answerMessage(ui::Button::Yes);
  rt_.post(Event::Accepted, "?OK", dialog);
  EXPECT_EQ(caption(), "TOLMERIN program - " + main + " - " + layout);
  ASSERT_TRUE(R_Types->open());
  EXPECT_EQ(R_Types->records(), 0) << "Yes: emptied";
  R_Types->close();
}

TEST_F(SetupFrameTest, ATableThatCannotBeCreatedLeavesThePreviousDatabasesInUse) {
  offerWindows();
  startFrame({"1=main.db", "2=layout.db"});
  const std::string before = caption();
  const std::string typesBefore = Glo_R_Types_Name.str();
  // Starts from a pair in use, whose caption and Types name are kept to compare.
  choose("?FILESNEW");
  // A folder where the main database should be: its tables cannot be created.
  rt_.typeText(frameThread_, rt_.window(frameThread_)->control("?LOC:REPORTFILENAME"),
               dir_.path().toStdString());
  rt_.typeText(frameThread_, rt_.window(frameThread_)->control("?LOC:LAYOUTFILENAME"), "fresh_layout.db");
  rt_.answerMessage(ui::Button::Ok);
  // The error message is answered with OK.
  rt_.post(Event::Accepted, "?OK", frameThread_);

  ASSERT_EQ(rt_.messages().size(), 1u);
  const ui::test::AskedMessage& shown = rt_.messages()[0];
  EXPECT_EQ(shown.caption, "Create Report Designer databases");
  EXPECT_EQ(shown.icon, ui::Icon::Stop);
  // The message starts by naming the table that failed, built from the folder path and
  // "\\!PaperFor".
  EXPECT_EQ(
      shown.text.rfind("The table " + dir_.path().toStdString() + "\\!PaperFor could not be created: ", 0),
      0u)
      << shown.text;
  // The message also says the databases used before stay in use.
  EXPECT_NE(shown.text.find("the databases in use before stay in use"), std::string::npos) << shown.text;
  EXPECT_EQ(caption(), before);
  // The names from the command line, main and layout alike, are unchanged.
  EXPECT_EQ(Glo_RptDes1_Name.str(), "main.db");
  EXPECT_EQ(Glo_Layoutfile_Name.str(), "layout.db");
  EXPECT_EQ(Glo_R_Types_Name.str(), typesBefore);
  EXPECT_EQ(Glo_R_Content_Name.str(), "layout.db\\!Contents");
  EXPECT_FALSE(files::isFile("fresh_layout.db")) << "nothing created after the first failure";
}

TEST_F(SetupFrameTest, OpenedDatabasesAreTakenIntoUseAndACancelChangesNothing) {
  offerWindows();
  createTables(R_Content, R_Design);
  frame::InitGlobalData();
  startFrame();
  choose("?FILESOPEN");
  // Cancel leaves the caption, the menus and the names as they were.
  rt_.post(Event::Accepted, "?CANCEL", frameThread_);
  EXPECT_EQ(caption(), "TOLMERIN program");
  EXPECT_TRUE(isDisabled("?REPORTDESIGNER"));
  EXPECT_TRUE(Glo_RptDes1_Name.isBlank());

  choose("?FILESOPEN");
  rt_.typeText(frameThread_, rt_.window(frameThread_)->control("?LOC:REPORTFILENAME"), path("main.db"));
  rt_.typeText(frameThread_, rt_.window(frameThread_)->control("?LOC:LAYOUTFILENAME"), path("layout.db"));
  // Both files hold the checked tables, so OK is accepted at once.
  rt_.post(Event::Accepted, "?OK", frameThread_);
  EXPECT_EQ(caption(), "TOLMERIN program - " + path("main.db") + " - " + path("layout.db"));
  EXPECT_FALSE(isDisabled("?REPORTDESIGNER"));
  // Types is derived from the main name: path("main.db") + "\\!LTypes".
  EXPECT_EQ(Glo_R_Types_Name.str(), path("main.db") + "\\!LTypes");
}

TEST_F(SetupFrameTest, TheHelpMenuOpensTheProgramsOwnPages) {
  // With this help file name each help item maps to a page among the program's resources.
  frame::SetHelpFile("TOLMERIN.HLP");
  startFrame();
  const struct {
    const char* item;
    const char* page;
  } cases[] = {
      {"?HELPINDEX", ":/tolmerin/help/tolmerin/index.html"},
      {"?HELPSEARCH", ":/tolmerin/help/topics.html"},
      {"?HELPONHELP", ":/tolmerin/help/using_help.html"},
  };
  for (const auto& c : cases) {
    choose(c.item);
    EXPECT_EQ(ui::shownHelpPage(), c.page) << c.item;
  }
  EXPECT_TRUE(rt_.messages().empty());
  // Help is closed and the help file name reset, so later tests start without them.
  ui::closeHelp();
  frame::SetHelpFile("");
}

TEST_F(SetupFrameTest, EveryHelpPageOfBothProgramsIsThere) {
  // Each topic of both help file names must resolve to a page that showHelp can show.
  for (const char* file : {"TOLMERIN.HLP", "RPTDES.HLP"}) {
    for (frame::HelpTopic topic :
         {frame::HelpTopic::Contents, frame::HelpTopic::Index, frame::HelpTopic::UsingHelp}) {
      const std::string page = frame::HelpPage(file, topic);
      EXPECT_TRUE(ui::showHelp(page, "Help")) << file << " " << page;
    }
  }
  EXPECT_EQ(frame::HelpPage("RPTDES.HLP", frame::HelpTopic::Contents), ":/tolmerin/help/rptdes/index.html");
  // An empty help file name gives an empty page.
  EXPECT_EQ(frame::HelpPage("", frame::HelpTopic::Contents), "");
  // showHelp returns false for a page that is not among the resources.
  EXPECT_FALSE(ui::showHelp(":/tolmerin/help/tolmerin/no_such_page.html", "Help"));
  ui::closeHelp();
}

TEST_F(SetupFrameTest, TheStandaloneProgramWithoutBothNamesSaysSoAndEnds) {
  setProgramKind(ProgramKind::Standalone);
  offerWindows();
  rt_.answerMessage(ui::Button::Ok);
  startFrame({"1=main.db"});
  // The frame has already ended when startFrame returns; the queued OK answered its message.
  EXPECT_TRUE(frameEnded_);
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].caption, "Missing filenames");
  EXPECT_EQ(
      rt_.messages()[0].text,
      "The Report Designer must know the filenames to use specified on the command line. These files are "
      "not specified - The Report Designer fails to run.");
  EXPECT_EQ(rt_.messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(rt_.messages()[0].buttons, ui::Button::Ok);
  // Neither the splash nor the designer ran.
  EXPECT_TRUE(startedWindows()[kAbout].empty()) << "no splash";
  EXPECT_TRUE(startedWindows()["designer"].empty());
}

TEST_F(SetupFrameTest, TheStandaloneProgramEndsAtTheTimerAfterItsDesigner) {
  setProgramKind(ProgramKind::Standalone);
  offerWindows();
  // The standalone program with both names starts the designer at once and shows no splash.
  startFrame({"1=main.db", "2=layout.db"});
  ASSERT_EQ(startedWindows()["designer"].size(), 1u);
  const int designer = startedWindows()["designer"][0];
  EXPECT_EQ(frameWindow().property(0, Prop::Timer).number(), 100);
  EXPECT_TRUE(startedWindows()[kAbout].empty()) << "no splash";

  // A timer event while the designer runs does not end the frame.
  rt_.post(Event::Timer, 0, frameThread_);
  EXPECT_FALSE(frameEnded_) << "the designer still runs";
  // Closing the designer's window ends its thread.
  rt_.post(Event::CloseWindow, 0, designer);
  EXPECT_FALSE(ui::isThreadRunning(designer));
  // The frame only sees this at its next timer event.
  EXPECT_FALSE(frameEnded_) << "the frame ends at its next timer";
  rt_.post(Event::Timer, 0, frameThread_);
  EXPECT_TRUE(frameEnded_);
}

TEST_F(SetupFrameTest, Screenshot) {
  offerWindows();
  startFrame({"1=main.db", "2=layout.db"});
  // Saved in the folder that was current before SetUp.
  const std::string shot = testFolder_ + "/setup_frame.png";
  ASSERT_TRUE(rt_.screenshot(frameThread_, shot));
  const QImage image(QString::fromStdString(shot));
  ASSERT_FALSE(image.isNull());
  // The MDI area, where the child windows open, fills the client area in one colour, and the menu
  // bar above it is drawn in another.
  const auto client = rt_.shownRect(frameThread_, 0);
  // More than 20 pixels high, so points 5 pixels in from the edges lie inside the client area.
  ASSERT_GT(client.height, 20);
  const QColor area = image.pixelColor(client.x + client.width / 2, client.y + client.height / 2);
  // A point near the bottom-left corner has the centre's colour.
  EXPECT_EQ(image.pixelColor(client.x + 5, client.y + client.height - 5), area);
  // 5 pixels above the top-right of the client area lies the menu bar.
  EXPECT_NE(image.pixelColor(client.x + client.width - 5, client.y - 5), area) << "the menu bar";
}

}  // namespace
