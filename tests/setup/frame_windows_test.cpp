// The setup program's frame with this layer's windows offered: the About window as the splash and
// from the Help menu, and the translation editor from the File menu, each on a thread of its own;
// the help page each window of the menus shows.
#include "setup/frame_windows.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/help_pages.h"
#include "platform/ui/events.h"
#include "platform/ui/help_window.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "resources/fields_on_type_window.h"
#include "resources/fields_window.h"
#include "resources/import_window.h"
#include "resources/paper_formats_window.h"
#include "resources/report_types_window.h"
#include "resources/translation_editor_window.h"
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

// Each window the frame's menus start inside the frame, as a person sees it: the whole declared
// window (its client area at the declared size) inside the frame's client area.
TEST_F(FrameWindowsTest, EveryChildWindowOpensAtItsDeclaredSizeInsideTheFrame) {
  struct Child {
    const char* menu;
    const ui::WindowSpec& spec;
  };
  const Child children[] = {
      {"?REPORTDESIGNERPAPERFORMATS", resources::paperFormatsWindow()},
      {"?REPORTDESIGNERREPORTTYPES", resources::reportTypesWindow()},
      {"?REPORTDESIGNERALLFIELDS", resources::fieldsWindow()},
      {"?REPORTDESIGNERFIELDSONAREPORTTYPE", resources::fieldsOnTypeWindow()},
      {"?FILESIMPORTFROMAPPLICATION", resources::importWindow()},
      {"?FILEEDITTRANSLATIONFILE", resources::translationEditorWindow()},
  };
  testsupport::writeFile("qosimes.ini", "[ReportDesigner]\nTitle=Berichtsentwurf\n");
  testsupport::writeFile("English.ini", "[ReportDesigner]\nTitle=Report design\n");
  setup::OfferFrameWindows();
  startFrame({"1=main.db", "2=layout.db"});
  const ui::test::TestRuntime::PixelRect area = rt_.shownRect(frameThread_, 0);
  for (const Child& child : children) {
    choose(child.menu);
    const int thread = threadCaptioned(child.spec.caption);
    ASSERT_NE(thread, 0) << child.menu;
    // "MS Sans Serif" 8 dialog units: 1.5 by 1.625 pixels.
    const ui::test::TestRuntime::PixelRect client = rt_.shownRect(thread, 0);
    EXPECT_EQ(client.width, std::lround(child.spec.width * 1.5)) << child.menu;
    EXPECT_EQ(client.height, std::lround(child.spec.height * 1.625)) << child.menu;
    const ui::test::TestRuntime::PixelRect place = rt_.shownPlace(thread);
    EXPECT_GE(place.x, 0) << child.menu;
    EXPECT_GE(place.y, 0) << child.menu;
    EXPECT_LE(place.x + place.width, area.width) << child.menu;
    EXPECT_LE(place.y + place.height, area.height) << child.menu;
    rt_.post(ui::Event::CloseWindow, 0, thread);
    EXPECT_FALSE(rt_.isMessagePending()) << child.menu;
  }
}

// The browses and the translation editor sized by the user in the frame, by its corner and
// maximized: the list takes the room gained, every button keeps its size and its distance from
// the right edge, and from the top or the bottom edge, whichever it lies near.
TEST_F(FrameWindowsTest, ResizableChildrenStretchTheirListAndKeepTheirButtonsSize) {
  struct Child {
    const char* menu;
    const ui::WindowSpec& spec;
    const char* list;
    std::vector<const char*> atTop;
    std::vector<const char*> atBottom;
  };
  const Child children[] = {
      {"?REPORTDESIGNERPAPERFORMATS",
       resources::paperFormatsWindow(),
       "?BROWSE:1",
       {"?INSERT:2", "?DELETE:2"},
       {"?CLOSE", "?HELP"}},
      {"?REPORTDESIGNERREPORTTYPES",
       resources::reportTypesWindow(),
       "?BROWSE:1",
       {"?INSERT:3", "?DELETE:3"},
       {"?CLOSE", "?HELP"}},
      {"?REPORTDESIGNERALLFIELDS",
       resources::fieldsWindow(),
       "?BROWSE:1",
       {"?INSERT:3", "?DELETE:3"},
       {"?CLOSE", "?HELP"}},
      {"?FILEEDITTRANSLATIONFILE",
       resources::translationEditorWindow(),
       "?LIST1",
       {},
       {"?SAVEASBUTTON", "?CANCEL"}},
  };
  testsupport::writeFile("qosimes.ini", "[ReportDesigner]\nTitle=Berichtsentwurf\n");
  testsupport::writeFile("English.ini", "[ReportDesigner]\nTitle=Report design\n");
  setup::OfferFrameWindows();
  startFrame({"1=main.db", "2=layout.db"});
  using PixelRect = ui::test::TestRuntime::PixelRect;
  for (const Child& child : children) {
    choose(child.menu);
    const int thread = threadCaptioned(child.spec.caption);
    ASSERT_NE(thread, 0) << child.menu;
    ui::Window& window = *rt_.window(thread);
    auto shown = [&](const char* use) { return rt_.shownRect(thread, window.control(use)); };
    const PixelRect client = rt_.shownRect(thread, 0);
    const PixelRect list = shown(child.list);
    std::map<std::string, PixelRect> buttons;
    for (const auto* edge : {&child.atTop, &child.atBottom})
      for (const char* use : *edge)
        buttons[use] = shown(use);
    const std::function<void()> sizings[] = {
        [&] { rt_.resizeWindow(thread, child.spec.width + 40, child.spec.height + 30); },
        [&] {
          for (QWidget* widget : QApplication::allWidgets())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(widget);
                sub && sub->windowTitle() == QString::fromStdString(child.spec.caption))
              sub->showMaximized();  // the maximize button of its caption
          rt_.runUntilIdle();
        },
    };
    for (const auto& sizing : sizings) {
      sizing();
      const PixelRect grown = rt_.shownRect(thread, 0);
      const int wider = grown.width - client.width, taller = grown.height - client.height;
      SCOPED_TRACE(std::string(child.menu) + " " + std::to_string(wider) + " by " + std::to_string(taller) +
                   " pixels more");
      ASSERT_GE(wider, 60);
      const PixelRect stretched = shown(child.list);
      EXPECT_NEAR(stretched.x - grown.x, list.x - client.x, 1) << "the list's left";
      EXPECT_NEAR(stretched.y - grown.y, list.y - client.y, 1) << "the list's top";
      EXPECT_NEAR(stretched.width, list.width + wider, 2) << "the list's width";
      EXPECT_NEAR(stretched.height, list.height + taller, 2) << "the list's height";
      for (const auto& [use, before] : buttons) {
        const PixelRect now = shown(use.c_str());
        EXPECT_EQ(now.width, before.width) << use;
        EXPECT_EQ(now.height, before.height) << use;
        EXPECT_NEAR(grown.x + grown.width - now.x, client.x + client.width - before.x, 2)
            << use << ": from the right edge";
        const bool atTop = std::find(child.atTop.begin(), child.atTop.end(), use) != child.atTop.end();
        if (atTop)
          EXPECT_NEAR(now.y - grown.y, before.y - client.y, 1) << use << ": from the top";
        else
          EXPECT_NEAR(grown.y + grown.height - now.y, client.y + client.height - before.y, 2)
              << use << ": from the bottom";
      }
    }
    rt_.post(ui::Event::CloseWindow, 0, thread);
    EXPECT_FALSE(rt_.isMessagePending()) << child.menu;
  }
}

// A dialog on the frame's thread (the database choice, cancelled) leaves the menus as the program
// set them: without databases the designer's menu stays disabled.
TEST_F(FrameWindowsTest, MenusStayAsTheProgramSetThemAfterADialogOnTheFramesThread) {
  setup::OfferFrameWindows();
  startFrame();
  const char* const disabled[] = {"?REPORTDESIGNER", "?REPORTDESIGNERDESIGNER", "?FILEREBUILDKEYS",
                                  "?FILESIMPORTFROMAPPLICATION"};
  for (const char* use : disabled)
    EXPECT_FALSE(rt_.shownEnabled(frameThread_, frameWindow().control(use))) << use;
  choose("?FILESOPEN");
  ASSERT_NE(rt_.window(frameThread_)->property(0, Prop::Text).text(), "TOLMERIN program");
  rt_.post(ui::Event::Accepted, "?CANCEL", frameThread_);
  ASSERT_EQ(caption(), "TOLMERIN program");
  for (const char* use : disabled)
    EXPECT_FALSE(rt_.shownEnabled(frameThread_, frameWindow().control(use))) << use;
  EXPECT_TRUE(rt_.shownEnabled(frameThread_, frameWindow().control("?FILESOPEN")));
}

// The designer inside the frame has menus of the same letters as the frame's: while it is the active
// child its own answer their access keys, and the frame's the letters it has not.
TEST_F(FrameWindowsTest, TheDesignersMenusAnswerTheirAccessKeysInsideTheFrame) {
  setup::OfferFrameWindows();
  startFrame({"1=main.db", "2=layout.db"});
  choose("?REPORTDESIGNERDESIGNER");
  const int designer = threadCaptioned("Report Designer");
  ASSERT_NE(designer, 0);
  ui::Window& window = *rt_.window(designer);
  struct Case {
    char letter;
    const char* designerMenu;  // the menu open afterwards, in the designer and in the frame
    const char* frameMenu;
  };
  const Case cases[] = {
      {'F', "?FILES", ""},
      {'H', "?HELP", ""},
      {'R', "", ""},  // the designer's Report menu, disabled with no design open, takes the key
      {'W', "", "?WINDOWMENU"},
      {'E', "", "?EDITMENU"},
  };
  auto shownMenu = [&](int thread) {
    return rt_.window(thread)->property(rt_.shownMenu(thread), Prop::Use).text();
  };
  for (const Case& c : cases) {
    // The keyboard in the designer, as the tool window gives it back after each of its actions.
    window.setProperty(0, Prop::Active, 1);
    rt_.runUntilIdle();
    rt_.pressKeyboardKey(ui::Key::Alt | c.letter);
    EXPECT_EQ(shownMenu(designer), c.designerMenu) << c.letter;
    EXPECT_EQ(shownMenu(frameThread_), c.frameMenu) << c.letter;
    rt_.closeMenus();
  }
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
