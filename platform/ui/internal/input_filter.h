// The filter installed on a window's client area, toolbar and control widgets: it turns Qt's
// mouse and key input into the window's events. Internal header of platform/ui.
#pragma once

#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QKeyEvent;

namespace ui {
class WindowHost;
class WindowModel;
}  // namespace ui

namespace ui::widgets {

class TextStandIn;

// Whether the mouse over a control reaches its procedure (MouseIn, MouseMove, MouseOut, MouseUp):
// an immediate control's does; an immediate entry reports its typed changes instead (NewSelection).
bool reportsMouse(const WindowModel& model, int control);

class InputFilter : public QObject {
 public:
  explicit InputFilter(WindowHost* host) : QObject(nullptr), host_(host) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowModel& model() const;
  bool reportsMouse(int control) const;
  // The control a mouse event on widget concerns: the widget's, or on an item view the item under
  // the mouse, or while a button is held the one it went down on.
  int controlUnder(QWidget* widget, QMouseEvent* event);
  bool isPropagated(QWidget* widget, QMouseEvent* event);
  bool passToEditor(TextStandIn* standIn, QEvent* event);
  bool mousePress(QWidget* widget, QMouseEvent* event, bool doubleClick);
  bool mouseMove(QWidget* widget, QMouseEvent* event);
  bool mouseRelease(QWidget* widget, QMouseEvent* event);
  bool keyPress(QWidget* widget, QKeyEvent* event);
  // Enter that no control took, reaching the client area: presses the button it came from, else
  // the window's default button. True when a button was pressed. Sees every key press first, to
  // know where it began.
  bool enterPressesButton(QWidget* widget, QKeyEvent* event);
  void beginDrag(int control);
  void finishDrag(QPointF atClient, QPointF global);
  QPointF clientPoint(QWidget* widget, QPointF local) const;
  void noteMouse(QWidget* widget, QPointF local);

  WindowHost* host_;
  bool replaying_ = false;
  int pressedControl_ = -1;  // a left press that may start a drag; -1 none
  int pressedItem_ = -1;     // on an item view, the control a button went down on; -1 none held
  QPointF pressClient_;
  QPointer<QWidget> lastWidget_;  // the last mouse event seen, to know it when it propagates
  QEvent::Type lastType_ = QEvent::None;
  QPointF lastGlobal_;  // where that press was, in client-area pixels
  // The key press a control saw last, and that control, so that the same press passed on to the
  // client area is known as that control's; cleared when it arrives or a key is let go.
  const QEvent* keySeen_ = nullptr;
  int keyOrigin_ = -1;
};

}  // namespace ui::widgets
