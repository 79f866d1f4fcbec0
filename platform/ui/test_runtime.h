// Test mode of the window runtime: answers message boxes, pop-up menus and the file, font,
// colour and print dialogs from a script and records what was asked, turns halt() into a Halted
// exception, drives windows with posted events, keys and mouse, and writes screenshots.
// Layer: platform/ui, in the test-only library platform_ui_test (tests of frame/, designer/, setup/
// link it too); the program never does.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/property.h"
#include "platform/ui/threads.h"

namespace ui {
class Window;
}

namespace ui::test {

// A message box as the program asked for it.
struct AskedMessage {
  int thread = 0;
  std::string text;  // as passed, "|" not yet turned into line breaks
  std::string caption;
  std::string icon;  // the four-byte icon, or empty
  int buttons = 0;
  int defaultButton = 0;
  int answer = 0;  // the button the script gave; 0 while the box still waits
};

struct AskedPopup {
  int thread = 0;
  std::string items;
  int answer = 0;
};

struct AskedDialog {
  int thread = 0;
  std::string kind;  // "file", "font", "colour", "print"
  std::string caption;
  std::string detail;  // the file filter; the page count for printing; empty for fonts and colours
};

// One per test: sets up an offscreen QApplication when none exists, enters test mode, and on
// destruction ends every logical thread it started and leaves test mode. Not nestable. Threads
// are numbered 2, 3, ... in the order a test starts them.
class TestRuntime {
 public:
  TestRuntime();
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;
  ~TestRuntime();

  // start() and run until every logical thread waits; answers the new thread's number.
  // A Halted (or any exception) escaping a logical thread is rethrown here and by the other
  // driving calls below.
  int start(std::function<void()> procedure);
  void runUntilIdle();

  // Posts to the thread's top window (thread 0: the newest thread with a window), then runs
  // until idle. A use label names a control of that window.
  void post(int event, int control = 0, int thread = 0);
  void post(int event, std::string_view use, int thread = 0);

  // Runs code on the main stack with thread's per-thread values current (to prepare or read
  // them); throws when the thread has ended.
  void withThreadValues(int thread, const std::function<void()>& code);

  // The top (newest open) window of a thread; nullptr when it has none. thread 0: the newest
  // thread with a window.
  Window* window(int thread = 0) const;

  // Scripted answers, taken in order. A message box with no scripted answer waits (its thread
  // blocked, others running) until answerMessage() is called; the same for the other dialogs.
  void answerMessage(int button);
  void answerPopup(int item);
  void answerFile(std::optional<std::string> path);  // nullopt: cancelled
  void answerFont(std::optional<FontChoice> font);
  void answerColor(std::optional<long> color);
  void answerPrint(std::optional<PrintChoice> choice);  // nullopt: cancelled

  // From now on message boxes, pop-up menus and dialogs are real Qt windows (offscreen) that
  // the test finds among the top-level widgets and works; halt() still throws.
  void showRealDialogs();

  const std::vector<AskedMessage>& messages() const;
  const std::vector<AskedPopup>& popups() const;
  const std::vector<AskedDialog>& dialogs() const;
  // True while some logical thread waits in a message box / pop-up menu / dialog.
  bool isMessagePending() const;
  bool isPopupPending() const;
  bool isDialogPending() const;

  // Input through Qt, as a user would give it, then run until idle. keyCode is the runtime's
  // (Key::Tab | Key::Shift); x, y in the window's unit relative to the control (or, for
  // control 0, to the client area).
  // Positions keep fractions of a pixel, so a thousandth of an inch is exact.
  void pressKey(int thread, int control, int keyCode);
  // A key from the keyboard, as Qt takes it: the widget with the focus may claim it, else the
  // shortcuts and access keys of the active window answer it (Key::Alt | 'F': the menu or control
  // whose text marks "&F"), else the widget with the focus (an open menu: the menu) gets it.
  void pressKeyboardKey(int keyCode);
  void click(int thread, int control, int x = 1, int y = 1, int keyCode = Key::LeftButton);
  // A click at a point of the client area (x, y in the window's unit), given as the window system
  // gives it: to what is shown there, the topmost control's widget or the item view, else the
  // client area. (click() gives it to the control named, whatever lies over it.)
  void clickAt(int thread, int x, int y, int keyCode = Key::LeftButton);
  // A button held down: moves go to the control it went down on (a drag of a sizing handle),
  // wherever the point lies; x, y are relative to the control named in each call.
  void mouseDown(int thread, int control, int x, int y, int keyCode = Key::LeftButton);
  void moveMouse(int thread, int control, int x, int y);
  void mouseUp(int thread, int control, int x, int y);
  // Lists: a click on a row (1-based; 0 the space below the rows) with the button of keyCode
  // (Key::LeftButton, RightButton, LeftDoubleClick); the scroll bar's thumb dragged to position (0..100) and
  // let go; a click on the bar that gives event (ScrollUp, ScrollDown on its arrows, PageUp, PageDown beside
  // the thumb, ScrollTop, ScrollBottom at its ends). Control 0: the vertical scroll bar of a
  // scrolled client area (a canvas), its arrow (ScrollUp, ScrollDown) clicked with the mouse.
  void clickRow(int thread, int control, int row, int keyCode = Key::LeftButton);
  void dragThumb(int thread, int control, int position);
  void clickScrollBar(int thread, int control, int event);
  // A menu opened from the menu bar with one of its items highlighted, as the user's mouse runs
  // down it; the open menus closed again without a choice, the keyboard back where it was.
  void highlightMenuItem(int thread, int item);
  void closeMenus();
  // A sheet's tab, or a drop list's item, chosen by the user (1-based).
  void chooseTab(int thread, int control, int tab);
  void chooseItem(int thread, int control, int item);
  // Types Latin-1 text into a control, a key press per character.
  void typeText(int thread, int control, std::string_view latin1);
  // The window's client area made width by height (its unit) by the user dragging its border.
  void resizeWindow(int thread, int width, int height);
  // The window system takes the activation from the program's window that holds the thread's top
  // window (its frame, for an MDI child) and gives it back, as when a person turns to another
  // program and back, or when the activation comes back only after a dialog has gone.
  void switchAwayAndBack(int thread);
  // The mouse wheel turned over a control (0: the client area) at x, y (its unit, relative to the
  // control): steps notches, positive away from the user (up), negative towards them (down).
  void turnWheel(int thread, int control, int x, int y, int steps);

  // Down on a control, moves and up over another window's control (or its client area for
  // control 0).
  void drag(int fromThread, int fromControl, int toThread, int toControl, int toX = 1, int toY = 1);

  // The text the thread's top window shows a person, as UTF-8: for control 0 its caption, or with
  // a zone the status bar's zone; for a control what its widget or menu item shows.
  std::string shownText(int thread, int control, int zone = 0) const;
  // Where a control's text does not show whole in its control as declared and drawn in its real
  // font: empty when it does, else what it needs and has ("needs 412 by 13 pixels, has 390 by
  // 16"). A prompt wraps its words when it is high enough; a button's text lies beside its icon, a
  // check box's or radio's beside its indicator. Controls without a text of their own answer empty.
  std::string textOverflow(int thread, int control) const;
  // Every control of the thread's top window, its toolbar's too, whose text does not show whole
  // (textOverflow), as it is now (texts the procedure has written included), shown or hidden: one
  // line each, "?USE \"text\": needs ...". Empty when every text fits.
  std::vector<std::string> textOverflows(int thread) const;
  // The height in pixels of the font a control's widget draws its text in.
  int shownFontPixels(int thread, int control) const;
  // Whether a person can use a control now: its widget is enabled; for a menu or menu item, it and
  // every menu it lies in are enabled on the menu bar.
  bool shownEnabled(int thread, int control) const;
  // The menu of the thread's top window that is open now (in an open menu, the innermost open), 0
  // none.
  int shownMenu(int thread) const;
  // What a list or drop list shows a person, as UTF-8: each row's cells (a drop list's items), and
  // the row it highlights (1-based, 0 none).
  std::vector<std::vector<std::string>> shownRows(int thread, int control) const;
  int shownHighlight(int thread, int control) const;
  // The control of the thread's top window that has the keyboard focus: 0 its client area, -1
  // none of that window's.
  int focusedControl(int thread) const;
  // The text an entry shows selected, as UTF-8: what typing replaces; empty when none is.
  std::string shownSelection(int thread, int control) const;

  // Writes a PNG of the thread's top window; false when it has none or the file fails.
  bool screenshot(int thread, const std::string& path) const;
  // Where a control (0: the client area) of the thread's top window lies in that screenshot, in
  // its pixels; all 0 when the control has nothing shown.
  struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  PixelRect shownRect(int thread, int control) const;
  // Where the thread's top window lies, frame and caption included: a child of the application
  // frame in the frame's client area, any other window on the screen.
  PixelRect shownPlace(int thread) const;
};

}  // namespace ui::test
