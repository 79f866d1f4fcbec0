// Values that exist once per logical thread: table instances, use counts, request and response,
// tag queues. Layer: platform/base (platform/ui switches the current context with the fiber);
// no Qt here, so data-only code can hold per-thread values without windows.
#pragma once

#include <functional>
#include <map>
#include <memory>

namespace ui {

// One logical thread's values. The runtime makes a context current while its thread runs;
// the program's main stack has context number 1 until the runtime starts others.
class ThreadContext {
 public:
  explicit ThreadContext(int number) : number_(number) {}
  ThreadContext(const ThreadContext&) = delete;
  ThreadContext& operator=(const ThreadContext&) = delete;
  ~ThreadContext();

  int number() const { return number_; }

  // The value stored under key, created by make on first use; destroyed with the context,
  // newest first.
  void* value(const void* key, const std::function<std::shared_ptr<void>()>& make);

 private:
  struct Slot {
    std::shared_ptr<void> value;
    int order;
  };
  int number_;
  int created_ = 0;
  std::map<const void*, Slot> values_;
};

// The context of the running logical thread.
ThreadContext& currentContext();
// The main stack's context (thread 1).
ThreadContext& mainContext();
// Makes context current (the runtime calls this when it switches fibers); nullptr restores the
// main context.
void setCurrentContext(ThreadContext* context);

// THREAD(): the number of the running logical thread.
inline int currentThread() {
  return currentContext().number();
}

// A value of type T held once per logical thread, default-constructed on each thread's first use.
// Declare it as a global; get() and -> reach the running thread's own copy.
template <class T>
class PerThread {
 public:
  PerThread() = default;
  PerThread(const PerThread&) = delete;
  PerThread& operator=(const PerThread&) = delete;

  T& get() const {
    return *static_cast<T*>(currentContext().value(this, [] { return std::make_shared<T>(); }));
  }
  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }
};

}  // namespace ui
