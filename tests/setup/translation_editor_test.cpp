// The translation-file editor driven by a script in a scratch current folder: the file loaded beside
// its English texts, three texts edited in place and saved with every other line as it was, an edit
// kept when the highlight moves, F10 after a failed load, a read-only file, lines that cannot be
// edited, searching, Save As, the question about unsaved changes, printing through the preview, and a
// screenshot.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/files/text_line_file.h"
#include "platform/ui/events.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "setup/translation_editor.h"
#include "tests/setup/preview_fixture.h"
#include "tests/setup/saved_lines.h"
#include "tests/support/scratch_files.h"

namespace {

using ui::Button;
using ui::Event;
using ui::Key;
using ui::Prop;

// The function-key codes are taken as running on from F1, so F10 is nine above it. F10 in the list
// saves the file.
constexpr int kF10 = Key::F1 + 9;

// The numbers in the trailing comments are the row numbers the list shows and the line numbers
// expectOnlyChanged uses.
const std::string kFile = std::string("; Designer texts\n") +  // 1
                          "[ReportDesigner]\n" +               // 2
                          "Title=Berichtsentwurf\n" +          // 3
                          "Save = Speichern\n" +               // 4: saved back as "Save= Speichern"
                          "\n" +                               // 5
                          "Open=\xD6"
                          "ffnen\n" +                // 6
                          "free text line\n" +       // 7
                          "[PropertiesBox]\n" +      // 8
                          "WindowXposition=120\n" +  // 9
                          "Quit=Beenden\n";          // 10
// Gives English texts for only three of kFile's keys; the other keys have no entry here.
const std::string kEnglish = "[ReportDesigner]\nTitle=Report design\nSave=Save\nQuit=Quit\n";

// Each test runs the editor on a thread of the test runtime, with the scratch folder as the
// current folder. The editor and these tests name qosimes.ini and English.ini without a folder.
class TranslationEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The previous folder is kept so TearDown can go back to it. The screenshot path below is also
    // built from it.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // Writes the files and opens the editor on them.
  void open(const std::string& file = kFile, const std::string& english = kEnglish) {
    // An empty text leaves that file unwritten. A test can then prepare the file itself (held open
    // or read-only), or leave English.ini missing.
    if (!file.empty()) testsupport::writeFile("qosimes.ini", file);
    if (!english.empty()) testsupport::writeFile("English.ini", english);
    // The response is copied only after EditTranslationFile returns. So ended_ and response_ show
    // whether a posted close or answer really ended the editor.
    thread_ = rt_.start([this] {
      setup::EditTranslationFile();
      response_ = *Glo_Response;
      ended_ = true;
    });
  }
  ui::Window& window() { return *rt_.window(thread_); }
  int control(const char* use) { return window().control(use); }
  int list() { return control("?LIST1"); }
  // A control counts as shown when its Hide property is zero.
  bool isShown(const char* use) { return !window().property(use, Prop::Hide).number(); }
  // Edits the translated text of the page's row: a double click, the text, Enter.
  void editRow(int row, const std::string& text) {
    // Rows are numbered from 1, as on the page. A double click opens the edit field, and Enter
    // takes the typed text into the row.
    rt_.clickRow(thread_, list(), row, Key::LeftDoubleClick);
    ASSERT_TRUE(isShown("?EDITENTRY")) << "row " << row;
    window().setProperty("?EDITENTRY", Prop::Text, text);
    rt_.pressKey(thread_, control("?EDITENTRY"), Key::Enter);
  }

  testsupport::ScratchDir dir_;
  std::filesystem::path previous_;
  ui::test::TestRuntime rt_;
  // Stays 0 until open starts the editor thread.
  int thread_ = 0;
  // Stays -1 until the editor returns.
  int response_ = -1;
  bool ended_ = false;
};

TEST_F(TranslationEditorTest, LoadsTheFileBesideItsEnglishTexts) {
  open();
  EXPECT_EQ(window().property(0, Prop::Text).text(), "Edit Report Designer Translation file");
  EXPECT_EQ(window().property("?LOC:INIFILE", Prop::Text).text(), "qosimes.ini");
  const auto rows = rt_.shownRows(thread_, list());
  // Ten rows, one for each line of kFile, including the comment, blank and free-text lines.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[2], (std::vector<std::string>{"    3", "Title", "Report design", "Berichtsentwurf"}));
  // The text keeps the blank after '=', as it is in the file.
  EXPECT_EQ(rows[3], (std::vector<std::string>{"    4", "Save", "Save", " Speichern"}));  // "Save " shown
  EXPECT_EQ(rows[6], (std::vector<std::string>{"    7", "free text line", "", ""}));
  // Sections, comments and blank lines stand out in maroon.
  EXPECT_EQ(window().rows(list())[0][1].color, 0x80);
  EXPECT_EQ(window().rows(list())[2][1].color, 0);
  // A key-and-text row gets a pale background in its key cell.
  EXPECT_EQ(window().rows(list())[2][1].background, 0xFFFFBE);
  // The highlight starts on row 1.
  EXPECT_EQ(rt_.shownHighlight(thread_, list()), 1);
  for (const char* use : {"?SAVEBUTTON", "?FINDBUTTON", "?FINDNEXTBUTTON", "?PRINTBUTTON"})
    EXPECT_TRUE(isShown(use)) << use;
  // Find Next stays disabled until a search is started with Ctrl+F, as the search test shows.
  EXPECT_TRUE(window().property("?FINDNEXTBUTTON", Prop::Disable).number());
  EXPECT_FALSE(isShown("?LOC:SEARCHSTRING"));
  EXPECT_TRUE(rt_.messages().empty());

  // In the test's own working folder (under build/), not the scratch folder it works in.
  const std::string screenshot = (previous_ / "translation_editor.png").string();
  ASSERT_TRUE(rt_.screenshot(thread_, screenshot));
  const QImage shot(QString::fromStdString(screenshot));
  ASSERT_FALSE(shot.isNull());
  // cellPlace gives the place in window units, so it has to be scaled to the screenshot.
  const auto cell = window().cellPlace(list(), 3, 2);  // "Title", not highlighted
  ASSERT_TRUE(cell);
  // Window units to the screenshot's pixels, by the client area's place and size.
  const auto client = rt_.shownRect(thread_, 0);
  // Scales by the client area's pixel width over the window's Width property, then adds the client
  // area's left edge.
  auto pixelX = [&](double x) {
    return client.x + int(x * client.width / window().property(0, Prop::Width).number());
  };
  auto pixelY = [&](double y) {
    return client.y + int(y * client.height / window().property(0, Prop::Height).number());
  };
  // The key cell's pale background, just inside its right edge (its text is at the left).
  EXPECT_EQ(shot.pixelColor(pixelX(cell->x + cell->width) - 4, pixelY(cell->y + cell->height / 2.0)).name(),
            "#beffff");
  // With nothing changed, Cancel closes at once and gives RequestCancelled as the response.
  rt_.post(Event::Accepted, "?CANCEL", thread_);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(response_, frame::RequestCancelled);
}

TEST_F(TranslationEditorTest, ThreeTextsEditedAndSavedWithF10LeaveEveryOtherLineAsItWas) {
  open();
  editRow(3, "Entwurf");
  // Enter closes the edit field as well as keeping the text.
  EXPECT_FALSE(isShown("?EDITENTRY"));
  editRow(6,
          "\xD6"
          "ffnen...");
  editRow(10, "Ende");
  EXPECT_EQ(rt_.shownRows(thread_, list())[9][3], "Ende");
  // No message after F10 means the save succeeded.
  rt_.pressKey(thread_, list(), kF10);
  EXPECT_TRUE(rt_.messages().empty());
  savedlines::expectOnlyChanged(kFile, testsupport::readFile("qosimes.ini"),
                                {{3, "Title=Entwurf"},
                                 {4, "Save= Speichern"},  // saving cuts the blanks before '='
                                 {6,
                                  "Open=\xD6"
                                  "ffnen..."},
                                 {10, "Quit=Ende"}});
  // Saved, it closes without asking.
  rt_.post(Event::CloseWindow, 0, thread_);
  EXPECT_TRUE(ended_);
  EXPECT_TRUE(rt_.messages().empty());
}

TEST_F(TranslationEditorTest, LinesThatAreNotKeyAndTextCannotBeEdited) {
  open();
  // A double click on these rows opens no edit field.
  for (int row : {1, 2, 5, 7}) {  // comment, section, blank line, line without '='
    rt_.clickRow(thread_, list(), row, Key::LeftDoubleClick);
    EXPECT_FALSE(isShown("?EDITENTRY")) << "row " << row;
  }
  // A single click only moves the highlight; Enter in the list then opens the field.
  rt_.clickRow(thread_, list(), 9);
  rt_.pressKey(thread_, list(), Key::Enter);  // Enter in the list edits too
  ASSERT_TRUE(isShown("?EDITENTRY"));
  // The field is placed exactly over row 9's fourth cell, the translated text, and shows its
  // current value.
  const auto cell = window().cellPlace(list(), 9, 4);
  ASSERT_TRUE(cell);
  EXPECT_EQ(window().property("?EDITENTRY", Prop::Xpos).number(), cell->x);
  EXPECT_EQ(window().property("?EDITENTRY", Prop::Ypos).number(), cell->y);
  EXPECT_EQ(window().property("?EDITENTRY", Prop::Text).text(), "120");
  rt_.pressKey(thread_, control("?EDITENTRY"), Key::Esc);  // leaves it as it was
  EXPECT_FALSE(isShown("?EDITENTRY"));
  rt_.post(Event::Accepted, "?CANCEL", thread_);
  EXPECT_TRUE(ended_);  // nothing changed: no question
}

// Clicking another row ends the edit and keeps the typed text, where Esc would drop it.
TEST_F(TranslationEditorTest, MovingToAnotherLineWhileEditingKeepsWhatWasTyped) {
  open();
  rt_.clickRow(thread_, list(), 3, Key::LeftDoubleClick);
  ASSERT_TRUE(isShown("?EDITENTRY"));
  window().setProperty("?EDITENTRY", Prop::Text, "Entwurf");
  rt_.clickRow(thread_, list(), 9);
  EXPECT_FALSE(isShown("?EDITENTRY"));
  EXPECT_EQ(rt_.shownRows(thread_, list())[2][3], "Entwurf");
  EXPECT_EQ(rt_.shownHighlight(thread_, list()), 9);
  rt_.pressKey(thread_, list(), kF10);
  savedlines::expectOnlyChanged(kFile, testsupport::readFile("qosimes.ini"),
                                {{3, "Title=Entwurf"}, {4, "Save= Speichern"}});
}

TEST_F(TranslationEditorTest, FailedLoadShowsNothingToSaveAndF10LeavesTheFile) {
  testsupport::writeFile("qosimes.ini", kFile);
  // The file is held open for writing before the editor starts, so the editor's own open fails
  // with code 5.
  files::TextLineFile holder;  // another program holding the file for writing
  holder.setName("qosimes.ini");
  ASSERT_TRUE(holder.open(files::TextLineFile::OpenMode::ReadWrite));
  // The empty text keeps open from rewriting the held file.
  open("", kEnglish);
  ASSERT_TRUE(rt_.isMessagePending());
  EXPECT_EQ(rt_.messages().back().text,
            "Could not open the file:qosimes.ini.  Error returned: (5) - Access Denied");
  EXPECT_EQ(rt_.messages().back().caption, "Error opening file");
  EXPECT_EQ(rt_.messages().back().icon, ui::Icon::Stop);
  rt_.answerMessage(Button::Ok);
  // The hold is released so that a save could now write the file. The unchanged file at the end
  // then shows that neither F10 nor Save As tried.
  holder.close();
  EXPECT_TRUE(rt_.shownRows(thread_, list()).empty());
  for (const char* use : {"?SAVEBUTTON", "?FINDBUTTON", "?FINDNEXTBUTTON", "?PRINTBUTTON"})
    EXPECT_FALSE(isShown(use)) << use;
  EXPECT_TRUE(window().property("?SAVEASBUTTON", Prop::Disable).number());
  rt_.pressKey(thread_, list(), kF10);
  rt_.post(Event::Accepted, "?SAVEASBUTTON", thread_);
  EXPECT_EQ(testsupport::readFile("qosimes.ini"), kFile);
  // No file dialog was opened either.
  EXPECT_TRUE(rt_.dialogs().empty());
}

TEST_F(TranslationEditorTest, MissingReferenceFileIsToldAndTheListWorksWithoutIt) {
  // The message names the missing file and shows no icon. After OK the list loads with an empty
  // English column, and saving stays available.
  open(kFile, "");
  ASSERT_TRUE(rt_.isMessagePending());
  EXPECT_EQ(rt_.messages().back().caption, "English.ini not found");
  EXPECT_EQ(rt_.messages().back().icon, "");
  rt_.answerMessage(Button::Ok);
  EXPECT_EQ(rt_.shownRows(thread_, list())[2][2], "");
  EXPECT_TRUE(isShown("?SAVEBUTTON"));
}

// The files the build writes beside the programs, as ./run.sh puts them into its data folder: the
// editor opens them without a message and shows each English text beside the same text to translate.
TEST_F(TranslationEditorTest, BuiltTranslationFilesOpenWithEveryTextBesideItsEnglish) {
  // TOLMERIN_BUILD_DIR comes from the build and points to the files it wrote.
  open(testsupport::readFile(TOLMERIN_BUILD_DIR "/qosimes.ini"),
       testsupport::readFile(TOLMERIN_BUILD_DIR "/English.ini"));
  EXPECT_TRUE(rt_.messages().empty());
  const auto rows = rt_.shownRows(thread_, list());
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[2], (std::vector<std::string>{"    3", "[ReportDesigner]", "", ""}));
  // Row 4 is the first key-and-text line of the built file.
  EXPECT_EQ(rows[3], (std::vector<std::string>{"    4", "DesignerMenuFiles", "&File", "&File"}));
  for (const auto& row : rows) {
    // A row counts as key and text when its key column is non-empty and starts with neither '['
    // nor ';'. Every such row must show the same English and translated text.
    const bool keyAndText = !row[1].empty() && row[1].front() != '[' && row[1].front() != ';';
    if (keyAndText) {
      EXPECT_EQ(row[2], row[3]) << row[1];
    }
  }
}

TEST_F(TranslationEditorTest, ReadOnlyFileLoadsButItsSaveFailsAndSaysWhy) {
  testsupport::writeFile("qosimes.ini", kFile);
  // makeReadOnly fails when the process can write any file, and then the test is skipped.
  if (!testsupport::makeReadOnly((dir_.path() / "qosimes.ini").string()))
    GTEST_SKIP() << "this process can write any file";
  open("", kEnglish);
  editRow(3, "Changed");
  rt_.post(Event::Accepted, "?SAVEBUTTON", thread_);
  ASSERT_TRUE(rt_.isMessagePending());
  EXPECT_EQ(rt_.messages().back().text,
            "Could not save the file:qosimes.ini.  Error returned: (5) - Access Denied");
  EXPECT_EQ(rt_.messages().back().caption, "Error saving file");
  rt_.answerMessage(Button::Ok);
  // The failed save leaves the file as it was, and the edit is still counted as unsaved.
  EXPECT_EQ(testsupport::readFile("qosimes.ini"), kFile);
  // Still changed: closing asks, and Yes with a save that fails keeps the window open.
  rt_.post(Event::CloseWindow, 0, thread_);
  ASSERT_TRUE(rt_.isMessagePending());
  EXPECT_EQ(rt_.messages().back().text, "Do you want to save your changes?");
  // Yes tries the save again; its failure message follows, and the window stays open.
  rt_.answerMessage(Button::Yes);
  ASSERT_TRUE(rt_.isMessagePending());  // the save's failure
  rt_.answerMessage(Button::Ok);
  EXPECT_FALSE(ended_);
  rt_.post(Event::CloseWindow, 0, thread_);
  // No closes without saving.
  rt_.answerMessage(Button::No);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(testsupport::readFile("qosimes.ini"), kFile);
  // The flag is cleared so the scratch folder can be removed after the test.
  testsupport::ScratchDir::setImmutable(dir_.path() / "qosimes.ini", false);
}

TEST_F(TranslationEditorTest, ClosingWithChangesAsksOnce) {
  struct Case {
    int answer;
    bool closes;
    bool saved;
  };
  for (const Case& c :
       {Case{Button::Yes, true, true}, Case{Button::No, true, false}, Case{Button::Cancel, false, false}}) {
    SCOPED_TRACE(c.answer);
    // Each round opens a new editor, and open rewrites qosimes.ini, so a save from the Yes round
    // does not carry over.
    ended_ = false;
    open();
    editRow(9, "240");
    rt_.post(Event::Accepted, "?CANCEL", thread_);
    ASSERT_TRUE(rt_.isMessagePending());
    EXPECT_EQ(rt_.messages().back().caption, "Save changes");
    EXPECT_EQ(rt_.messages().back().icon, ui::Icon::Question);
    rt_.answerMessage(c.answer);
    EXPECT_FALSE(rt_.isMessagePending());
    EXPECT_EQ(ended_, c.closes);
    // The file holds "WindowXposition=240" only when the answer saved it.
    EXPECT_EQ(testsupport::readFile("qosimes.ini").find("WindowXposition=240") != std::string::npos, c.saved);
    // After Cancel the editor is still running. Closing it with No ends it before the next round
    // starts.
    if (!ended_) {
      rt_.post(Event::CloseWindow, 0, thread_);
      rt_.answerMessage(Button::No);
      EXPECT_TRUE(ended_);
    }
  }
}

TEST_F(TranslationEditorTest, SearchFindsTheNextLineHoldingTheText) {
  open();
  // Ctrl+F shows the search field and enables Find Next.
  rt_.pressKey(thread_, list(), Key::Ctrl | 'F');
  ASSERT_TRUE(isShown("?LOC:SEARCHSTRING"));
  EXPECT_FALSE(window().property("?FINDNEXTBUTTON", Prop::Disable).number());
  window().setProperty("?LOC:SEARCHSTRING", Prop::Text, "save");
  rt_.pressKey(thread_, control("?LOC:SEARCHSTRING"), Key::Enter);
  EXPECT_EQ(rt_.shownHighlight(thread_, list()), 4);  // "Save = Speichern"
  window().setProperty("?LOC:SEARCHSTRING", Prop::Text, "en");
  rt_.post(Event::Accepted, "?FINDNEXTBUTTON", thread_);
  EXPECT_EQ(rt_.shownHighlight(thread_, list()), 3);  // "Berichtsentwurf": a new text starts at line 1
  rt_.pressKey(thread_, list(), Key::Ctrl | 'G');
  EXPECT_EQ(rt_.shownHighlight(thread_, list()), 6);  // "Open": the same text goes on after its last hit
  // Pressing Find again hides the field and disables Find Next.
  rt_.post(Event::Accepted, "?FINDBUTTON", thread_);
  EXPECT_FALSE(isShown("?LOC:SEARCHSTRING"));
  EXPECT_TRUE(window().property("?FINDNEXTBUTTON", Prop::Disable).number());
}

TEST_F(TranslationEditorTest, SaveAsWritesTheNewFileAndLaterSavesGoThere) {
  open();
  const std::string copy = (dir_.path() / "copy.ini").string();
  // Sets the path the next file dialog returns.
  rt_.answerFile(copy);
  rt_.post(Event::Accepted, "?SAVEASBUTTON", thread_);
  ASSERT_EQ(rt_.dialogs().size(), 1u);
  EXPECT_EQ(rt_.dialogs()[0].caption, "Save translation file to new file");
  EXPECT_EQ(rt_.dialogs()[0].detail, "Ini file|*.ini|All files|*.*");
  EXPECT_EQ(window().property("?LOC:INIFILE", Prop::Text).text(), copy);
  // The file dialog must leave the current folder as it was. The editor and this test name their
  // files without a folder.
  EXPECT_EQ(std::filesystem::current_path(), dir_.path());
  editRow(10, "Ende");
  rt_.pressKey(thread_, list(), kF10);
  EXPECT_NE(testsupport::readFile(copy).find("Quit=Ende"), std::string::npos);
  // Later saves go to the copy, and the first file keeps its original text.
  EXPECT_EQ(testsupport::readFile("qosimes.ini"), kFile);
}

TEST_F(TranslationEditorTest, LongFileScrollsAndEditsBelowTheFirstPage) {
  std::string file = "[ReportDesigner]\n";
  // Sixty keys plus the section line make 61 lines, more than the list shows at once.
  for (int i = 1; i <= 60; ++i)
    file += "Key" + std::to_string(i) + "=Text " + std::to_string(i) + "\n";
  open(file, "");
  rt_.answerMessage(Button::Ok);  // no English.ini
  // Items is the number of rows the list shows at once. Between 4 and 60 means the list has to
  // scroll.
  const long items = window().property(list(), Prop::Items).number();
  ASSERT_GT(items, 3);
  ASSERT_LT(items, 61);
  // Dragging the thumb away from a line being edited keeps the text and still moves the list.
  rt_.clickRow(thread_, list(), 2, Key::LeftDoubleClick);
  ASSERT_TRUE(isShown("?EDITENTRY"));
  window().setProperty("?EDITENTRY", Prop::Text, "First");
  // Dragging the thumb to 100 scrolls to the bottom, so the last shown row is Key60. The text
  // typed for row 2 is kept.
  rt_.dragThumb(thread_, list(), 100);
  EXPECT_FALSE(isShown("?EDITENTRY"));
  EXPECT_EQ(rt_.shownRows(thread_, list()).back()[1], "Key60");
  rt_.pressKey(thread_, list(), Key::End);
  EXPECT_EQ(rt_.shownRows(thread_, list()).back()[1], "Key60");
  // End highlights the last shown row, which is number items, and leaves the scroll position at
  // 100.
  EXPECT_EQ(rt_.shownHighlight(thread_, list()), items);
  EXPECT_EQ(window().property(list(), Prop::VScrollPos).number(), 100);
  editRow(int(items), "Last");
  rt_.pressKey(thread_, list(), Key::Home);
  EXPECT_EQ(rt_.shownRows(thread_, list())[0][1], "[ReportDesigner]");
  // The Save button writes both the edit ended by the drag and the last one.
  rt_.post(Event::Accepted, "?SAVEBUTTON", thread_);
  EXPECT_NE(testsupport::readFile("qosimes.ini").find("Key60=Last\n"), std::string::npos);
  EXPECT_NE(testsupport::readFile("qosimes.ini").find("Key1=First\n"), std::string::npos);
}

TEST_F(TranslationEditorTest, PrintsThroughThePreviewToPageImagesAndAPdf) {
  open();
  // Ctrl+P opens the preview; kFile fits on one page.
  rt_.pressKey(thread_, list(), Key::Ctrl | 'P');
  ASSERT_EQ(previewtest::topCaption(rt_, thread_), "Report Preview");
  EXPECT_EQ(rt_.window(thread_)->property(0, Prop::StatusText, 2).text(), "Page 1 of 1");
  rt_.post(Event::Accepted, "?PRINT", thread_);
  const std::string pdf = (dir_.path() / "print.pdf").string();
  // Only the PDF path given here matters to the checks below.
  rt_.answerPrint(ui::PrintChoice{"", pdf, 1, 0, 0});
  // Waits until the Printing window is gone and the editor is on top again.
  ASSERT_TRUE(previewtest::waitFor(rt_, [&] { return previewtest::topCaption(rt_, thread_) != "Printing"; }));
  EXPECT_EQ(previewtest::topCaption(rt_, thread_), "Edit Report Designer Translation file");
  const std::vector<std::string> pages = previewtest::pdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 1u);
  // The file name heads the page.
  EXPECT_EQ(previewtest::firstLine(pages[0]), "qosimes.ini");
  // Lines print as a save writes them: "Save= Speichern" has lost its blank before '='.
  for (const char* printed : {"; Designer texts", "Title=Berichtsentwurf", "Save= Speichern",
                              "free text line", "Quit=Beenden", "Page 1"})
    EXPECT_NE(pages[0].find(printed), std::string::npos) << printed;
}

}  // namespace
