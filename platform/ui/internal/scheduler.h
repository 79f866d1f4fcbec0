// The scheduler's inside: logical-thread records, fiber switching and waiting. Internal header
// of platform/ui (the window hosts, dialogs and test runtime use it); window procedures use
// threads.h instead.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>

#include "platform/base/thread_context.h"

namespace ui::detail {

struct LogicalThread;

class Scheduler {
 public:
  static Scheduler& instance();

  // Creates a fiber for procedure and runs it until it first waits; answers its number.
  int start(std::function<void()> procedure, std::size_t stackBytes);

  // The running logical thread's number (1 on the main stack).
  int currentThread() const;
  bool isOnMainStack() const;
  bool isRunning(int thread) const;
  // The thread that started a running thread (1 the main stack); 0 when it is not running.
  int starterOf(int thread) const;

  // Makes the running logical thread wait until ready() answers a sequence number >= 0 (the
  // lower, the sooner it is resumed among ready threads). A fiber switches back to whoever
  // resumed it; the main stack pumps Qt's events and runs the other threads meanwhile.
  void waitUntil(std::function<long()> ready);
  // The same for a plain condition.
  void waitUntil(const std::function<bool()>& done);

  // On the main stack: Qt's pending events and every thread that can go on, until all wait.
  void runUntilIdle();
  // On the main stack: until every fiber has ended.
  void runUntilAllEnded();

  // A number that orders events across threads (earlier events first).
  long nextSequence() { return ++sequence_; }

  // Ends every fiber (unwinding their stacks), forgets any pending failure and numbers the next
  // thread 2 again; for tests.
  void endAllThreads();

  // The context of a running thread (1: the main context), nullptr when it has ended.
  ThreadContext* context(int thread);

  // Test mode: a main-stack wait that cannot be woken fails instead of hanging.
  void setTestMode(bool on) { testMode_ = on; }

 private:
  Scheduler();
  void resume(LogicalThread& thread);
  bool runReadyThreads();  // answers whether any thread ran
  // On the main stack: waits for Qt's events and delivers them.
  void processEvents();
  void rethrowPending();

  std::map<int, std::unique_ptr<LogicalThread>> threads_;
  std::unique_ptr<LogicalThread> main_;
  LogicalThread* running_ = nullptr;
  std::exception_ptr pending_;
  int nextNumber_ = 2;
  long sequence_ = 0;
  bool testMode_ = false;
};

}  // namespace ui::detail
