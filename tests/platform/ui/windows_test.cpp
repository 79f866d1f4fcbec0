// Window kinds and services: a modal dialog blocks only its own thread, MDI children open in
// the frame and close down with it, the window timer, cursors, and per-thread values a test
// prepares for a thread.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QThread>
#include <QWidget>

#include "platform/ui/message.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/thread_context.h"
#include "platform/ui/window.h"
#include "platform/ui/window_host.h"
#include "platform/ui/window_widgets.h"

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
  rt.post(Event::User, 0, caller);
  EXPECT_EQ(rt.window(caller)->property(0, Prop::Text), "Form");
  EXPECT_FALSE(browse->isEnabled());
  EXPECT_TRUE(outerOf(rt, other)->isEnabled());
  EXPECT_TRUE(outerOf(rt, caller)->isEnabled());  // the dialog itself
  rt.post(Event::CloseWindow, 0, caller);         // closes the dialog, the top window
  EXPECT_EQ(rt.window(caller)->property(0, Prop::Text), "Browse");
  EXPECT_TRUE(browse->isEnabled());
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

TEST(Windows, MdiChildOpensInTheFrameAndClosesDownWithIt) {
  TestRuntime rt;
  std::vector<int> childEvents;
  int frame = rt.start([] { runWindow(windowOf(ui::WindowKind::Frame, "Tolmerin")); });
  int child = rt.start([&] {
    ui::WindowSpec spec = windowOf(ui::WindowKind::Window, "Report types");
    spec.mdiChild = true;
    runWindow(spec, &childEvents);
  });
  EXPECT_NE(qobject_cast<QMdiSubWindow*>(outerOf(rt, child)), nullptr);
  rt.post(Event::CloseWindow, 0, frame);
  EXPECT_FALSE(ui::isThreadRunning(frame));
  EXPECT_FALSE(ui::isThreadRunning(child));
  EXPECT_EQ(childEvents.back(), Event::CloseDown);
}

TEST(Windows, ChildRefusingToCloseDownStaysAsAWindowOfItsOwn) {
  TestRuntime rt;
  int frame = rt.start([] { runWindow(windowOf(ui::WindowKind::Frame, "Tolmerin")); });
  int child = rt.start([] {
    ui::WindowSpec spec = windowOf(ui::WindowKind::Window, "Unsaved");
    spec.mdiChild = true;
    ui::Window window(spec);
    window.open();
    while (window.accept())
      if (window.event() == Event::CloseDown) window.consume();
  });
  rt.post(Event::CloseWindow, 0, frame);
  ASSERT_TRUE(ui::isThreadRunning(child));
  EXPECT_TRUE(outerOf(rt, child)->isVisible());
  EXPECT_TRUE(outerOf(rt, child)->isWindow());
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
    rt.start([caption] {
      ui::WindowSpec spec = windowOf(ui::WindowKind::Window, caption);
      spec.mdiChild = true;
      runWindow(spec);
    });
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
  ui::setCursor(ui::Cursor::Wait);
  EXPECT_EQ(ui::cursor(), ui::Cursor::Wait);
  ui::setCursor(ui::Cursor::SizeNWSE);
  EXPECT_EQ(ui::cursor(), ui::Cursor::SizeNWSE);
  ui::setCursor(ui::Cursor::Normal);
  EXPECT_EQ(ui::cursor(), ui::Cursor::Normal);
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
