// Qt widgets behind the runtime's windows: the window, the painted canvas controls and the
// input filter that turns mouse and key input into events on the window's queue. Layer:
// platform/ui; it only queues events: window procedures run later on their own fibers.
#include "platform/ui/window_widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "platform/ui/events.h"
#include "platform/ui/runtime.h"
#include "platform/ui/scheduler.h"
#include "platform/ui/text_control.h"
#include "platform/ui/window_host.h"

namespace ui::widgets {

Qt::CursorShape cursorShape(Cursor cursor) {
  switch (cursor) {
    case Cursor::Wait:
      return Qt::WaitCursor;
    case Cursor::Cross:
      return Qt::CrossCursor;
    case Cursor::Move:
      return Qt::SizeAllCursor;
    case Cursor::SizeNWSE:
      return Qt::SizeFDiagCursor;
    case Cursor::SizeNESW:
      return Qt::SizeBDiagCursor;
    case Cursor::SizeWE:
      return Qt::SizeHorCursor;
    case Cursor::SizeNS:
      return Qt::SizeVerCursor;
    case Cursor::Normal:
      break;
  }
  return Qt::ArrowCursor;
}

QColor toQColor(long color) {
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

namespace {

int modifierBits(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= Key::Shift;
  if (modifiers & Qt::ControlModifier) bits |= Key::Ctrl;
  if (modifiers & Qt::AltModifier) bits |= Key::Alt;
  return bits;
}

}  // namespace

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  int code = 0;
  switch (qtKey) {
    case Qt::Key_Backtab:
      return Key::Tab | Key::Shift | (modifierBits(modifiers) & ~Key::Shift);
    case Qt::Key_Tab:
      code = Key::Tab;
      break;
    case Qt::Key_Backspace:
      code = Key::Backspace;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      code = Key::Enter;
      break;
    case Qt::Key_Escape:
      code = Key::Esc;
      break;
    case Qt::Key_Space:
      code = Key::Space;
      break;
    case Qt::Key_PageUp:
      code = Key::PageUp;
      break;
    case Qt::Key_PageDown:
      code = Key::PageDown;
      break;
    case Qt::Key_End:
      code = Key::End;
      break;
    case Qt::Key_Home:
      code = Key::Home;
      break;
    case Qt::Key_Left:
      code = Key::Left;
      break;
    case Qt::Key_Up:
      code = Key::Up;
      break;
    case Qt::Key_Right:
      code = Key::Right;
      break;
    case Qt::Key_Down:
      code = Key::Down;
      break;
    case Qt::Key_Insert:
      code = Key::Insert;
      break;
    case Qt::Key_Delete:
      code = Key::Delete;
      break;
    default:
      if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        code = qtKey;  // the virtual-key codes of letters and digits are their upper-case ASCII
      else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        code = Key::F1 + (qtKey - Qt::Key_F1);
      else
        return 0;
  }
  return code | modifierBits(modifiers);
}

QKeySequence keySequenceOf(int keyCode) {
  int plain = keyCode & 0xFF;
  int key = plain;
  static const std::pair<int, int> named[] = {
      {Key::Tab, Qt::Key_Tab},       {Key::Enter, Qt::Key_Return},  {Key::Esc, Qt::Key_Escape},
      {Key::Delete, Qt::Key_Delete}, {Key::Insert, Qt::Key_Insert}, {Key::Left, Qt::Key_Left},
      {Key::Up, Qt::Key_Up},         {Key::Right, Qt::Key_Right},   {Key::Down, Qt::Key_Down},
  };
  for (auto [code, qt] : named)
    if (plain == code) key = qt;
  if (plain >= Key::F1 && plain < Key::F1 + 12) key = Qt::Key_F1 + (plain - Key::F1);
  int modifiers = 0;
  if (keyCode & Key::Shift) modifiers |= Qt::SHIFT;
  if (keyCode & Key::Ctrl) modifiers |= Qt::CTRL;
  if (keyCode & Key::Alt) modifiers |= Qt::ALT;
  return QKeySequence(key | modifiers);
}

int mouseCodeOf(Qt::MouseButton button, bool doubleClick, Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (button == Qt::LeftButton)
    code = doubleClick ? Key::LeftDoubleClick : Key::LeftButton;
  else if (button == Qt::RightButton)
    code = doubleClick ? Key::RightDoubleClick : Key::RightButton;
  else
    return 0;
  return code | modifierBits(modifiers);
}

// --- WindowWidget ---------------------------------------------------------------------------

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
  if (opened_) host_->enqueue(host_->inputEvent(Event::CloseWindow, 0));
}

void WindowWidget::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!opened_ || !event->spontaneous()) return;
  host_->forgetWritten(Prop::Xpos, Prop::Ypos);  // the user moved it: its place is the real one now
  host_->enqueue(host_->inputEvent(Event::Moved, 0));
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!opened_ || !event->spontaneous()) return;
  host_->forgetWritten(Prop::Width, Prop::Height);
  host_->enqueue(host_->inputEvent(Event::Sized, 0));
}

void WindowWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (opened_ && event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
      event->spontaneous())
    host_->enqueue(host_->inputEvent(Event::Maximize, 0));
}

bool WindowWidget::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && opened_) {
    if (activatedOnce_) host_->enqueue(host_->inputEvent(Event::GainFocus, 0));
    activatedOnce_ = true;
  }
  return QMainWindow::event(event);
}

// --- CanvasWidget ---------------------------------------------------------------------------

CanvasWidget::CanvasWidget(WindowHost* host, int number, QWidget* parent)
    : QWidget(parent), host_(host), number_(number) {
  setAttribute(Qt::WA_NoSystemBackground);
}

namespace {

int alignmentOf(const WindowHost& host, int number) {
  if (host.property(number, Prop::Right, 0).number()) return Qt::AlignRight;
  if (host.property(number, Prop::Center, 0).number()) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

void paintBackground(QPainter& painter, const WindowHost& host, int number, QRect area) {
  long color = host.property(number, Prop::Color, 0).number();
  if (color != -1 && !host.property(number, Prop::Trn, 0).number()) painter.fillRect(area, toQColor(color));
}

}  // namespace

void CanvasWidget::paintEvent(QPaintEvent*) {
  const ControlState* state = host_->state(number_);
  if (!state) return;
  QPainter painter(this);
  painter.setFont(host_->controlFont(number_));
  const WindowHost& host = *host_;
  long fontColor = host.textColor(number_);
  QColor textColor = fontColor == -1 ? QColor(Qt::black) : toQColor(fontColor);
  QRect area = rect();
  QString text = QString::fromStdString(host.property(number_, Prop::Text, 0).text());
  switch (state->kind) {
    case ControlKind::String:
    case ControlKind::SString:
      paintBackground(painter, host, number_, area);
      painter.setPen(textColor);
      painter.drawText(area, alignmentOf(host, number_) | Qt::AlignTop | Qt::TextSingleLine, text);
      break;
    case ControlKind::Image: {
      if (text.isEmpty()) break;
      QImage image(text);
      if (!image.isNull()) painter.drawImage(area, image);
      break;
    }
    case ControlKind::Region:
    case ControlKind::Box: {
      long border = host.property(number_, Prop::Color, 0).number();
      long fill = host.property(number_, Prop::Fill, 0).number();
      bool round = state->kind == ControlKind::Box && host.property(number_, Prop::Round, 0).number();
      painter.setRenderHint(QPainter::Antialiasing, round);
      painter.setPen(border == -1 ? QPen(Qt::NoPen) : QPen(toQColor(border)));
      painter.setBrush(fill == -1 ? QBrush(Qt::NoBrush) : QBrush(toQColor(fill)));
      QRect box = area.adjusted(0, 0, -1, -1);
      if (round)
        painter.drawRoundedRect(box, 6, 6);
      else
        painter.drawRect(box);
      break;
    }
    case ControlKind::Line: {
      long color = host.property(number_, Prop::Color, 0).number();
      painter.setPen(color == -1 ? QColor(Qt::black) : toQColor(color));
      long width = host.property(number_, Prop::Width, 0).number();
      long height = host.property(number_, Prop::Height, 0).number();
      // A line runs from (x, y) to (x + width, y + height); either may be negative.
      QPoint from(width < 0 ? area.right() : 0, height < 0 ? area.bottom() : 0);
      QPoint to(width < 0 ? 0 : area.right(), height < 0 ? 0 : area.bottom());
      painter.drawLine(from, to);
      break;
    }
    case ControlKind::Group: {
      paintBackground(painter, host, number_, area);
      if (!host.property(number_, Prop::Boxed, 0).number()) break;
      QFontMetrics metrics(painter.font());
      int top = metrics.height() / 2;
      painter.setPen(QColor(Qt::gray));
      painter.drawRect(area.adjusted(0, top, -1, -1));
      if (!text.isEmpty()) {
        QRect label(6, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        painter.fillRect(label, palette().window());
        painter.setPen(textColor);
        painter.drawText(label, Qt::AlignCenter, text);
      }
      break;
    }
    case ControlKind::Check: {
      paintBackground(painter, host, number_, area);
      int side = 13;
      QRect box(1, (area.height() - side) / 2, side - 1, side - 1);
      painter.setPen(QColor(Qt::darkGray));
      painter.setBrush(Qt::white);
      painter.drawRect(box);
      if (host.property(number_, Prop::Checked, 0).number()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(box.left() + 3, box.center().y(), box.center().x() - 1, box.bottom() - 3);
        painter.drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 2, box.top() + 3);
      }
      painter.setPen(textColor);
      painter.drawText(area.adjusted(side + 4, 0, 0, 0), alignmentOf(host, number_) | Qt::AlignVCenter, text);
      break;
    }
    default:
      break;
  }
}

// --- InputFilter ----------------------------------------------------------------------------

QPointF InputFilter::clientPoint(QWidget* widget, QPointF local) const {
  // Within the window, offsets keep the fractions of a pixel that global positions round away.
  QWidget* client = host_->client();
  if (widget == client || client->isAncestorOf(widget)) return widget->mapTo(client, local);
  return client->mapFromGlobal(widget->mapToGlobal(local));
}

void InputFilter::noteMouse(QWidget* widget, QPointF local) {
  QPointF point = clientPoint(widget, local);
  host_->noteMouse(host_->unitsX(point.x()), host_->unitsY(point.y()));
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || replaying_ || !host_->isOpen()) return false;
  if (auto* standIn = dynamic_cast<TextStandIn*>(widget); standIn && passToEditor(standIn, event))
    return true;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      if (isPropagated(widget, static_cast<QMouseEvent*>(event))) return false;
      break;
    default:
      break;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return mousePress(widget, static_cast<QMouseEvent*>(event), false);
    case QEvent::MouseButtonDblClick:
      return mousePress(widget, static_cast<QMouseEvent*>(event), true);
    case QEvent::MouseMove:
      return mouseMove(widget, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      return mouseRelease(widget, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
      return keyPress(widget, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
      // A control's message shows in the status bar's first zone while it has the focus.
      int control = host_->controlAt(widget);
      std::string text = control > 0 ? host_->property(control, Prop::Msg, 0).text() : std::string();
      if (!text.empty()) host_->setProperty(0, Prop::StatusText, Value(text), 1);
      return false;
    }
    case QEvent::Enter:
    case QEvent::Leave: {
      if (event->type() == QEvent::Enter && isEnteredAlready(widget)) return false;
      int control = host_->controlAt(widget);
      if (control > 0 && host_->property(control, Prop::Imm, 0).number()) {
        noteMouse(widget, widget->mapFromGlobal(QCursor::pos()));
        host_->enqueue(
            host_->inputEvent(event->type() == QEvent::Enter ? Event::MouseIn : Event::MouseOut, control));
      }
      return false;
    }
    default:
      return false;
  }
}

bool InputFilter::passToEditor(TextStandIn* standIn, QEvent* event) {
  // Input the editor would have taken makes the editor and goes on to it; an alerted press or
  // key is the procedure's, as over the editor. A retired stand-in passes on the rest of a press.
  QWidget* editor = standIn->successor();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
      if (!editor) {
        int code =
            mouseCodeOf(mouse->button(), event->type() == QEvent::MouseButtonDblClick, mouse->modifiers());
        if (!press || (code && host_->isAlerted(standIn->number(), code))) return false;
        editor = host_->textEditor(standIn->number());
      }
      auto* area = static_cast<QPlainTextEdit*>(editor)->viewport();
      QWidget* target = area->geometry().contains(mouse->position().toPoint()) ? area : editor;
      QMouseEvent passed(event->type(), target->mapFrom(editor, mouse->position()), mouse->globalPosition(),
                         mouse->button(), mouse->buttons(), mouse->modifiers());
      QCoreApplication::sendEvent(target, &passed);
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!editor) {
        int code = keyCodeOf(key->key(), key->modifiers());
        if (event->type() == QEvent::KeyRelease || (code && host_->isAlerted(standIn->number(), code)))
          return false;
        editor = host_->textEditor(standIn->number());
      }
      QKeyEvent passed(event->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       ushort(key->count()));
      QCoreApplication::sendEvent(editor, &passed);
      return true;
    }
    case QEvent::FocusIn:
      if (!editor) host_->textEditor(standIn->number());
      return true;
    case QEvent::Enter:
    case QEvent::Leave:
      return editor != nullptr;
    default:
      return false;
  }
}

bool InputFilter::isPropagated(QWidget* widget, QMouseEvent* event) {
  // A control that ignores a mouse event passes it on to its parent, where this filter sees it
  // again (with the position rounded to whole pixels); the control has already answered for it.
  bool again = lastWidget_ && lastWidget_ != widget && widget->isAncestorOf(lastWidget_) &&
               event->type() == lastType_ && event->globalPosition() == lastGlobal_;
  if (!again) {
    lastWidget_ = widget;
    lastType_ = event->type();
    lastGlobal_ = event->globalPosition();
  }
  return again;
}

bool InputFilter::mousePress(QWidget* widget, QMouseEvent* event, bool doubleClick) {
  int control = host_->controlAt(widget);
  if (control < 0) return false;
  noteMouse(widget, event->position());
  int code = mouseCodeOf(event->button(), doubleClick, event->modifiers());
  bool draggable = event->button() == Qt::LeftButton && !doubleClick && control > 0 &&
                   !host_->property(control, Prop::DragID, 0).isEmpty();
  if (code && host_->isAlerted(control, code)) {
    EventRecord record = host_->inputEvent(Event::PreAlert, control, code);
    // Consumed, the press does what it would have done unalerted: a drag may begin, a button runs.
    QPointer<QWidget> target(widget);
    QPointF atClient = clientPoint(widget, event->position());
    record.ownAction = [this, target, control, draggable, atClient] {
      if (!target) return;
      if (draggable) {
        pressedControl_ = control;
        pressClient_ = atClient;
      }
      if (auto* button = qobject_cast<QAbstractButton*>(target.data())) button->click();
    };
    host_->enqueue(std::move(record));
    return true;
  }
  if (draggable) {
    pressedControl_ = control;
    pressClient_ = clientPoint(widget, event->position());
  }
  return dynamic_cast<CanvasWidget*>(widget) != nullptr;
}

bool InputFilter::mouseMove(QWidget* widget, QMouseEvent* event) {
  noteMouse(widget, event->position());
  if (pressedControl_ > 0 && (event->buttons() & Qt::LeftButton)) {
    if ((clientPoint(widget, event->position()) - pressClient_).manhattanLength() >= 2)
      beginDrag(pressedControl_);
  }
  int control = host_->activeDrag() ? host_->activeDrag()->sourceControl : host_->controlAt(widget);
  if (control > 0 && host_->property(control, Prop::Imm, 0).number()) {
    EventRecord record = host_->inputEvent(Event::MouseMove, control);
    host_->enqueue(std::move(record));
  }
  return false;
}

void InputFilter::beginDrag(int control) {
  pressedControl_ = -1;
  auto session = std::make_shared<DragSession>();
  session->source = host_;
  session->sourceControl = control;
  QString ids = QString::fromStdString(host_->property(control, Prop::DragID, 0).text());
  for (const QString& id : ids.split(',', Qt::SkipEmptyParts))
    session->ids.push_back(id.trimmed().toStdString());
  host_->activeDrag() = session;
  // The drag starts where the button went down.
  QPointF local = pressClient_;
  EventRecord record = host_->inputEvent(Event::Dragging, control);
  record.mouseX = host_->unitsX(local.x());
  record.mouseY = host_->unitsY(local.y());
  record.drag = session;
  host_->enqueue(std::move(record));
}

bool InputFilter::mouseRelease(QWidget* widget, QMouseEvent* event) {
  noteMouse(widget, event->position());
  pressedControl_ = -1;
  if (host_->activeDrag() && event->button() == Qt::LeftButton) {
    finishDrag(clientPoint(widget, event->position()), event->globalPosition());
    return false;
  }
  int control = host_->controlAt(widget);
  if (control > 0 && host_->property(control, Prop::Imm, 0).number())
    host_->enqueue(host_->inputEvent(Event::MouseUp, control));
  return false;
}

void InputFilter::finishDrag(QPointF atClient, QPointF global) {
  std::shared_ptr<DragSession> session = std::move(host_->activeDrag());
  host_->activeDrag() = nullptr;
  // The source always learns that its drag ended (Drag), with the mouse where it was released.
  EventRecord ended = host_->inputEvent(Event::Drag, session->sourceControl);
  ended.drag = session;
  host_->enqueue(std::move(ended));
  // The target: the topmost window under the mouse, its topmost control accepting one of the
  // drag's identifiers, else the window itself when it accepts one.
  for (auto it = detail::Runtime::instance().windows().rbegin();
       it != detail::Runtime::instance().windows().rend(); ++it) {
    WindowHost* target = *it;
    QWidget* outer = target->widget()->outer();
    if (!outer->isVisible() || !outer->frameGeometry().contains(global.toPoint())) continue;
    // The source's client position moved by the whole-pixel offset between the two windows.
    QPoint offset = target->client()->mapFromGlobal(host_->client()->mapToGlobal(QPoint(0, 0)));
    QPointF local = atClient + QPointF(offset);
    target->noteMouse(target->unitsX(local.x()), target->unitsY(local.y()));
    auto [control, id] = target->dropTargetAt(global, session->ids);
    if (!id.empty()) {
      EventRecord dropped = target->inputEvent(Event::Drop, control);
      dropped.dropId = id;
      dropped.drag = session;
      target->enqueue(std::move(dropped));
    }
    return;
  }
}

bool InputFilter::keyPress(QWidget* widget, QKeyEvent* event) {
  int code = keyCodeOf(event->key(), event->modifiers());
  if (!code) return false;
  int control = host_->controlAt(widget);
  if (control < 0) control = 0;
  if (!host_->isAlerted(control, code)) return false;
  EventRecord record = host_->inputEvent(Event::PreAlert, control, code);
  // Consumed, the key goes to the control as if it had not been alerted.
  QPointer<QWidget> target(widget);
  auto copy = std::make_shared<QKeyEvent>(event->type(), event->key(), event->modifiers(), event->text());
  record.ownAction = [this, target, copy] {
    if (!target) return;
    QWidget* to = target;
    if (auto* standIn = dynamic_cast<TextStandIn*>(to)) to = host_->textEditor(standIn->number());
    if (!to) return;
    replaying_ = true;
    QCoreApplication::sendEvent(to, copy.get());
    replaying_ = false;
  };
  host_->enqueue(std::move(record));
  return true;
}

}  // namespace ui::widgets
