// The Qt widget of a window: closing, moving, sizing, maximising and activation queued as the
// window's events. Layer: platform/ui; it only queues events: window procedures run later on
// their own fibers.
#include "internal/window_widgets.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

#include "internal/window_host.h"
#include "platform/ui/events.h"

namespace ui::widgets {

WindowWidget::WindowWidget(WindowHost* host) : host_(host) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

QWidget* WindowWidget::outer() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
  return this;
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The window procedure decides: CloseWindow closes unless it consumes the event.
  event->ignore();
  WindowModel& model = host_->model();
  if (opened_) model.enqueue(model.inputEvent(Event::CloseWindow, 0));
}

void WindowWidget::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!opened_ || !event->spontaneous()) return;
  WindowModel& model = host_->model();
  model.forgetWritten(Prop::Xpos, Prop::Ypos);  // the user moved it: its place is the real one now
  model.enqueue(model.inputEvent(Event::Moved, 0));
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!opened_ || !event->spontaneous()) return;
  WindowModel& model = host_->model();
  model.forgetWritten(Prop::Width, Prop::Height);
  model.enqueue(model.inputEvent(Event::Sized, 0));
}

void WindowWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  WindowModel& model = host_->model();
  if (opened_ && event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
      event->spontaneous())
    model.enqueue(model.inputEvent(Event::Maximize, 0));
}

bool WindowWidget::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && opened_) {
    WindowModel& model = host_->model();
    if (activatedOnce_) model.enqueue(model.inputEvent(Event::GainFocus, 0));
    activatedOnce_ = true;
  }
  return QMainWindow::event(event);
}

}  // namespace ui::widgets
