// POST between logical threads: queues an event on a thread's top window. Layer: platform/ui.
#include "internal/runtime.h"
#include "internal/scheduler.h"
#include "internal/window_host.h"
#include "platform/ui/threads.h"

namespace ui {

bool post(int event, int control, int thread) {
  if (thread == 0) thread = detail::Scheduler::instance().currentThread();
  WindowHost* window = detail::Runtime::instance().topWindow(thread);
  if (!window) return false;
  window->model().post(event, control);
  return true;
}

}  // namespace ui
