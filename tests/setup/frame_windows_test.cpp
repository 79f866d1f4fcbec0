// The setup program's frame with this layer's windows offered: the About window as the splash and
// from the Help menu, and the translation editor from the File menu, each on a thread of its own;
// the help page each window of the menus shows.
#include "setup/frame_windows.h"

#include <string>

#include "frame/help_pages.h"
#include "platform/ui/events.h"
#include "platform/ui/help_window.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "tests/frame/setup_frame_fixture.h"
#include "tests/support/scratch_files.h"

namespace {

using ui::Prop;

class FrameWindowsTest : public SetupFrameFixture {
 protected:
  // The running threads after the frame's whose window is the About window.
  int aboutWindows() {
    int count = 0;
    for (int thread = frameThread_ + 1; thread <= lastThread(); ++thread)
      count += showsControlText(thread, "?STRING3", "Report Setup program");
    return count;
  }
  // The running thread after the frame's whose window has the caption; 0 when there is none.
  int threadCaptioned(const std::string& caption) {
    for (int thread = frameThread_ + 1; thread <= lastThread(); ++thread)
      if (ui::isThreadRunning(thread) && rt_.window(thread) &&
          rt_.window(thread)->property(0, Prop::Text).text() == caption)
        return thread;
    return 0;
  }

 private:
  // Threads are numbered in the order they start; the frame starts only a few here.
  int lastThread() const { return frameThread_ + 8; }
  bool showsControlText(int thread, const char* use, const std::string& text) {
    if (!ui::isThreadRunning(thread) || !rt_.window(thread)) return false;
    ui::Window& window = *rt_.window(thread);
    return window.control(use) != 0 && window.property(use, Prop::Text).text() == text;
  }
};

TEST_F(FrameWindowsTest, AboutAndTheTranslationEditorOpenFromTheFrame) {
  testsupport::writeFile("qosimes.ini", "[ReportDesigner]\nTitle=Berichtsentwurf\n");
  testsupport::writeFile("English.ini", "[ReportDesigner]\nTitle=Report design\n");
  setup::OfferFrameWindows();
  startFrame({"1=main.db", "2=layout.db"});
  EXPECT_EQ(aboutWindows(), 1) << "the splash";
  for (const char* use : {"?FILEEDITTRANSLATIONFILE", "?HELPABOUTOLMERIN"})
    EXPECT_FALSE(isDisabled(use)) << use;

  choose("?HELPABOUTOLMERIN");
  EXPECT_EQ(aboutWindows(), 2);

  choose("?FILEEDITTRANSLATIONFILE");
  const int editor = threadCaptioned("Edit Report Designer Translation file");
  ASSERT_NE(editor, 0);
  EXPECT_NE(editor, frameThread_);
  EXPECT_EQ(rt_.shownRows(editor, rt_.window(editor)->control("?LIST1")).size(), 2u);
  EXPECT_TRUE(rt_.messages().empty());

  choose("?EXIT");
  EXPECT_TRUE(frameEnded_);
  rt_.runUntilIdle();
  EXPECT_FALSE(ui::isThreadRunning(editor)) << "the frame's closing closes the editor";
}

// F1 in the frame, and in every window its menus open the Help button or F1 (where the window has no
// button), show that window's own page of the program's help.
TEST_F(FrameWindowsTest, EveryWindowOfTheMenusShowsItsOwnHelpPage) {
  testsupport::writeFile("qosimes.ini", "[ReportDesigner]\nTitle=Berichtsentwurf\n");
  testsupport::writeFile("English.ini", "[ReportDesigner]\nTitle=Report design\n");
  frame::SetHelpFile("TOLMERIN.HLP");
  setup::OfferFrameWindows();
  startFrame({"1=main.db", "2=layout.db"});
  rt_.pressKey(frameThread_, 0, ui::Key::F1);
  EXPECT_EQ(ui::shownHelpPage(), ":/tolmerin/help/windows/setup_frame.html");
  ui::closeHelp();

  const struct {
    const char* item;
    const char* caption;
    const char* helpButton;  // nullptr: F1
    const char* page;
  } cases[] = {
      {"?REPORTDESIGNERREPORTTYPES", "Report types", "?HELP", "report_types.html"},
      {"?REPORTDESIGNERALLFIELDS", "Fields", "?HELP", "fields.html"},
      {"?REPORTDESIGNERFIELDSONAREPORTTYPE", "Fields on one report type", "?HELP",
       "fields_on_report_type.html"},
      {"?REPORTDESIGNERPAPERFORMATS", "Paper formats", "?HELP", "paper_formats.html"},
      {"?FILESIMPORTFROMAPPLICATION", "Import Report Designer files", nullptr, "import_report_files.html"},
      {"?FILEEDITTRANSLATIONFILE", "Edit Report Designer Translation file", nullptr,
       "translation_editor.html"},
      {"?REPORTDESIGNERDESIGNER", "Report Designer", "?HELPBUTTON", "report_designer.html"},
  };
  for (const auto& c : cases) {
    choose(c.item);
    const int thread = threadCaptioned(c.caption);
    ASSERT_NE(thread, 0) << c.item;
    ui::Window& window = *rt_.window(thread);
    if (c.helpButton)
      rt_.click(thread, window.control(c.helpButton), 4, 4);
    else
      rt_.pressKey(thread, 0, ui::Key::F1);
    EXPECT_EQ(ui::shownHelpPage(), std::string(":/tolmerin/help/windows/") + c.page) << c.item;
    ui::closeHelp();
    rt_.post(ui::Event::CloseWindow, 0, thread);
  }
  EXPECT_TRUE(rt_.messages().empty());
  frame::SetHelpFile("");
}

}  // namespace
