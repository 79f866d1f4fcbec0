// Windows inside the application frame as a person sees them: each child's sub-window at the size
// its structure declares and inside the frame's client area, its sizing and maximising reported
// as a top-level window's are, and the frame's menus enabled exactly as the program wrote them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "internal/window_host.h"
#include "internal/window_widgets.h"
#include "platform/ui/message.h"
#include "platform/ui/resize_support.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "tests/platform/ui/click_in_the_middle.h"

namespace {

using ui::Event;
using ui::Prop;
using ui::test::TestRuntime;

ui::WindowSpec frameSpec() {
  ui::WindowSpec spec;
  spec.caption = "Frame";
  spec.kind = ui::WindowKind::Frame;
  spec.width = 460;
  spec.height = 280;
  return spec;
}

ui::WindowSpec childSpec(int x, int y, int width, int height) {
  ui::WindowSpec spec;
  spec.caption = "Child";
  spec.mdiChild = true;
  spec.x = x;
  spec.y = y;
  spec.width = width;
  spec.height = height;
  spec.resizable = true;
  spec.controls = {{"?LIST", 1, ui::ControlKind::List, 4, 4, 100, 60},
                   {"?CLOSE", 2, ui::ControlKind::Button, 110, 4, 40, 14, "&Close"}};
  return spec;
}

// Takes events until the window closes; a resizable window's controls follow its size.
void runChild(const ui::WindowSpec& spec, std::vector<int>* events) {
  ui::Window window(spec);
  window.open();
  std::optional<ui::ResizeSupport> resize;
  if (spec.resizable) resize.emplace(window);
  while (window.accept()) {
    if (events) events->push_back(window.event());
    if (window.event() == Event::Sized && resize) resize->resized();
  }
}

void runFrame(const ui::WindowSpec& spec) {
  ui::Window window(spec);
  window.open();
  while (window.accept()) {
  }
}

// Takes events until the window closes; Event::User opens a dialog on the window's thread.
void runOpeningADialog(const ui::WindowSpec& spec) {
  ui::Window window(spec);
  window.open();
  while (window.accept())
    if (window.event() == Event::User) {
      ui::WindowSpec dialog = childSpec(0, 0, 100, 50);
      dialog.kind = ui::WindowKind::Dialog;
      dialog.mdiChild = false;
      runChild(dialog, nullptr);
    }
}

QMdiSubWindow* subWindowOf(TestRuntime& rt, int thread) {
  return qobject_cast<QMdiSubWindow*>(rt.window(thread)->host()->widget()->outer());
}

// The frame's client area, where its children lie.
QRect clientArea(TestRuntime& rt, int frame) {
  auto* area = qobject_cast<QMdiArea*>(rt.window(frame)->host()->client());
  return area->viewport()->rect();
}

// Dialog units of "MS Sans Serif" 8 in pixels: 1.5 across, 1.625 down.
QSize pixelsOf(int width, int height) {
  return {int(std::lround(width * 1.5)), int(std::lround(height * 1.625))};
}

TEST(MdiChildren, OpenAtTheirDeclaredSizeInsideTheClientArea) {
  struct Case {
    const char* why;
    int x, y, width, height;
  };
  const Case cases[] = {
      {"centred", -1, -1, 236, 170},
      {"at its declared place", 20, 10, 200, 100},
      {"declared beyond the right and lower edges: moved back in", 400, 250, 120, 60},
  };
  for (const Case& c : cases) {
    TestRuntime rt;
    int frame = rt.start([] { runFrame(frameSpec()); });
    ui::WindowSpec spec = childSpec(c.x, c.y, c.width, c.height);
    spec.resizable = false;  // nothing keeps it from being smaller than declared
    int child = rt.start([&] { runChild(spec, nullptr); });
    QMdiSubWindow* sub = subWindowOf(rt, child);
    ASSERT_NE(sub, nullptr) << c.why;
    EXPECT_EQ(rt.window(child)->host()->client()->size(), pixelsOf(c.width, c.height)) << c.why;
    EXPECT_EQ(rt.window(child)->property(0, Prop::Width), c.width) << c.why;
    EXPECT_TRUE(clientArea(rt, frame).contains(sub->geometry()))
        << c.why << ": " << sub->geometry().x() << "," << sub->geometry().y();
    EXPECT_TRUE(rt.window(child)->host()->controlWidget(2)->isVisible()) << c.why;
  }
}

TEST(MdiChildren, ADeclaredPlaceInsideTheAreaIsKept) {
  TestRuntime rt;
  rt.start([] { runFrame(frameSpec()); });
  int child = rt.start([] { runChild(childSpec(20, 10, 200, 100), nullptr); });
  EXPECT_EQ(subWindowOf(rt, child)->pos(), QPoint(30, 16));
  EXPECT_EQ(rt.window(child)->property(0, Prop::Xpos), 20);
  EXPECT_EQ(rt.window(child)->property(0, Prop::Ypos), 10);
}

TEST(MdiChildren, SizeAndPlaceWrittenByTheProgramSizeTheSubWindowAndStayInside) {
  TestRuntime rt;
  int frame = rt.start([] { runFrame(frameSpec()); });
  int child = rt.start([] { runChild(childSpec(0, 0, 200, 100), nullptr); });
  ui::Window& window = *rt.window(child);
  window.setProperty(0, Prop::Width, 260);
  window.setProperty(0, Prop::Height, 140);
  rt.runUntilIdle();
  EXPECT_EQ(window.host()->client()->size(), pixelsOf(260, 140));
  window.setProperty(0, Prop::Xpos, 5000);
  window.setProperty(0, Prop::Ypos, 5000);
  EXPECT_TRUE(clientArea(rt, frame).contains(subWindowOf(rt, child)->geometry()));
}

TEST(MdiChildren, SizingAndMaximisingByTheUserReachTheProcedure) {
  TestRuntime rt;
  rt.start([] { runFrame(frameSpec()); });
  std::vector<int> events;
  int child = rt.start([&] { runChild(childSpec(0, 0, 200, 100), &events); });
  ui::Window& window = *rt.window(child);
  QMdiSubWindow* sub = subWindowOf(rt, child);
  const QRect listBefore = window.host()->controlWidget(1)->geometry();

  events.clear();
  sub->resize(sub->size() + QSize(150, 80));  // the user drags the sub-window's corner
  rt.runUntilIdle();
  EXPECT_EQ(events, std::vector<int>{Event::Sized});
  EXPECT_EQ(window.property(0, Prop::Width), 300);
  EXPECT_GT(window.host()->controlWidget(1)->width(), listBefore.width()) << "the list follows the size";
  EXPECT_GT(window.host()->controlWidget(1)->height(), listBefore.height());

  events.clear();
  sub->showMaximized();  // the maximise button of its caption
  rt.runUntilIdle();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), Event::Maximize);
  EXPECT_EQ(events.back(), Event::Sized);
  EXPECT_EQ(window.property(0, Prop::Maximize), 1);

  events.clear();
  sub->showNormal();  // restored
  rt.runUntilIdle();
  EXPECT_EQ(events, std::vector<int>{Event::Sized});
  EXPECT_EQ(window.property(0, Prop::Maximize), 0);
}

// A resizable child opened while the frame's children are maximized opens maximized, as the
// frame shows every child then: its list takes the room at once, and restored it has its declared
// size, which stays its least size.
TEST(MdiChildren, AResizableChildOpenedAmongMaximizedOnesFillsTheArea) {
  TestRuntime rt;
  const int frame = rt.start([] { runFrame(frameSpec()); });
  const int first = rt.start([] { runChild(childSpec(0, 0, 200, 100), nullptr); });
  subWindowOf(rt, first)->showMaximized();
  rt.runUntilIdle();
  const int second = rt.start([] { runChild(childSpec(20, 20, 200, 100), nullptr); });
  QMdiSubWindow* sub = subWindowOf(rt, second);
  ui::Window& window = *rt.window(second);
  ASSERT_TRUE(sub->isMaximized());
  // The window gained the area less its declared size: the list gains it all, the button moves by
  // it across and keeps its size.
  const QSize declared = pixelsOf(200, 100);
  const QSize client = window.host()->client()->size();
  ASSERT_GT(client.width(), clientArea(rt, frame).width() - 20);
  const QSize gained = client - declared;
  QWidget* list = window.host()->controlWidget(1);
  QWidget* close = window.host()->controlWidget(2);
  EXPECT_NEAR(list->width(), pixelsOf(100, 60).width() + gained.width(), 2) << "the list takes the width";
  EXPECT_NEAR(list->height(), pixelsOf(100, 60).height() + gained.height(), 2) << "and the height";
  EXPECT_EQ(close->size(), pixelsOf(40, 14)) << "the button keeps its size";
  EXPECT_NEAR(close->x(), pixelsOf(110, 0).width() + gained.width(), 2) << "and moves with the right edge";

  sub->showNormal();
  rt.runUntilIdle();
  EXPECT_EQ(window.host()->client()->size(), pixelsOf(200, 100));
  EXPECT_EQ(list->size(), pixelsOf(100, 60));
  EXPECT_EQ(window.property(0, Prop::MinWidth), 200);
  EXPECT_EQ(window.property(0, Prop::MinHeight), 100);
}

// A child whose menu item starts another window on a thread of its own (the designer's paper
// formats) and then selects its client area, as the designer gives its canvas the keyboard after
// every command: the new window is the frame's active child, in front and with the keyboard,
// whether the children are maximized or not. The first child's client area has the keyboard again
// when the user goes back to it.
TEST(MdiChildren, AWindowStartedFromAChildsMenuOpensInFrontWithTheKeyboard) {
  for (const bool maximized : {true, false}) {
    SCOPED_TRACE(maximized ? "maximized" : "restored");
    TestRuntime rt;
    const int frame = rt.start([] { runFrame(frameSpec()); });
    int started = 0;
    const int designer = rt.start([maximized, &started] {
      ui::WindowSpec spec = childSpec(20, 20, 200, 100);
      spec.caption = "Designer";
      spec.controls.clear();
      spec.menus = {{"?REPORT", 10, "&Report", {{"?PAPERFORMATS", 11, "Paper formats"}}}};
      ui::Window window(spec);
      window.open();
      if (maximized) window.setProperty(0, Prop::Maximize, 1);
      window.select(0);
      while (window.accept()) {
        if (window.event() != Event::Accepted) continue;
        started = ui::start([] { runChild(childSpec(0, 0, 200, 100), nullptr); });
        window.select(0);
      }
    });
    auto* area = qobject_cast<QMdiArea*>(rt.window(frame)->host()->client());
    QMdiSubWindow* designerSub = subWindowOf(rt, designer);
    ASSERT_EQ(area->activeSubWindow(), designerSub);
    ASSERT_EQ(rt.focusedControl(designer), 0);

    rt.window(designer)->host()->state(11)->action->trigger();  // the user chooses the item
    rt.runUntilIdle();
    ASSERT_NE(started, 0);
    QMdiSubWindow* browse = subWindowOf(rt, started);
    EXPECT_EQ(area->activeSubWindow(), browse) << "the new window is the active child";
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).constLast(), browse) << "in front";
    EXPECT_EQ(rt.focusedControl(started), 1) << "its list has the keyboard";
    EXPECT_EQ(browse->isMaximized(), maximized);

    area->setActiveSubWindow(designerSub);  // the user goes back to the first child
    rt.runUntilIdle();
    EXPECT_EQ(rt.focusedControl(designer), 0) << "its client area has the keyboard";
  }
}

// A child behind another one that is brought forward (a window started again posts GainFocus to its
// running one) becomes the frame's active child, in front and with the keyboard: it had come in
// front and left the keyboard with the other child.
TEST(MdiChildren, AChildBroughtForwardBecomesTheActiveChild) {
  TestRuntime rt;
  const int frame = rt.start([] { runFrame(frameSpec()); });
  const int first = rt.start([] { runChild(childSpec(0, 0, 200, 100), nullptr); });
  const int second = rt.start([] { runChild(childSpec(20, 20, 200, 100), nullptr); });
  auto* area = qobject_cast<QMdiArea*>(rt.window(frame)->host()->client());
  ASSERT_EQ(area->activeSubWindow(), subWindowOf(rt, second));

  rt.post(Event::GainFocus, 0, first);
  EXPECT_EQ(area->activeSubWindow(), subWindowOf(rt, first));
  EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).constLast(), subWindowOf(rt, first));
  EXPECT_EQ(rt.focusedControl(first), 1) << "its list has the keyboard";
}

// Tiling arranges the children inside the frame as the user left it: children whose least sizes do
// not fit side by side keep those sizes and overlap or lie beyond the area's edges, and the frame
// keeps its size (tiling once made it larger than the screen).
TEST(MdiChildren, TilingChildrenLargerThanTheFrameLeavesTheFramesSize) {
  TestRuntime rt;
  ui::WindowSpec spec = frameSpec();
  spec.menus = {{"?WINDOWS", 1, "&Windows", {{"?TILE", 2, "&Tile", {}, false, 0, ui::StandardAction::Tile}}}};
  const int frame = rt.start([&] { runFrame(spec); });
  std::vector<int> children;
  for (int x : {0, 20, 40, 60})
    children.push_back(rt.start([x] { runChild(childSpec(x, x, 240, 150), nullptr); }));
  QWidget* frameWindow = rt.window(frame)->host()->widget()->outer();
  const QSize frameSize = frameWindow->size();
  const QSize area = clientArea(rt, frame).size();
  ASSERT_LT(area.width(), 2 * pixelsOf(240, 150).width()) << "two children do not fit side by side";

  rt.window(frame)->host()->state(2)->action->trigger();  // Windows, Tile
  rt.runUntilIdle();
  EXPECT_EQ(frameWindow->size(), frameSize);
  auto* mdiArea = qobject_cast<QMdiArea*>(rt.window(frame)->host()->client());
  EXPECT_GT(mdiArea->horizontalScrollBar()->maximum(), 0) << "the area scrolls across to them";
  EXPECT_GT(mdiArea->verticalScrollBar()->maximum(), 0) << "and down";
  for (int child : children) {
    const QSize size = rt.window(child)->host()->client()->size();
    EXPECT_GE(size.width(), pixelsOf(240, 150).width()) << "at least its least size";
    EXPECT_GE(size.height(), pixelsOf(240, 150).height());
  }
}

TEST(MdiChildren, ASizeTheProgramWritesIsNoEventAndAMoveByTheUserIs) {
  TestRuntime rt;
  rt.start([] { runFrame(frameSpec()); });
  std::vector<int> events;
  int child = rt.start([&] { runChild(childSpec(0, 0, 200, 100), &events); });
  events.clear();
  rt.window(child)->setProperty(0, Prop::Width, 150);
  rt.window(child)->setProperty(0, Prop::Xpos, 10);
  rt.runUntilIdle();
  EXPECT_TRUE(events.empty());
  subWindowOf(rt, child)->move(40, 30);  // the user drags the caption
  rt.runUntilIdle();
  EXPECT_EQ(events, std::vector<int>{Event::Moved});
  EXPECT_EQ(rt.window(child)->property(0, Prop::Xpos), std::lround(40 / 1.5));
}

// A frame whose "&Report" menu starts disabled, and an item that asks a question on the frame's
// thread, as opening a database does.
ui::WindowSpec frameWithMenus() {
  ui::WindowSpec spec = frameSpec();
  spec.menus = {
      {"?FILEMENU", 1, "&File", {{"?ASK", 2, "&Open"}, {"?REBUILD", 3, "&Rebuild", {}, true}}},
      {"?REPORTMENU", 4, "&Report", {{"?DESIGNER", 5, "&Designer", {}, false, ui::Key::Ctrl | 'R'}}, true}};
  return spec;
}

TEST(MdiChildren, MenusDisabledByTheProgramStayDisabledAfterADialogOnTheFramesThread) {
  TestRuntime rt;
  std::vector<int> accepted;
  int frame = rt.start([&] {
    ui::Window window(frameWithMenus());
    window.open();
    while (window.accept()) {
      if (window.event() != Event::Accepted) continue;
      accepted.push_back(window.field());
      if (window.field() == 2)
        ui::message("Open?", "Open", ui::Icon::Question, ui::Button::Ok | ui::Button::Cancel);
    }
  });
  ui::WindowHost* host = rt.window(frame)->host();
  auto shownEnabled = [&] {
    std::vector<bool> shown;
    for (int number : {1, 2, 3, 4, 5})
      shown.push_back(host->state(number)->action->isEnabled());
    shown.push_back(host->state(4)->menu->isEnabled());
    return shown;
  };
  const std::vector<bool> asWritten{true, true, false, false, true, false};
  EXPECT_EQ(shownEnabled(), asWritten);
  host->state(2)->action->trigger();
  rt.runUntilIdle();
  ASSERT_TRUE(rt.isMessagePending());
  rt.answerMessage(ui::Button::Cancel);
  EXPECT_EQ(shownEnabled(), asWritten) << "the dialog's end enables only what the program enabled";

  // An item of a disabled menu does nothing, even through its shortcut.
  accepted.clear();
  host->state(5)->action->trigger();
  host->state(3)->action->trigger();
  rt.runUntilIdle();
  EXPECT_TRUE(accepted.empty());

  rt.window(frame)->setProperty(4, Prop::Disable, 0);
  EXPECT_TRUE(host->state(4)->action->isEnabled());
  EXPECT_TRUE(host->state(4)->menu->isEnabled());
  host->state(5)->action->trigger();
  rt.runUntilIdle();
  EXPECT_EQ(accepted, std::vector<int>{5});
}

// Both the frame and a child have a File menu: while the child is active its menus answer their
// access keys; the frame's answer theirs where the child has no menu of that letter, and while
// the active child has no menus.
TEST(MdiChildren, TheActiveChildsMenusAnswerTheirAccessKeysBeforeTheFrames) {
  TestRuntime rt;
  ui::WindowSpec frameWithMenus = frameSpec();
  frameWithMenus.menus = {{"?FRAMEFILE", 0, "&File", {{"?OPENDB", 0, "&Open database"}}},
                          {"?FRAMEWINDOW", 0, "&Window", {{"?TILE", 0, "&Tile"}}}};
  ui::WindowSpec withMenus = childSpec(10, 10, 200, 100);
  withMenus.caption = "Designer";
  withMenus.menus = {{"?FILE", 10, "&File", {{"?NEW", 11, "&New"}, {"?OPEN", 12, "&Open"}}},
                     {"?REPORT", 13, "&Report", {{"?PROPS", 14, "&Properties"}}}};
  const int frame = rt.start([&] { runFrame(frameWithMenus); });
  const int plain = rt.start([] { runChild(childSpec(120, 60, 160, 80), nullptr); });
  const int designer = rt.start([&] { runChild(withMenus, nullptr); });
  // The menu shown now, by its use label; empty when none is.
  auto shownMenu = [&]() -> std::string {
    for (int thread : {frame, designer})
      if (const int menu = rt.shownMenu(thread)) return rt.window(thread)->property(menu, Prop::Use).text();
    return "";
  };
  auto press = [&](char letter) {
    rt.pressKeyboardKey(ui::Key::Alt | letter);
    const std::string shown = shownMenu();
    rt.closeMenus();
    return shown;
  };
  ASSERT_TRUE(rt.window(designer)->host()->isActive());
  EXPECT_EQ(press('F'), "?FILE");
  // Opened as by its own access key: its first item highlighted.
  rt.pressKeyboardKey(ui::Key::Alt | 'F');
  ui::WindowHost& host = *rt.window(designer)->host();
  EXPECT_EQ(host.state(10)->menu->activeAction(), host.state(11)->action);
  rt.closeMenus();
  EXPECT_EQ(press('R'), "?REPORT");
  EXPECT_EQ(press('W'), "?FRAMEWINDOW");
  rt.window(plain)->host()->activate();
  rt.runUntilIdle();
  ASSERT_TRUE(rt.window(plain)->host()->isActive());
  EXPECT_EQ(press('F'), "?FRAMEFILE");
}

// While a dialog of the active child blocks it, an access key that reaches the frame opens the
// frame's menu of that letter: the blocked child's menu bar cannot take it (handing it there once
// came back to the frame's bar over and over until the program crashed).
TEST(MdiChildren, AnAccessKeyReachingTheFrameWhileItsChildIsBlockedOpensTheFramesMenu) {
  TestRuntime rt;
  ui::WindowSpec frameWithMenus = frameSpec();
  frameWithMenus.menus = {{"?FRAMEFILE", 0, "&File", {{"?OPENDB", 0, "&Open database"}}}};
  ui::WindowSpec withMenus = childSpec(10, 10, 200, 100);
  withMenus.menus = {{"?FILE", 10, "&File", {{"?NEW", 11, "&New"}}}};
  const int frame = rt.start([&] { runFrame(frameWithMenus); });
  const int designer = rt.start([&] { runOpeningADialog(withMenus); });
  rt.post(Event::User, 0, designer);
  ASSERT_NE(rt.window(designer), nullptr);
  ui::WindowHost& frameHost = *rt.window(frame)->host();
  frameHost.activate();
  frameHost.widget()->setFocus();
  rt.runUntilIdle();
  rt.pressKeyboardKey(ui::Key::Alt | 'F');
  const int menu = rt.shownMenu(frame);
  EXPECT_EQ(menu ? rt.window(frame)->property(menu, Prop::Use).text() : "", "?FRAMEFILE");
  rt.closeMenus();
}

}  // namespace

// A dialog on the frame's thread disables the frame with its children; when it closes, the child
// the user was working in is still the active one, not the first child opened.
TEST(MdiChildren, TheActiveChildStaysActiveAfterADialogOnTheFramesThread) {
  TestRuntime rt;
  int frame = rt.start([] { runOpeningADialog(frameSpec()); });
  int first = rt.start([] { runChild(childSpec(0, 0, 200, 100), nullptr); });
  int second = rt.start([] { runChild(childSpec(20, 20, 200, 100), nullptr); });
  auto* area = qobject_cast<QMdiArea*>(rt.window(frame)->host()->client());
  for (int child : {first, second}) {
    area->setActiveSubWindow(subWindowOf(rt, child));  // the user clicks into it
    rt.runUntilIdle();
  }
  ASSERT_EQ(area->activeSubWindow(), subWindowOf(rt, second));
  rt.post(Event::User, 0, frame);
  ASSERT_FALSE(subWindowOf(rt, second)->isEnabled());
  rt.post(Event::CloseWindow, 0, frame);  // the dialog, the frame thread's top window
  EXPECT_EQ(area->activeSubWindow(), subWindowOf(rt, second));
}

// A child whose dialog is open stays the frame's active child, in front of the others, when the
// user clicks it and the window system activates the frame for the click: the click brings the
// dialog forward and nothing else, on the client area as on a button of the child or of its
// toolbar (a disabled button keeps a click to itself). The child had the keyboard on its client
// area (a canvas), which the next child that takes the keyboard (a catalogue window's list) would
// otherwise have got, and with it the activation. After the dialog the child has the keyboard again.
TEST(MdiChildren, AClickOnAChildWhoseDialogIsOpenBringsTheDialogForwardAndNothingElse) {
  enum Clicked { ClientArea, Button, ToolbarButton };
  const char* const what[] = {"the client area", "a button", "a button of the toolbar"};
  for (const bool maximized : {true, false})
    for (const Clicked clicked : {ClientArea, Button, ToolbarButton}) {
      SCOPED_TRACE(std::string(maximized ? "maximized, " : "restored, ") + what[clicked]);
      TestRuntime rt;
      rt.showRealDialogs();
      const int frame = rt.start([] { runFrame(frameSpec()); });
      rt.start([] { runChild(childSpec(0, 0, 200, 100), nullptr); });  // a catalogue window
      const int designer = rt.start([maximized] {
        ui::WindowSpec spec = childSpec(20, 20, 200, 100);
        spec.caption = "Designer";
        spec.controls = {{"?BUTTON", 2, ui::ControlKind::Button, 150, 80, 40, 14, "&Button"}};
        spec.toolbar = {{"?TOOL", 3, ui::ControlKind::Button, 2, 2, 16, 14, "T"}};
        ui::Window window(spec);
        window.open();
        if (maximized) window.setProperty(0, Prop::Maximize, 1);
        window.select(0);
        ui::WindowSpec dialog = childSpec(0, 0, 100, 50);
        dialog.caption = "Properties";
        dialog.kind = ui::WindowKind::Dialog;
        dialog.mdiChild = false;
        while (window.accept())
          if (window.event() == Event::User) runChild(dialog, nullptr);
      });
      auto* area = qobject_cast<QMdiArea*>(rt.window(frame)->host()->client());
      QMdiSubWindow* designerSub = subWindowOf(rt, designer);
      auto activeAndInFront = [&] {
        return area->activeSubWindow() == designerSub &&
               area->subWindowList(QMdiArea::StackingOrder).constLast() == designerSub;
      };
      ASSERT_TRUE(activeAndInFront());
      ASSERT_EQ(rt.focusedControl(designer), 0);
      QWidget* target = clicked == ClientArea
                            ? designerSub->widget()
                            : rt.window(designer)->host()->controlWidget(clicked == Button ? 2 : 3);
      ASSERT_NE(target, nullptr);

      rt.post(Event::User, 0, designer);
      QWidget* dialog = rt.window(designer)->host()->widget();
      EXPECT_TRUE(activeAndInFront()) << "the dialog opened";
      rt.window(frame)->host()->widget()->windowHandle()->requestActivate();
      rt.runUntilIdle();
      EXPECT_TRUE(activeAndInFront()) << "the frame activated";
      ui::test::clickInTheMiddle(target);
      rt.runUntilIdle();
      EXPECT_EQ(QApplication::activeWindow(), dialog) << "the click brought the dialog forward";
      EXPECT_TRUE(activeAndInFront()) << "the click";

      rt.post(Event::CloseWindow, 0, designer);  // the dialog's OK
      EXPECT_TRUE(activeAndInFront()) << "the dialog closed";
      EXPECT_EQ(rt.focusedControl(designer), 0) << "the keyboard back on the client area";
    }
}
