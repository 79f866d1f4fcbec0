// The fiber scheduler: logical threads as Boost.Context fibers on Qt's GUI thread, switched
// together with their ThreadContext. Layer: platform/ui; the only place that switches stacks.
// It never nests Qt event loops: only the main stack calls processEvents.
#include "internal/scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>
#include <stdexcept>

#include "platform/ui/threads.h"

#ifdef TOLMERIN_SANITIZE
#include <sanitizer/common_interface_defs.h>
#endif

namespace ui::detail {

namespace ctx = boost::context;

// Fibers get far more stack than the old platform's 25000 bytes: window procedures keep whole
// records and queues in locals.
#ifdef TOLMERIN_SANITIZE
constexpr std::size_t minimumStack = 8u << 20;
#else
constexpr std::size_t minimumStack = 2u << 20;
#endif

struct LogicalThread {
  int number = 1;
  int starter = 0;                         // the thread that started it
  std::unique_ptr<ThreadContext> context;  // null for the main stack (the main context)
  std::function<void()> procedure;
  ctx::fiber fiber;             // the suspended fiber, seen from its resumer
  ctx::fiber caller;            // inside the fiber: the context that resumed it
  std::function<long()> ready;  // while waiting: >= 0 once it can go on
  bool finished = false;
  bool ending = false;   // endAllThreads asked it to unwind
  bool onChain = false;  // running, or resumed another that runs
  const void* stackBottom = nullptr;
  std::size_t stackSize = 0;
  const void* callerBottom = nullptr;
  std::size_t callerSize = 0;
};

namespace {

// Thrown inside a waiting fiber so that its stack unwinds when the runtime ends it.
struct ThreadEnding {};

void startSwitch(void** fakeStack, const void* bottom, std::size_t size) {
#ifdef TOLMERIN_SANITIZE
  __sanitizer_start_switch_fiber(fakeStack, bottom, size);
#else
  (void)fakeStack, (void)bottom, (void)size;
#endif
}

void finishSwitch(void* fakeStack, const void** oldBottom, std::size_t* oldSize) {
#ifdef TOLMERIN_SANITIZE
  __sanitizer_finish_switch_fiber(fakeStack, oldBottom, oldSize);
#else
  (void)fakeStack, (void)oldBottom, (void)oldSize;
#endif
}

// A guarded stack that tells the thread record where it lies (for the sanitizer's annotations).
class RecordingStack {
 public:
  RecordingStack(std::size_t size, LogicalThread* thread) : inner_(size), thread_(thread) {}
  ctx::stack_context allocate() {
    ctx::stack_context stack = inner_.allocate();
    thread_->stackBottom = static_cast<char*>(stack.sp) - stack.size;
    thread_->stackSize = stack.size;
    return stack;
  }
  void deallocate(ctx::stack_context& stack) noexcept { inner_.deallocate(stack); }

 private:
  ctx::protected_fixedsize_stack inner_;
  LogicalThread* thread_;
};

void yieldToCaller(LogicalThread& thread) {
  void* fake = nullptr;
  startSwitch(&fake, thread.callerBottom, thread.callerSize);
  thread.caller = std::move(thread.caller).resume();
  finishSwitch(fake, &thread.callerBottom, &thread.callerSize);
}

}  // namespace

Scheduler& Scheduler::instance() {
  static Scheduler scheduler;
  return scheduler;
}

Scheduler::Scheduler() : main_(std::make_unique<LogicalThread>()) {
  running_ = main_.get();
  main_->onChain = true;
}

int Scheduler::currentThread() const {
  return running_->number;
}

bool Scheduler::isOnMainStack() const {
  return running_ == main_.get();
}

bool Scheduler::isRunning(int thread) const {
  return thread == 1 || threads_.count(thread) != 0;
}

int Scheduler::starterOf(int thread) const {
  auto found = threads_.find(thread);
  return found == threads_.end() ? 0 : found->second->starter;
}

int Scheduler::start(std::function<void()> procedure, std::size_t stackBytes) {
  auto owned = std::make_unique<LogicalThread>();
  LogicalThread* thread = owned.get();
  thread->number = nextNumber_++;
  thread->starter = currentThread();
  thread->context = std::make_unique<ThreadContext>(thread->number);
  thread->procedure = std::move(procedure);
  std::size_t size = std::max(stackBytes, minimumStack);
  thread->fiber =
      ctx::fiber(std::allocator_arg, RecordingStack(size, thread), [this, thread](ctx::fiber&& caller) {
        finishSwitch(nullptr, &thread->callerBottom, &thread->callerSize);
        thread->caller = std::move(caller);
        try {
          if (!thread->ending) thread->procedure();
        } catch (const ctx::detail::forced_unwind&) {
          throw;
        } catch (const ThreadEnding&) {
        } catch (...) {
          if (!pending_) pending_ = std::current_exception();
        }
        thread->finished = true;
        startSwitch(nullptr, thread->callerBottom, thread->callerSize);
        return std::move(thread->caller);
      });
  int number = thread->number;
  threads_.emplace(number, std::move(owned));
  resume(*thread);
  if (isOnMainStack()) rethrowPending();
  return number;
}

void Scheduler::resume(LogicalThread& thread) {
  LogicalThread* previous = running_;
  running_ = &thread;
  thread.onChain = true;
  thread.ready = nullptr;
  setCurrentContext(thread.context.get());
  void* fake = nullptr;
  startSwitch(&fake, thread.stackBottom, thread.stackSize);
  thread.fiber = std::move(thread.fiber).resume();
  finishSwitch(fake, nullptr, nullptr);
  thread.onChain = false;
  running_ = previous;
  setCurrentContext(previous->context.get());
  if (thread.finished) {
    // The context's values (tables, record buffers) go with the thread, destroyed as its own.
    auto found = threads_.find(thread.number);
    std::unique_ptr<LogicalThread> ended = std::move(found->second);
    threads_.erase(found);
    setCurrentContext(ended->context.get());
    ended->context.reset();
    setCurrentContext(previous->context.get());
  }
}

void Scheduler::waitUntil(std::function<long()> ready) {
  LogicalThread& thread = *running_;
  if (&thread == main_.get()) {
    QElapsedTimer idle;
    idle.start();
    while (ready() < 0) {
      if (runReadyThreads()) {
        idle.restart();
        continue;
      }
      if (testMode_) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (idle.elapsed() > 10000)
          throw std::logic_error("the main stack waits for an event that nothing will send");
        if (ready() < 0 && !runReadyThreads()) QThread::msleep(1);
      } else {
        processEvents();
      }
    }
    return;
  }
  if (thread.ending) throw ThreadEnding{};
  if (ready() >= 0) return;
  thread.ready = std::move(ready);
  yieldToCaller(thread);
  thread.ready = nullptr;
  if (thread.ending) throw ThreadEnding{};
}

void Scheduler::waitUntil(const std::function<bool()>& done) {
  waitUntil(std::function<long()>([done] { return done() ? 0L : -1L; }));
}

bool Scheduler::runReadyThreads() {
  if (!isOnMainStack()) return false;
  bool ran = false;
  // A bounded round: a procedure that keeps posting itself events must not starve Qt's input.
  for (int round = 0; round < 1000; ++round) {
    LogicalThread* next = nullptr;
    long best = 0;
    for (auto& [number, thread] : threads_) {
      if (thread->onChain || !thread->ready) continue;
      long when = thread->ready();
      if (when >= 0 && (!next || when < best)) {
        next = thread.get();
        best = when;
      }
    }
    if (!next) return ran;
    resume(*next);
    ran = true;
    rethrowPending();
  }
  return ran;
}

void Scheduler::rethrowPending() {
  if (!pending_) return;
  std::exception_ptr failure = pending_;
  pending_ = nullptr;
  std::rethrow_exception(failure);
}

void Scheduler::runUntilIdle() {
  if (!isOnMainStack()) throw std::logic_error("runUntilIdle is for the main stack");
  int quietRounds = 0;
  while (quietRounds < 3) {
    bool ran = runReadyThreads();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ran = runReadyThreads() || ran;
    quietRounds = ran ? 0 : quietRounds + 1;
  }
}

void Scheduler::runUntilAllEnded() {
  if (!isOnMainStack()) throw std::logic_error("run is for the main stack");
  while (!threads_.empty()) {
    if (!runReadyThreads()) processEvents();
  }
}

void Scheduler::processEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  // Qt deletes what deleteLater() asked only when an event loop it runs returns, and the main
  // stack runs none: widgets gone from their windows and closed boxes are deleted here, after what
  // was posted to them was delivered. Delivering one kind of event leaves the places of those
  // delivered in Qt's list of posted events, each later post looking through them, until a
  // delivery of every kind clears them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents();
}

void Scheduler::endAllThreads() {
  for (int round = 0; round < 100 && !threads_.empty(); ++round) {
    std::vector<LogicalThread*> waiting;
    for (auto& [number, thread] : threads_)
      if (!thread->onChain) waiting.push_back(thread.get());
    for (LogicalThread* thread : waiting) {
      thread->ending = true;
      resume(*thread);
    }
  }
  // A procedure that swallowed the unwinding and kept waiting: its fiber is destroyed as is.
  threads_.clear();
  pending_ = nullptr;
  nextNumber_ = 2;
}

ThreadContext* Scheduler::context(int thread) {
  if (thread == 1) return &mainContext();
  auto found = threads_.find(thread);
  return found == threads_.end() ? nullptr : found->second->context.get();
}

}  // namespace ui::detail

namespace ui {

int start(std::function<void()> procedure, std::size_t stackBytes) {
  return detail::Scheduler::instance().start(std::move(procedure), stackBytes);
}

bool isThreadRunning(int thread) {
  return detail::Scheduler::instance().isRunning(thread);
}

void run() {
  detail::Scheduler::instance().runUntilAllEnded();
}

void runUntilIdle() {
  detail::Scheduler::instance().runUntilIdle();
}

}  // namespace ui
