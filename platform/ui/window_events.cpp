// A window's events: the queue its logical thread takes them from, the runtime's acting on
// posted and consumed events, alerts, and drop targets. Layer: platform/ui; the Qt input that
// feeds the queue is in window_widgets.
#include <QMdiSubWindow>
#include <QWidget>

#include "platform/ui/events.h"
#include "platform/ui/scheduler.h"
#include "platform/ui/window_host.h"
#include "platform/ui/window_widgets.h"

namespace ui {

using detail::Scheduler;

namespace {

// The identifier of list ("a,b") that ids also holds, or empty.
std::string commonId(const std::string& list, const std::vector<std::string>& ids) {
  QStringList accepted = QString::fromStdString(list).split(',', Qt::SkipEmptyParts);
  for (const QString& id : accepted) {
    std::string plain = id.trimmed().toStdString();
    for (const std::string& offered : ids)
      if (offered == plain) return plain;
  }
  return {};
}

}  // namespace

// --- events -------------------------------------------------------------------------------------

EventRecord WindowHost::inputEvent(int event, int field, int keyCode) const {
  EventRecord record;
  record.event = event;
  record.field = field;
  record.keyCode = keyCode;
  record.mouseX = mouseX_;
  record.mouseY = mouseY_;
  record.sequence = Scheduler::instance().nextSequence();
  return record;
}

void WindowHost::enqueue(EventRecord record) {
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

void WindowHost::post(int event, int control) {
  EventRecord record = inputEvent(event, control);
  record.posted = true;
  enqueue(std::move(record));
}

bool WindowHost::accept() {
  finishCurrent();
  if (!open_) return false;
  if (thread_ != Scheduler::instance().currentThread())
    throw std::logic_error("a window takes its events on its own logical thread");
  Scheduler::instance().waitUntil(std::function<long()>([this]() -> long {
    if (!open_) return 0;
    return queue_.empty() ? -1 : queue_.front().sequence;
  }));
  if (!open_) return false;
  current_ = std::move(queue_.front());
  queue_.pop_front();
  consumed_ = false;
  if (current_.posted) actOnPosted(current_);
  return true;
}

void WindowHost::finishCurrent() {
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
    closeNow();
  } else if (done.event == Event::CloseDown && widget_ && !widget_->outer()->isVisible()) {
    // A child that refuses to close down with its frame stays, as a window of its own.
    widget_->outer()->show();
  }
}

void WindowHost::actOnPosted(const EventRecord& record) {
  if (!widget_) return;
  QWidget* outer = widget_->outer();
  switch (record.event) {
    case Event::Maximize:
      outer->showMaximized();
      break;
    case Event::GainFocus:
      outer->raise();
      outer->activateWindow();
      break;
    case Event::Selected:
      select(record.field);
      break;
    default:
      break;
  }
}

std::string WindowHost::dropId() const {
  if (current_.drag && !current_.drag->datum.empty() && current_.event == Event::Drop)
    return current_.drag->datum;
  return current_.dropId;
}

void WindowHost::setDropId(std::string_view datum) {
  if (current_.drag)
    current_.drag->datum = std::string(datum);
  else if (activeDrag_)
    activeDrag_->datum = std::string(datum);
}

void WindowHost::alert(int control, int keyCode, bool on) {
  std::set<int>* keys = &windowAlerts_;
  if (control != 0) {
    ControlState* found = state(control);
    if (!found) return;
    keys = &found->alerts;
  }
  if (on)
    keys->insert(keyCode);
  else
    keys->erase(keyCode);
}

bool WindowHost::isAlerted(int control, int keyCode) const {
  if (windowAlerts_.count(keyCode)) return true;
  const ControlState* found = state(control);
  return found && found->alerts.count(keyCode);
}

void WindowHost::select(int control) {
  const ControlState* found = state(control);
  QWidget* widget = found && found->kind == ControlKind::Text ? textEditor(control) : controlWidget(control);
  if (widget) widget->setFocus(Qt::OtherFocusReason);
}

void WindowHost::display() {
  for (auto& [number, state] : controls_)
    if (state.widget) state.widget->update();
}

void WindowHost::setBlocked(bool blocked) {
  blockDepth_ += blocked ? 1 : -1;
  if (widget_) widget_->outer()->setEnabled(blockDepth_ == 0 && !property(0, Prop::Disable, 0).number());
}

std::pair<int, std::string> WindowHost::dropTargetAt(QPointF global,
                                                     const std::vector<std::string>& ids) const {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    int number = it->second;
    const ControlState* found = state(number);
    if (!found || !found->widget || !found->widget->isVisible()) continue;
    QRect area(found->widget->mapToGlobal(QPoint(0, 0)), found->widget->size());
    if (!area.contains(global.toPoint())) continue;
    std::string id = commonId(property(number, Prop::DropID, 0).text(), ids);
    if (!id.empty()) return {number, id};
  }
  return {0, commonId(property(0, Prop::DropID, 0).text(), ids)};
}

}  // namespace ui
