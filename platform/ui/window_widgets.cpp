// The Qt widget of a window: closing, moving, sizing, maximising and activation queued as the
// window's events, for a window of its own and for a child inside the application frame alike.
// Layer: platform/ui; it only queues events: window procedures run later on their own fibers.
#include "internal/window_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>

#include "internal/runtime.h"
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

QSize WindowWidget::sizeHint() const {
  return givenSize_.isValid() ? givenSize_ : QMainWindow::sizeHint();
}

bool WindowWidget::isMdiChild() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr;
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The window procedure decides: CloseWindow closes unless it consumes the event.
  event->ignore();
  WindowModel& model = host_->model();
  if (opened_) model.enqueue(model.inputEvent(Event::CloseWindow, 0));
}

void WindowWidget::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // Inside a sub-window the window only moves with the sub-window's frame: the filter reports it.
  if (event->spontaneous() && !isMdiChild()) reportMoved();
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (event->spontaneous() || (isMdiChild() && placing_ == 0)) reportSized();
}

void WindowWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
      event->spontaneous())
    reportMaximized();
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != parentWidget() || !isMdiChild()) return false;
  if (event->type() == QEvent::WindowStateChange && !keyboardBefore_) {
    // Maximized, restored or minimized; the sub-window's own changes meanwhile do not count.
    const auto change = static_cast<QWindowStateChangeEvent*>(event)->oldState() ^ outer()->windowState();
    QWidget* focus = QApplication::focusWidget();
    if ((change & (Qt::WindowMaximized | Qt::WindowMinimized)) && focus && outer()->isAncestorOf(focus))
      keyboardBefore_ = focus;
  }
  // Disabled, the sub-window still sees a click on it as it passes up to the frame.
  if (event->type() == QEvent::MouseButtonPress && !outer()->isEnabled())
    detail::Runtime::instance().bringBlockingBoxToFront(host_);
  if (event->type() == QEvent::Move && placing_ == 0) {
    reportMoved();
  } else if (event->type() == QEvent::WindowStateChange && maximizing_ == 0) {
    // Seen before the sub-window acts on it: Maximize comes before the Sized it causes.
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool maximized = outer()->windowState() & Qt::WindowMaximized;
    if (maximized && !(change->oldState() & Qt::WindowMaximized)) reportMaximized();
  }
  return false;
}

void WindowWidget::giveKeyboardBack() {
  QWidget* had = keyboardBefore_;
  keyboardBefore_ = nullptr;
  QWidget* focus = QApplication::focusWidget();
  if (!had || focus == had || !had->isVisible() || (focus && !outer()->isAncestorOf(focus))) return;
  had->setFocus(Qt::OtherFocusReason);
}

void WindowWidget::reportMoved() {
  if (!opened_) return;
  WindowModel& model = host_->model();
  model.forgetWritten(Prop::Xpos, Prop::Ypos);  // the user moved it: its place is the real one now
  if (!model.isQueued(Event::Moved)) model.enqueue(model.inputEvent(Event::Moved, 0));
}

void WindowWidget::reportSized() {
  if (!opened_) return;
  WindowModel& model = host_->model();
  model.forgetWritten(Prop::Width, Prop::Height);
  if (!model.isQueued(Event::Sized)) model.enqueue(model.inputEvent(Event::Sized, 0));
}

void WindowWidget::reportMaximized() {
  if (!opened_) return;
  WindowModel& model = host_->model();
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
