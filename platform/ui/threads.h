// Logical threads: each started procedure runs on a fiber of its own on Qt's GUI thread, with
// its own ThreadContext; only one runs at a time. Layer: platform/ui; window procedures call
// start() and post(), the program's main calls run(). No Qt types in this interface.
#pragma once

#include <cstddef>
#include <functional>

namespace ui {

// START(procedure): creates a logical thread and runs procedure on it until it first waits,
// then returns the new thread's number (2, 3, ...; the main stack is thread 1). stackBytes
// below the runtime's generous minimum is raised to it.
int start(std::function<void()> procedure, std::size_t stackBytes = 0);

// POST(event, control, thread): queues an event for the thread's top window (thread 0: the
// running thread). Posting a runtime event makes the runtime act as if the user did it.
// Returns false when the thread has no window to take it.
bool post(int event, int control = 0, int thread = 0);

// True while thread is a running logical thread (the main stack, thread 1, always is).
bool isThreadRunning(int thread);

// Ties the running logical thread to another for its life: while it lives, a modal box, dialog or
// window of either thread disables the windows of both. Two threads whose windows work on one thing
// (a window and its tool window) so never take input that the other's modal call would leave
// waiting, or apply to something else once it returns.
class ModalTie {
 public:
  explicit ModalTie(int thread);
  ~ModalTie();
  ModalTie(const ModalTie&) = delete;
  ModalTie& operator=(const ModalTie&) = delete;

 private:
  int first_;
  int second_;
};

// Runs the scheduler on the main stack until every logical thread has ended: Qt's event
// loop, resuming each thread whose window has an event. The program's main calls this (after
// its own frame procedure returns, when the frame runs on the main stack). A window procedure
// on the main stack needs no call: its waits run the scheduler.
void run();

// Runs Qt's pending events and every logical thread that can go on, until each of them waits
// for an event that has not come yet or has ended. Call only on the main stack.
void runUntilIdle();

}  // namespace ui
