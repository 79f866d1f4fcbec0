// POST between logical threads: queues an event on a thread's top window. Layer: platform/ui.
#include "platform/ui/runtime.h"
#include "platform/ui/scheduler.h"
#include "platform/ui/threads.h"
#include "platform/ui/window_host.h"

namespace ui {

bool post(int event, int control, int thread) {
  if (thread == 0) thread = detail::Scheduler::instance().currentThread();
  WindowHost* window = detail::Runtime::instance().topWindow(thread);
  if (!window) return false;
  window->model().post(event, control);
  return true;
}

}  // namespace ui
