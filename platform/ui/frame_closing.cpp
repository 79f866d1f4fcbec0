// Closing the application frame: the other threads' windows close down first, while the frame is
// still there, and a window that stays (its user cancelled a question) keeps the frame open, so that
// everything is as it was. Layer: platform/ui; the procedures answer CloseDown on their own fibers.
#include <algorithm>
#include <vector>

#include "internal/runtime.h"
#include "internal/scheduler.h"
#include "internal/window_host.h"
#include "platform/ui/events.h"

namespace ui {

using detail::Runtime;
using detail::Scheduler;

namespace {

bool isOpen(const WindowHost* window) {
  const auto& open = Runtime::instance().windows();
  return std::find(open.begin(), open.end(), window) != open.end();
}

// The window has answered its CloseDown: it closed, or took it and waits with nothing queued (what
// it does after answering, such as closing a window of its own, has happened too).
bool hasAnswered(const WindowHost* window) {
  if (!isOpen(window)) return true;
  const WindowModel& model = window->model();
  return !model.hasQueuedEvents() && model.current().event != Event::CloseDown;
}

}  // namespace

bool WindowHost::mayClose() {
  if (model_.spec().kind != WindowKind::Frame) return true;
  std::vector<WindowHost*> others;
  for (WindowHost* window : Runtime::instance().windows())
    if (window->model_.thread() != model_.thread()) others.push_back(window);
  if (others.empty()) return true;
  for (WindowHost* window : others)
    window->model_.post(Event::CloseDown, 0);
  Scheduler::instance().waitUntil(
      std::function<bool()>([&others] { return std::all_of(others.begin(), others.end(), hasAnswered); }));
  return std::none_of(
      Runtime::instance().windows().begin(), Runtime::instance().windows().end(),
      [this](const WindowHost* window) { return window->model_.thread() != model_.thread(); });
}

}  // namespace ui
