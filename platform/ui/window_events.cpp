// A window's events: the queue its logical thread takes them from, and what happens to an event
// once the procedure is done with it (a PreAlert's own action, a close). Layer: platform/ui; no
// Qt here: the view turns Qt's input into events and does what posted events ask.
#include <stdexcept>

#include "internal/scheduler.h"
#include "internal/window_model.h"
#include "platform/ui/events.h"

namespace ui {

using detail::Scheduler;

void WindowModel::markOpen() {
  open_ = true;
  enqueue(inputEvent(Event::OpenWindow, 0));
}

void WindowModel::close() {
  if (open_) closeNow();
}

void WindowModel::closeNow() {
  open_ = false;
  acceptAll_ = false;
  queue_.clear();
  activeDrag_.reset();
  if (view_) view_->closed();
}

EventRecord WindowModel::inputEvent(int event, int field, int keyCode) const {
  EventRecord record;
  record.event = event;
  record.field = field;
  record.keyCode = keyCode;
  record.mouseX = mouseX_;
  record.mouseY = mouseY_;
  record.sequence = Scheduler::instance().nextSequence();
  return record;
}

void WindowModel::enqueue(EventRecord record) {
  if (!open_ && record.event != Event::OpenWindow) return;
  if (record.sequence == 0) record.sequence = Scheduler::instance().nextSequence();
  // Mouse moves arriving faster than the procedure takes them replace the one still waiting.
  if (record.event == Event::MouseMove && !queue_.empty() && queue_.back().event == Event::MouseMove &&
      queue_.back().field == record.field) {
    queue_.back() = std::move(record);
    return;
  }
  queue_.push_back(std::move(record));
}

bool WindowModel::isQueued(int event) const {
  for (const EventRecord& pending : queue_)
    if (pending.event == event) return true;
  return false;
}

void WindowModel::post(int event, int control) {
  EventRecord record = inputEvent(event, control);
  record.posted = true;
  enqueue(std::move(record));
}

bool WindowModel::accept() {
  finishCurrent();
  if (!open_) return false;
  if (thread_ != Scheduler::instance().currentThread())
    throw std::logic_error("a window takes its events on its own logical thread");
  if (acceptAll_ && queue_.empty()) queueNextAccept();
  Scheduler::instance().waitUntil(std::function<long()>([this]() -> long {
    if (!open_) return 0;
    return queue_.empty() ? -1 : queue_.front().sequence;
  }));
  if (!open_) return false;
  current_ = std::move(queue_.front());
  queue_.pop_front();
  consumed_ = false;
  retakeInput(current_);
  // What the user typed into an entry is taken only when it passes the entry's checks.
  if (current_.event == Event::Accepted && failsChecks(current_.field, false))
    current_.event = Event::Rejected;
  if (current_.posted && view_) view_->actOnPosted(current_);
  return true;
}

void WindowModel::finishCurrent() {
  EventRecord done = std::move(current_);
  current_ = EventRecord{};
  bool consumed = consumed_;
  consumed_ = false;
  if (!open_) return;
  if (done.event == Event::PreAlert) {
    if (consumed) {
      if (done.ownAction) done.ownAction();
    } else {
      done.event = Event::AlertKey;
      done.ownAction = nullptr;
      done.posted = false;
      queue_.push_front(std::move(done));
    }
  } else if ((done.event == Event::CloseWindow || done.event == Event::CloseDown) && !consumed) {
    if (!view_ || view_->mayClose()) closeNow();
  } else if (done.event == Event::CloseDown && view_) {
    view_->keptOpen();
  }
}

void WindowModel::retakeInput(const EventRecord& record) {
  ControlModel* found = state(record.field);
  if (!found) return;
  for (const auto& [prop, value] : record.input) {
    if (controlProperty(*found, prop) == value) continue;
    found->values[prop] = value;
    if (view_) view_->controlChanged(*found, prop);
  }
}

std::string WindowModel::dropId() const {
  if (current_.drag && !current_.drag->datum.empty() && current_.event == Event::Drop)
    return current_.drag->datum;
  return current_.dropId;
}

void WindowModel::setDropId(std::string_view datum) {
  if (current_.drag)
    current_.drag->datum = std::string(datum);
  else if (activeDrag_)
    activeDrag_->datum = std::string(datum);
}

}  // namespace ui
