// The Qt widgets behind a WindowHost: the window itself, the painted canvas controls, and the
// input filter that turns Qt's mouse and key events into the runtime's events. Internal header
// of platform/ui; only window_host.cpp and the test runtime use it.
#pragma once

#include <QEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include "platform/ui/message.h"
#include "platform/ui/window_spec.h"

namespace ui {
class WindowHost;
struct ControlState;
}  // namespace ui

namespace ui::widgets {

Qt::CursorShape cursorShape(Cursor cursor);
QColor toQColor(long color);  // 0BBGGRRh
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
QKeySequence keySequenceOf(int keyCode);  // the runtime's key code as a Qt shortcut
int mouseCodeOf(Qt::MouseButton button, bool doubleClick, Qt::KeyboardModifiers modifiers);

class WindowWidget : public QMainWindow {
 public:
  explicit WindowWidget(WindowHost* host);
  bool isOpened() const { return opened_; }
  void setOpened(bool opened) { opened_ = opened; }
  // The widget outside: the MDI sub-window holding it, or itself.
  QWidget* outer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  WindowHost* host_;
  bool opened_ = false;
  bool activatedOnce_ = false;
};

// A control the runtime paints itself: strings, images, regions, lines, boxes, groups and drawn
// check boxes. It reads its logical properties at paint time.
class CanvasWidget : public QWidget {
 public:
  CanvasWidget(WindowHost* host, int number, QWidget* parent);
  int number() const { return number_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  WindowHost* host_;
  int number_;
};

// Installed on the client area, the toolbar and every control widget of one window.
class InputFilter : public QObject {
 public:
  explicit InputFilter(WindowHost* host) : QObject(nullptr), host_(host) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isPropagated(QWidget* widget, QMouseEvent* event);
  bool passToEditor(class TextStandIn* standIn, QEvent* event);
  bool mousePress(QWidget* widget, QMouseEvent* event, bool doubleClick);
  bool mouseMove(QWidget* widget, QMouseEvent* event);
  bool mouseRelease(QWidget* widget, QMouseEvent* event);
  bool keyPress(QWidget* widget, QKeyEvent* event);
  void beginDrag(int control);
  void finishDrag(QPointF atClient, QPointF global);
  QPointF clientPoint(QWidget* widget, QPointF local) const;
  void noteMouse(QWidget* widget, QPointF local);

  WindowHost* host_;
  bool replaying_ = false;
  int pressedControl_ = -1;  // a left press that may start a drag; -1 none
  QPointF pressClient_;
  QPointer<QWidget> lastWidget_;  // the last mouse event seen, to know it when it propagates
  QEvent::Type lastType_ = QEvent::None;
  QPointF lastGlobal_;  // where that press was, in client-area pixels
};

}  // namespace ui::widgets
