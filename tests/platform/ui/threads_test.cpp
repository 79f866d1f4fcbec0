// Logical threads: fibers with their own per-thread values, events posted across threads, a
// message box on one thread while another keeps working, and a procedure on the main stack.
#include <gtest/gtest.h>

#include <vector>

#include "internal/window_host.h"
#include "internal/window_widgets.h"
#include "platform/base/thread_context.h"
#include "platform/ui/message.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace {

using ui::Event;
using ui::test::TestRuntime;

// The window has one OK button, which is field 1. The x argument lets tests place two windows
// apart.
ui::WindowSpec smallWindow(const char* caption, int x) {
  ui::WindowSpec spec;
  spec.caption = caption;
  spec.x = x;
  spec.y = 10;
  spec.width = 120;
  spec.height = 60;
  spec.controls = {{"?OK", 1, ui::ControlKind::Button, 10, 10, 40, 14, "&OK"}};
  return spec;
}

// Opens a window and records every event until the window closes.
struct Recorder {
  // events and fields are parallel: the same index is one accepted event.
  std::vector<int> events;
  std::vector<int> fields;
  int thread = 0;
  void operator()(const char* caption, int x) {
    // The thread records its own number so the test can compare it with what rt.start returned.
    thread = ui::currentThread();
    ui::Window window(smallWindow(caption, x));
    window.open();
    while (window.accept()) {
      events.push_back(window.event());
      fields.push_back(window.field());
    }
  }
};

TEST(Threads, TwoWindowsOnTwoThreadsTakeEventsPostedAcross) {
  TestRuntime rt;
  Recorder first;
  Recorder second;
  // rt.start returns once the new thread waits in accept, so first already holds OpenWindow below.
  int a = rt.start([&] { first("First", 10); });
  int b = rt.start([&] { second("Second", 300); });
  EXPECT_NE(a, b);
  EXPECT_EQ(first.thread, a);
  EXPECT_EQ(second.thread, b);
  EXPECT_EQ(first.events, std::vector<int>{Event::OpenWindow});
  // Thread b posts a user event to a, as the designer and its tool window talk.
  rt.start([&] { ui::post(Event::User + 1, 0, a); });
  // Posting by the name "?OK" resolves to field 1, as the check on second.fields shows.
  rt.post(Event::User + 2, "?OK", b);
  EXPECT_EQ(first.events, (std::vector<int>{Event::OpenWindow, Event::User + 1}));
  EXPECT_EQ(second.events, (std::vector<int>{Event::OpenWindow, Event::User + 2}));
  EXPECT_EQ(second.fields.back(), 1);
  // Closing a's window ends a's thread only; b keeps running.
  rt.post(Event::CloseWindow, 0, a);
  EXPECT_FALSE(ui::isThreadRunning(a));
  EXPECT_TRUE(ui::isThreadRunning(b));
}

// Each thread reads its own value. A thread that never writes one reads 0, and the main stack
// keeps 9.
ui::PerThread<int> requestValue;

TEST(Threads, PerThreadValuesAreNotSeenOnOtherThreads) {
  TestRuntime rt;
  int seenOnSecond = -1;
  int seenOnFirstLater = -1;
  *requestValue = 9;  // the main stack's own
  int first = rt.start([&] {
    *requestValue = 4;
    ui::Window window(smallWindow("One", 10));
    window.open();
    while (window.accept())
      if (window.event() == Event::User) seenOnFirstLater = *requestValue;
  });
  rt.start([&] { seenOnSecond = *requestValue; });
  // This event is taken after the second thread has run, and first still reads its own 4.
  rt.post(Event::User, 0, first);
  EXPECT_EQ(seenOnSecond, 0);
  EXPECT_EQ(seenOnFirstLater, 4);
  EXPECT_EQ(*requestValue, 9);
}

TEST(Threads, MessageOnOneThreadLeavesTheOtherWindowWorking) {
  TestRuntime rt;
  int answer = 0;
  // ui::message suspends the asker inside the loop, and answer stays 0 until the test answers it.
  int asker = rt.start([&] {
    ui::Window window(smallWindow("Asker", 10));
    window.open();
    while (window.accept())
      if (window.event() == Event::Accepted)
        answer = ui::message("Sure?", "Question", ui::Icon::Question, 6, 2);
  });
  Recorder other;
  int worker = rt.start([&] { other("Worker", 300); });
  rt.post(Event::Accepted, "?OK", asker);
  ASSERT_TRUE(rt.isMessagePending());
  // While the asker's message is pending, the worker still takes both posted events in order.
  rt.post(Event::User, 0, worker);
  rt.post(Event::User + 5, 0, worker);
  EXPECT_EQ(other.events, (std::vector<int>{Event::OpenWindow, Event::User, Event::User + 5}));
  EXPECT_EQ(answer, 0);
  // Answering resumes the asker, and ui::message returns the button chosen.
  rt.answerMessage(ui::Button::Yes);
  EXPECT_EQ(answer, ui::Button::Yes);
}

TEST(Threads, ProcedureOnTheMainStackPumpsTheOtherThreads) {
  TestRuntime rt;
  // A host calls a window procedure on its own stack; another thread closes that window.
  std::vector<int> events;
  // This window runs on the main stack, which is thread 1 here, the number the two started threads
  // post to.
  ui::Window window(smallWindow("Host", 10));
  window.open();
  rt.start([] { ui::post(Event::User, 0, 1); });
  rt.start([] { ui::post(Event::CloseWindow, 0, 1); });
  // accept on the main stack runs the started threads, so their posts arrive in start order.
  while (window.accept())
    events.push_back(window.event());
  EXPECT_EQ(events, (std::vector<int>{Event::OpenWindow, Event::User, Event::CloseWindow}));
}

TEST(Threads, RefusedCloseKeepsTheWindowOpen) {
  TestRuntime rt;
  int closes = 0;
  int thread = rt.start([&] {
    ui::Window window(smallWindow("Refuses once", 10));
    window.open();
    while (window.accept())
      if (window.event() == Event::CloseWindow && ++closes == 1) window.consume();
  });
  // Closing the widget raises CloseWindow, which the procedure consumes the first time.
  rt.window(thread)->host()->widget()->close();  // the close box
  rt.runUntilIdle();
  EXPECT_TRUE(ui::isThreadRunning(thread));
  ASSERT_NE(rt.window(thread), nullptr);
  EXPECT_TRUE(rt.window(thread)->isOpen());
  // The second close is not consumed, so the thread ends and closes reaches 2.
  rt.post(Event::CloseWindow, 0, thread);
  EXPECT_FALSE(ui::isThreadRunning(thread));
  EXPECT_EQ(closes, 2);
}

TEST(Threads, ProcedureStartsAnotherThatOpensItsOwnWindow) {
  TestRuntime rt;
  int started = 0;
  bool resumedAfterStart = false;
  Recorder tool;
  int designer = rt.start([&] {
    ui::Window window(smallWindow("Designer", 10));
    window.open();
    while (window.accept())
      if (window.event() == Event::User) {
        // ui::start runs the tool until it waits for an event, then returns to the designer. The
        // new thread's number is the next one, designer + 1.
        started = ui::start([&] { tool("Tool", 300); });
        resumedAfterStart = true;
        ui::post(Event::User + 3, 0, started);
      }
  });
  rt.post(Event::User, 0, designer);
  EXPECT_EQ(started, designer + 1);
  EXPECT_TRUE(resumedAfterStart);
  EXPECT_EQ(tool.events, (std::vector<int>{Event::OpenWindow, Event::User + 3}));
}

TEST(Threads, RunReturnsOnceEveryThreadHasEnded) {
  TestRuntime rt;
  // A window that closes itself on its first timer tick; run() waits for Qt's timer.
  ui::start([] {
    ui::Window window(smallWindow("Short-lived", 10));
    window.open();
    // A timer on the window brings a Timer event, on which the procedure closes itself.
    window.setProperty(0, ui::Prop::Timer, 1);
    while (window.accept())
      if (window.event() == Event::Timer) window.post(Event::CloseWindow);
  });
  ui::run();
  // The started thread is number 2, the first after the main stack.
  EXPECT_FALSE(ui::isThreadRunning(2));
}

}  // namespace
