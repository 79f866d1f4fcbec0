// Window kinds and services: a modal dialog blocks only its own thread, MDI children open in
// the frame and close down with it, floating windows, caption, icon, size, font, the window
// timer, cursors, and per-thread values a test prepares for a thread.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "internal/window_host.h"
#include "internal/window_widgets.h"
#include "platform/base/thread_context.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "tests/platform/ui/click_in_the_middle.h"

namespace {

using ui::Event;
using ui::Prop;
using ui::test::TestRuntime;

ui::WindowSpec windowOf(ui::WindowKind kind, const char* caption) {
  ui::WindowSpec spec;
  spec.caption = caption;
  spec.kind = kind;
  spec.width = 150;
  spec.height = 80;
  return spec;
}

// Opens a window and takes events until it closes; counts them by number.
void runWindow(const ui::WindowSpec& spec, std::vector<int>* events = nullptr) {
  ui::Window window(spec);
  window.open();
  while (window.accept())
    if (events) events->push_back(window.event());
}

QWidget* outerOf(TestRuntime& rt, int thread) {
  return rt.window(thread)->host()->widget()->outer();
}

ui::WindowSpec mdiChildOf(const char* caption) {
  ui::WindowSpec spec = windowOf(ui::WindowKind::Window, caption);
  spec.mdiChild = true;
  return spec;
}

// A window that opens the dialog "Properties" at event User, asks the box "Asked" at User + 1 and
// shows the font dialog "Font" at User + 2.
void runAskingWindow(const ui::WindowSpec& spec) {
  ui::Window window(spec);
  window.open();
  while (window.accept()) {
    if (window.event() == Event::User) runWindow(windowOf(ui::WindowKind::Dialog, "Properties"));
    if (window.event() == Event::User + 1) ui::message("Sure?", "Asked", ui::Icon::Question);
    if (window.event() == Event::User + 2) {
      ui::FontChoice font{"Arial", 10, 0, 400};
      ui::fontDialog("Font", font);
    }
  }
}

QWidget* shownTopLevel(const char* caption) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowTitle() == caption) return widget;
  return nullptr;
}

QMessageBox* shownBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

TEST(Windows, ModalDialogDisablesOnlyItsOwnThreadsWindows) {
  TestRuntime rt;
  int caller = rt.start([] {
    ui::Window window(windowOf(ui::WindowKind::Window, "Browse"));
    window.open();
    while (window.accept())
      if (window.event() == Event::User) runWindow(windowOf(ui::WindowKind::Dialog, "Form"));
  });
  int other = rt.start([] { runWindow(windowOf(ui::WindowKind::Window, "Other")); });
  QWidget* browse = outerOf(rt, caller);
  rt.window(caller)->setProperty(0, Prop::Active, 1);  // the user works in it
  rt.runUntilIdle();
  rt.post(Event::User, 0, caller);
  EXPECT_EQ(rt.window(caller)->property(0, Prop::Text), "Form");
  EXPECT_FALSE(browse->isEnabled());
  EXPECT_TRUE(outerOf(rt, other)->isEnabled());
  EXPECT_TRUE(outerOf(rt, caller)->isEnabled());  // the dialog itself
  rt.post(Event::CloseWindow, 0, caller);         // closes the dialog, the top window
  EXPECT_EQ(rt.window(caller)->property(0, Prop::Text), "Browse");
  EXPECT_TRUE(browse->isEnabled());
  EXPECT_TRUE(browse->isActiveWindow()) << "the keyboard back where the dialog was opened from";
}

TEST(Windows, MessageBoxBlocksOnlyItsOwnThreadsWindows) {
  TestRuntime rt;
  int asker = rt.start([] {
    ui::Window window(windowOf(ui::WindowKind::Window, "Asker"));
    window.open();
    while (window.accept())
      if (window.event() == Event::User)
        ui::message("Sure?", "", ui::Icon::Question, ui::Button::Yes | ui::Button::No);
  });
  int other = rt.start([] { runWindow(windowOf(ui::WindowKind::Window, "Other")); });
  rt.post(Event::User, 0, asker);
  ASSERT_TRUE(rt.isMessagePending());
  // In test mode no box is shown; the thread waits all the same, and its window takes no input.
  EXPECT_FALSE(outerOf(rt, asker)->isEnabled());
  EXPECT_TRUE(outerOf(rt, other)->isEnabled());
  rt.answerMessage(ui::Button::No);
  EXPECT_TRUE(outerOf(rt, asker)->isEnabled());
  EXPECT_TRUE(outerOf(rt, other)->isEnabled());
}

// A modal dialog or box stays above the program's window it was asked from (an MDI child's frame)
// when the window system stacks windows: a click on that window, which takes no input meanwhile,
// must not hide the dialog behind it and leave the program looking stuck.
TEST(Windows, ModalDialogsAndBoxesStayAboveTheWindowTheyWereAskedFrom) {
  TestRuntime rt;
  rt.showRealDialogs();
  int frame = rt.start([] { runWindow(windowOf(ui::WindowKind::Frame, "Tolmerin")); });
  int child = rt.start([] { runAskingWindow(mdiChildOf("Designer")); });
  rt.window(child)->setProperty(0, Prop::Active, 1);
  rt.runUntilIdle();
  QWindow* frameWindow = outerOf(rt, frame)->windowHandle();
  ASSERT_NE(frameWindow, nullptr);
  auto ownerOf = [](const char* caption) -> QWindow* {
    QWidget* shown = shownTopLevel(caption);
    return shown && shown->windowHandle() ? shown->windowHandle()->transientParent() : nullptr;
  };
  rt.post(Event::User, 0, child);
  EXPECT_EQ(ownerOf("Properties"), frameWindow) << "a dialog opened from the frame's child";
  rt.post(Event::CloseWindow, 0, child);  // the dialog
  rt.post(Event::User + 1, 0, child);
  EXPECT_EQ(ownerOf("Asked"), frameWindow) << "a message box asked from the frame's child";
  ASSERT_NE(shownBox(), nullptr);
  shownBox()->button(QMessageBox::Ok)->click();
  rt.runUntilIdle();
  rt.post(Event::CloseWindow, 0, frame);
}

// A tool window stays above all other windows. A dialog or box that blocks it (asked from the
// window its thread is tied to, or from the tool window itself) stays above all others too, and
// above the tool window, or that would cover it and take the clicks meant for it. One that blocks
// no such window (asked from a catalogue window beside the designer) stays above all others as
// well while the tool window shows, tied to the window it was asked from.
TEST(Windows, ModalDialogsAndBoxesStayAboveAToolWindow) {
  TestRuntime rt;
  rt.showRealDialogs();
  int designer = rt.start([] { runAskingWindow(windowOf(ui::WindowKind::Window, "Designer")); });
  int tools = rt.start([&] {
    ui::ModalTie tie(designer);
    runWindow(windowOf(ui::WindowKind::Floating, "Tools"));
  });
  int other = rt.start([] { runAskingWindow(windowOf(ui::WindowKind::Window, "Browse")); });
  QWindow* toolWindow = outerOf(rt, tools)->windowHandle();
  QWindow* otherWindow = outerOf(rt, other)->windowHandle();
  ASSERT_NE(toolWindow, nullptr);
  auto shown = [](const char* caption) {
    QWidget* widget = shownTopLevel(caption);
    if (!widget) ADD_FAILURE() << caption << " not shown";
    return widget;
  };
  auto keptAbove = [&](const char* caption, QWindow* owner) {
    QWidget* box = shown(caption);
    return box && box->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           box->windowHandle()->transientParent() == owner;
  };
  auto answerBox = [&] {
    if (QMessageBox* box = shownBox()) box->button(QMessageBox::Ok)->click();
    rt.runUntilIdle();
  };
  ASSERT_TRUE(shown("Tools")->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  for (int asker : {designer, other}) {
    QWindow* owner = asker == designer ? toolWindow : otherWindow;
    SCOPED_TRACE(asker == designer ? "the designer, tied to the tool window" : "a catalogue window");
    rt.window(asker)->host()->activate();
    rt.runUntilIdle();
    rt.post(Event::User, 0, asker);
    EXPECT_TRUE(keptAbove("Properties", owner)) << "a dialog";
    rt.post(Event::CloseWindow, 0, asker);  // the dialog
    rt.post(Event::User + 1, 0, asker);
    EXPECT_TRUE(keptAbove("Asked", owner)) << "a box";
    answerBox();
  }
}

// A message box, a dialog without a place of its own and the platform's font dialog open centred
// over the window they were asked from: a child in the frame, away from the frame's middle and the
// screen's, also while the tool window tied to it (kept above all others, in the corner) holds them
// above itself.
TEST(Windows, BoxesAndDialogsOpenOverTheWindowTheyWereAskedFrom) {
  const struct {
    const char* what;
    int event;
    const char* caption;
  } asked[] = {{"a box", Event::User + 1, "Asked"},
               {"a dialog", Event::User, "Properties"},
               {"the font dialog", Event::User + 2, "Font"}};
  for (const bool withTools : {false, true})
    for (const auto& ask : asked) {
      SCOPED_TRACE(std::string(withTools ? "with a tool window, " : "alone, ") + ask.what);
      TestRuntime rt;
      rt.showRealDialogs();
      ui::WindowSpec frameSpec = windowOf(ui::WindowKind::Frame, "Tolmerin");
      frameSpec.x = 40;
      frameSpec.y = 30;
      frameSpec.width = 600;
      frameSpec.height = 400;
      rt.start([&] { runWindow(frameSpec); });
      ui::WindowSpec designerSpec = mdiChildOf("Designer");
      designerSpec.x = 300;
      designerSpec.y = 200;
      const int designer = rt.start([&] { runAskingWindow(designerSpec); });
      if (withTools)
        rt.start([&] {
          ui::ModalTie tie(designer);
          runWindow(windowOf(ui::WindowKind::Floating, "Tools"));
        });
      QWidget* asker = outerOf(rt, designer);
      rt.window(designer)->host()->activate();  // the user works in it
      rt.runUntilIdle();
      rt.post(ask.event, 0, designer);
      QWidget* shown = shownTopLevel(ask.caption);
      ASSERT_NE(shown, nullptr);
      // Centred over the designer, as far as the screen lets it (the font dialog is large).
      QRect over(QPoint(0, 0), shown->frameGeometry().size());
      over.moveCenter(asker->mapToGlobal(asker->rect().center()));
      const QRect screen = shown->screen()->availableGeometry();
      over.moveLeft(std::clamp(over.left(), screen.left(), screen.right() + 1 - over.width()));
      over.moveTop(std::clamp(over.top(), screen.top(), screen.bottom() + 1 - over.height()));
      const QPoint shownMiddle = shown->frameGeometry().center();
      EXPECT_LE((shownMiddle - over.center()).manhattanLength(), 4)
          << "its middle " << shownMiddle.x() << "," << shownMiddle.y() << ", over the designer "
          << over.center().x() << "," << over.center().y();
      if (auto* box = qobject_cast<QMessageBox*>(shown))
        box->button(QMessageBox::Ok)->click();
      else if (auto* dialog = qobject_cast<QDialog*>(shown))
        dialog->reject();
      else
        rt.post(Event::CloseWindow, 0, designer);
      rt.runUntilIdle();
    }
}

// Under a window manager a click on a window that a modal dialog or box blocks activates that
// window, where nothing takes keys: the dialog or box comes to the front with the keyboard instead.
// A window of another thread, which takes input meanwhile, keeps the activation it is given.
TEST(Windows, AClickOnAWindowADialogBlocksBringsTheDialogToTheFront) {
  TestRuntime rt;
  rt.showRealDialogs();
  int asker = rt.start([] { runAskingWindow(windowOf(ui::WindowKind::Window, "Asker")); });
  int other = rt.start([] { runWindow(windowOf(ui::WindowKind::Window, "Other")); });
  const struct {
    int event;
    const char* caption;
  } asked[] = {{Event::User, "Properties"}, {Event::User + 1, "Asked"}};
  for (const auto& ask : asked) {
    rt.post(ask.event, 0, asker);
    QWidget* box = shownTopLevel(ask.caption);
    ASSERT_NE(box, nullptr) << ask.caption;
    outerOf(rt, asker)->windowHandle()->requestActivate();  // the user clicks the blocked window
    rt.runUntilIdle();
    EXPECT_EQ(QApplication::activeWindow(), box) << ask.caption;
    outerOf(rt, other)->windowHandle()->requestActivate();
    rt.runUntilIdle();
    EXPECT_EQ(QApplication::activeWindow(), outerOf(rt, other)) << ask.caption;
    if (auto* message = qobject_cast<QMessageBox*>(box))
      message->button(QMessageBox::Ok)->click();
    else
      rt.post(Event::CloseWindow, 0, asker);
    rt.runUntilIdle();
  }
}

// A box asked from a child in the frame is kept above the frame, but the frame is not blocked: a
// click on it keeps the activation there, so its menus stay usable while the child waits.
TEST(Windows, TheFrameKeepsTheActivationWhileOnlyAChildsThreadIsBlocked) {
  TestRuntime rt;
  rt.showRealDialogs();
  int frame = rt.start([] { runWindow(windowOf(ui::WindowKind::Frame, "Tolmerin")); });
  int child = rt.start([] { runAskingWindow(mdiChildOf("Designer")); });
  rt.post(Event::User + 1, 0, child);
  QMessageBox* box = shownBox();
  ASSERT_NE(box, nullptr);
  outerOf(rt, frame)->windowHandle()->requestActivate();
  rt.runUntilIdle();
  EXPECT_EQ(QApplication::activeWindow(), outerOf(rt, frame));
  box->button(QMessageBox::Ok)->click();
  rt.runUntilIdle();
  rt.post(Event::CloseWindow, 0, frame);
}

// A click on a child in the active frame while the child's own dialog blocks it brings the dialog
// to the front with the keyboard, so what is typed next reaches the dialog; the frame itself (its
// menus) is not blocked and a click on it keeps the activation there.
TEST(Windows, AClickOnABlockedChildInTheFrameBringsItsDialogToTheFront) {
  TestRuntime rt;
  rt.showRealDialogs();
  int frame = rt.start([] { runWindow(windowOf(ui::WindowKind::Frame, "Tolmerin")); });
  int child = rt.start([] {
    ui::Window window(mdiChildOf("Designer"));
    window.open();
    ui::WindowSpec properties = windowOf(ui::WindowKind::Dialog, "Properties");
    properties.controls = {{"?ENTRY", 1, ui::ControlKind::Entry, 4, 4, 100, 12, ""}};
    while (window.accept())
      if (window.event() == Event::User) runWindow(properties);
  });
  QWidget* designer = outerOf(rt, child);
  rt.post(Event::User, 0, child);
  ASSERT_EQ(rt.shownText(child, 0), "Properties");
  QWidget* dialog = outerOf(rt, child);
  outerOf(rt, frame)->windowHandle()->requestActivate();
  rt.runUntilIdle();
  ASSERT_EQ(QApplication::activeWindow(), outerOf(rt, frame));

  QWidget* canvas = static_cast<QMdiSubWindow*>(designer)->widget();
  ui::test::clickInTheMiddle(canvas);
  rt.runUntilIdle();
  EXPECT_EQ(QApplication::activeWindow(), dialog);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(QApplication::focusWidget(), &typed);
  rt.runUntilIdle();
  EXPECT_EQ(rt.shownText(child, 1), "x") << "the key went elsewhere";

  rt.post(Event::CloseWindow, 0, child);
  outerOf(rt, frame)->windowHandle()->requestActivate();
  rt.runUntilIdle();
  EXPECT_EQ(QApplication::activeWindow(), outerOf(rt, frame)) << "the frame no longer blocked";
  rt.post(Event::CloseWindow, 0, frame);
}

TEST(Windows, MdiChildOpensInTheFrameAndClosesDownWithIt) {
  TestRuntime rt;
  std::vector<int> childEvents;
  int frame = rt.start([] { runWindow(windowOf(ui::WindowKind::Frame, "Tolmerin")); });
  int child = rt.start([&] { runWindow(mdiChildOf("Report types"), &childEvents); });
  EXPECT_NE(qobject_cast<QMdiSubWindow*>(outerOf(rt, child)), nullptr);
  rt.post(Event::CloseWindow, 0, frame);
  EXPECT_FALSE(ui::isThreadRunning(frame));
  EXPECT_FALSE(ui::isThreadRunning(child));
  EXPECT_EQ(childEvents.back(), Event::CloseDown);
}

// The frame closes its children down before it goes: a child that asks its user (while the frame
// is still there) and stays keeps the frame open as it was; one that lets go then closes with it.
TEST(Windows, ChildRefusingToCloseDownKeepsTheFrameOpen) {
  TestRuntime rt;
  int frame = rt.start([] { runWindow(windowOf(ui::WindowKind::Frame, "Tolmerin")); });
  int child = rt.start([] {
    ui::Window window(mdiChildOf("Unsaved"));
    window.open();
    while (window.accept())
      if (window.event() == Event::CloseDown &&
          ui::message("Close?", "", ui::Icon::Question, ui::Button::Yes | ui::Button::No) == ui::Button::No)
        window.consume();
  });
  rt.post(Event::CloseWindow, 0, frame);
  ASSERT_TRUE(rt.isMessagePending());
  EXPECT_TRUE(outerOf(rt, frame)->isVisible()) << "the question comes while the frame is there";
  rt.answerMessage(ui::Button::No);
  ASSERT_TRUE(ui::isThreadRunning(frame));
  ASSERT_TRUE(ui::isThreadRunning(child));
  EXPECT_TRUE(outerOf(rt, frame)->isVisible());
  EXPECT_NE(qobject_cast<QMdiSubWindow*>(outerOf(rt, child)), nullptr) << "still in the frame";
  EXPECT_TRUE(outerOf(rt, child)->isVisible());

  rt.post(Event::CloseWindow, 0, frame);
  rt.answerMessage(ui::Button::Yes);
  EXPECT_FALSE(ui::isThreadRunning(child));
  EXPECT_FALSE(ui::isThreadRunning(frame));
}

TEST(Windows, FrameMenuArrangesChildrenItselfAndShowsShortcuts) {
  TestRuntime rt;
  std::vector<int> frameEvents;
  int frame = rt.start([&] {
    ui::WindowSpec spec = windowOf(ui::WindowKind::Frame, "TOLMERIN program");
    spec.width = 600;
    spec.height = 400;
    spec.menus = {{"?FILES", 1, "&File", {{"?FILESNEW", 2, "&New database", {}, false, ui::Key::Ctrl | 'N'}}},
                  {"?WINDOWS", 3, "&Windows", {{"", 4, "&Tile", {}, false, 0, ui::StandardAction::Tile}}}};
    runWindow(spec, &frameEvents);
  });
  for (const char* caption : {"One", "Two"})
    rt.start([caption] { runWindow(mdiChildOf(caption)); });
  ui::WindowHost* host = rt.window(frame)->host();
  EXPECT_EQ(host->state(2)->action->shortcut(), QKeySequence("Ctrl+N"));
  host->state(4)->action->trigger();
  rt.runUntilIdle();
  EXPECT_EQ(frameEvents, std::vector<int>{Event::OpenWindow});  // the runtime tiled; no Accepted
  QWidget* first = outerOf(rt, frame + 1);
  QWidget* second = outerOf(rt, frame + 2);
  EXPECT_FALSE(first->geometry().intersects(second->geometry()));
}

TEST(Windows, ToolbarButtonsAreNumberedControlsAboveTheClientArea) {
  TestRuntime rt;
  std::vector<int> accepted;
  int thread = rt.start([&] {
    ui::WindowSpec spec = windowOf(ui::WindowKind::Window, "Designer");
    spec.alerts = {ui::Key::LeftButton};
    spec.toolbar = {
        {"?BUTTONSAVE", 38, ui::ControlKind::Button, 2, 2, 16, 14, "", {{Prop::Tip, "Save layout"}}},
        {"?BUTTONOPEN", 0, ui::ControlKind::Button, 20, 2, 16, 14}};
    ui::Window window(spec);
    window.open();
    while (window.accept()) {
      if (window.event() == Event::PreAlert) window.consume();  // let the press reach the button
      if (window.event() == Event::Accepted) accepted.push_back(window.field());
      if (window.event() == Event::PreAlert) accepted.push_back(window.mouseY() < 0 ? -1 : 1);
    }
  });
  ui::Window* window = rt.window(thread);
  EXPECT_EQ(window->control("?BUTTONOPEN"), 39);
  EXPECT_EQ(window->property(38, Prop::Tip), "Save layout");
  rt.click(thread, 39, 4, 4);
  // The press lies above the client area (negative vertical position); the button then runs.
  EXPECT_EQ(accepted, (std::vector<int>{-1, 39}));
}

// A designer's window switches to thousandths of an inch once a design is open: its toolbar stays
// as declared, while its client area's controls take the new unit.
TEST(Windows, TheToolbarKeepsItsUnitAndLeavesTheFocusToTheClientArea) {
  TestRuntime rt;
  int thread = rt.start([&] {
    ui::WindowSpec spec = windowOf(ui::WindowKind::Window, "Designer");
    spec.toolbar = {{"?BUTTONOPEN", 39, ui::ControlKind::Button, 20, 1, 16, 14}};
    spec.controls = {{"?BOX", 100, ui::ControlKind::Box, 20, 20, 16, 14}};
    ui::Window window(spec);
    window.open();
    while (window.accept()) {
    }
  });
  ui::WindowHost* host = rt.window(thread)->host();
  const QRect button = host->controlWidget(39)->geometry();
  const QRect box = host->controlWidget(100)->geometry();
  rt.window(thread)->setProperty(0, Prop::Thous, 1);
  rt.runUntilIdle();
  EXPECT_EQ(host->controlWidget(39)->geometry(), button);
  EXPECT_LT(host->controlWidget(100)->geometry().width(), box.width()) << "16 thousandths are narrower";
  // Its button leaves the keyboard focus where it was, so the canvas keeps the keys; SELECT of
  // control 0 gives them to the client area.
  EXPECT_EQ(host->controlWidget(39)->focusPolicy(), Qt::NoFocus);
  rt.window(thread)->select(0);
  EXPECT_EQ(host->client()->window()->focusWidget(), host->client());
}

TEST(Windows, TimerSendsTimerEvents) {
  TestRuntime rt;
  std::vector<int> events;
  int thread = rt.start([&] {
    ui::Window window(windowOf(ui::WindowKind::Window, "Ticking"));
    window.open();
    window.setProperty(0, Prop::Timer, 1);  // hundredths of a second
    while (window.accept()) {
      events.push_back(window.event());
      if (window.event() == Event::Timer) window.setProperty(0, Prop::Timer, 0);
    }
  });
  QElapsedTimer waited;
  waited.start();
  while (std::count(events.begin(), events.end(), Event::Timer) == 0 && waited.elapsed() < 5000) {
    QThread::msleep(5);
    rt.runUntilIdle();
  }
  EXPECT_EQ(std::count(events.begin(), events.end(), Event::Timer), 1);
  EXPECT_EQ(rt.window(thread)->property(0, Prop::Timer), 0);
}

TEST(Windows, PostedGainFocusAndSelectedReachTheProcedure) {
  TestRuntime rt;
  std::vector<int> events;
  int thread = rt.start([&] {
    ui::WindowSpec spec = windowOf(ui::WindowKind::Window, "Focus");
    spec.controls = {{"?Name", 1, ui::ControlKind::Entry, 4, 4, 60, 10}};
    runWindow(spec, &events);
  });
  rt.post(Event::GainFocus, 0, thread);
  rt.post(Event::Selected, "?Name", thread);
  EXPECT_EQ(events, (std::vector<int>{Event::OpenWindow, Event::GainFocus, Event::Selected}));
}

TEST(Windows, SetCursorHoldsUntilSetBackToNormal) {
  TestRuntime rt;
  const std::pair<ui::Cursor, Qt::CursorShape> shapes[] = {
      {ui::Cursor::Wait, Qt::WaitCursor},          {ui::Cursor::Cross, Qt::CrossCursor},
      {ui::Cursor::Move, Qt::SizeAllCursor},       {ui::Cursor::SizeNWSE, Qt::SizeFDiagCursor},
      {ui::Cursor::SizeNESW, Qt::SizeBDiagCursor}, {ui::Cursor::SizeWE, Qt::SizeHorCursor},
      {ui::Cursor::SizeNS, Qt::SizeVerCursor},
  };
  for (auto [cursor, shape] : shapes) {
    ui::setCursor(cursor);
    EXPECT_EQ(ui::cursor(), cursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), shape);
  }
  ui::setCursor(ui::Cursor::Normal);
  EXPECT_EQ(ui::cursor(), ui::Cursor::Normal);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Windows, FloatingWindowHasNoCaptionAndDialogIsADialog) {
  TestRuntime rt;
  int floating = rt.start([] { runWindow(windowOf(ui::WindowKind::Floating, "Tools")); });
  Qt::WindowFlags flags = outerOf(rt, floating)->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  int dialog = rt.start([] { runWindow(windowOf(ui::WindowKind::Dialog, "Form")); });
  EXPECT_EQ(outerOf(rt, dialog)->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
}

TEST(Windows, CaptionAndIconWrittenAtRunTimeShow) {
  TestRuntime rt;
  QTemporaryDir folder;
  QString iconFile = folder.filePath("window.png");
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(iconFile));
  int thread = rt.start([] { runWindow(windowOf(ui::WindowKind::Window, "Report designer")); });
  ui::Window* window = rt.window(thread);
  window->setProperty(0, Prop::Text, "Report designer - invoice");
  window->setProperty(0, Prop::Icon, iconFile.toStdString());
  EXPECT_EQ(window->property(0, Prop::Text), "Report designer - invoice");
  EXPECT_EQ(outerOf(rt, thread)->windowTitle(), "Report designer - invoice");
  EXPECT_FALSE(outerOf(rt, thread)->windowIcon().isNull());
}

TEST(Windows, PlaceWrittenMovesTheWindowAndThePlaceTheUserGaveIsReadBack) {
  TestRuntime rt;
  std::vector<int> events;
  int thread = rt.start([&] { runWindow(windowOf(ui::WindowKind::Window, "Moved"), &events); });
  ui::Window* window = rt.window(thread);
  window->setProperty(0, Prop::Xpos, 40);
  window->setProperty(0, Prop::Ypos, 20);
  EXPECT_EQ(window->property(0, Prop::Xpos), 40);
  EXPECT_EQ(outerOf(rt, thread)->pos(), QPoint(60, 33));      // 1.5 by 1.625 pixels a unit
  outerOf(rt, thread)->windowHandle()->setPosition(90, 130);  // the user drags the caption
  rt.runUntilIdle();
  EXPECT_EQ(events.back(), Event::Moved);
  QPoint at = outerOf(rt, thread)->pos();  // the frame's corner, a margin off the client's
  EXPECT_GT(at.x(), 80);
  EXPECT_EQ(window->property(0, Prop::Xpos), std::lround(at.x() / 1.5));
  EXPECT_EQ(window->property(0, Prop::Ypos), std::lround(at.y() / 1.625));
}

TEST(Windows, SizeTheUserGaveIsReadBackInTheWindowsUnit) {
  TestRuntime rt;
  std::vector<int> events;
  int thread = rt.start([&] { runWindow(windowOf(ui::WindowKind::Window, "Sized"), &events); });
  ui::Window* window = rt.window(thread);
  EXPECT_EQ(window->property(0, Prop::Width), 150);
  EXPECT_EQ(window->property(0, Prop::Height), 80);
  // The user drags the border: 300 by 260 pixels, 6 by 13 pixels to four by eight dialog units.
  outerOf(rt, thread)->windowHandle()->resize(300, 260);
  rt.runUntilIdle();
  EXPECT_EQ(events.back(), Event::Sized);
  EXPECT_EQ(window->property(0, Prop::Width), 200);
  EXPECT_EQ(window->property(0, Prop::Height), 160);
  window->setProperty(0, Prop::Width, 100);  // the program sizes it again: the height stays the user's
  EXPECT_EQ(window->property(0, Prop::Width), 100);
  EXPECT_EQ(window->host()->client()->size(), QSize(150, 260));
}

TEST(Windows, WindowFontAndColourReachControlsWithoutTheirOwn) {
  TestRuntime rt;
  ui::WindowSpec spec = windowOf(ui::WindowKind::Window, "Fonts");
  spec.fontName = "Liberation Sans";
  spec.controls = {{"?Plain", 1, ui::ControlKind::String, 4, 4, 0, 0, "Plain"},
                   {"?Own",
                    2,
                    ui::ControlKind::String,
                    4,
                    20,
                    0,
                    0,
                    "Own",
                    {{Prop::FontName, "Liberation Serif"}, {Prop::FontColor, 0xFF0000}}}};
  int thread = rt.start([&] { runWindow(spec); });
  ui::Window* window = rt.window(thread);
  window->setProperty(0, Prop::FontName, "Liberation Mono");
  window->setProperty(0, Prop::FontColor, 0x0000FF);  // red
  QWidget* plain = window->host()->controlWidget(1);
  QWidget* own = window->host()->controlWidget(2);
  EXPECT_EQ(QFontInfo(plain->font()).family(), "Liberation Mono");
  EXPECT_EQ(plain->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(QFontInfo(own->font()).family(), "Liberation Serif");
  EXPECT_EQ(own->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(window->property(1, Prop::FontColor), -1);  // read back as written: nothing
  EXPECT_EQ(window->property(1, Prop::FontName), "Liberation Mono");
}

ui::PerThread<int> glo_Response;

TEST(Windows, TestPreparesAndReadsAThreadsOwnValues) {
  TestRuntime rt;
  int seen = -1;
  int thread = rt.start([&] {
    ui::Window window(windowOf(ui::WindowKind::Window, "Form"));
    window.open();
    while (window.accept())
      if (window.event() == Event::User) seen = *glo_Response;
  });
  rt.withThreadValues(thread, [] { *glo_Response = 2; });
  rt.post(Event::User, 0, thread);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(*glo_Response, 0);  // the main stack's own value is untouched
}

}  // namespace
