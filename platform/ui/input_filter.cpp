// The input filter of a window: Qt's mouse and key input turned into the window's events,
// alerted keys and presses, drags between controls and windows, and where a drag may drop.
// Layer: platform/ui; it only queues events: window procedures run later on their own fibers.
#include "internal/input_filter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "internal/canvas_control.h"
#include "internal/item_view.h"
#include "internal/qt_values.h"
#include "internal/runtime.h"
#include "internal/text_control.h"
#include "internal/window_host.h"
#include "internal/window_widgets.h"
#include "platform/ui/events.h"

namespace ui::widgets {

namespace {

// The identifier of list ("a,b") that ids also holds, or empty.
std::string commonId(const std::string& list, const std::vector<std::string>& ids) {
  QStringList accepted = toQt(list).split(',', Qt::SkipEmptyParts);
  for (const QString& id : accepted) {
    std::string plain = fromQt(id.trimmed());
    for (const std::string& offered : ids)
      if (offered == plain) return plain;
  }
  return {};
}

// The control (0: the window) of host that accepts one of ids at a global point, with the id
// that matched; an empty id when nothing there accepts the drag. The topmost control first.
std::pair<int, std::string> dropTargetAt(const WindowHost& host, QPointF global,
                                         const std::vector<std::string>& ids) {
  const WindowModel& model = host.model();
  for (auto it = model.stackingOrder().rbegin(); it != model.stackingOrder().rend(); ++it) {
    int number = it->second;
    QRect area;
    if (const ControlView* view = host.state(number); view && view->item) {
      if (!view->shown || !host.client()->isVisible()) continue;
      area = view->place.translated(host.client()->mapToGlobal(QPoint(0, 0)));
    } else {
      QWidget* widget = host.controlWidget(number);
      if (!widget || !widget->isVisible()) continue;
      area = QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    if (!area.contains(global.toPoint())) continue;
    std::string id = commonId(model.property(number, Prop::DropID, 0).text(), ids);
    if (!id.empty()) return {number, id};
  }
  return {0, commonId(model.property(0, Prop::DropID, 0).text(), ids)};
}

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::Enter:
    case QEvent::Leave:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool reportsMouse(const WindowModel& model, int control) {
  const ControlModel* state = control > 0 ? model.state(control) : nullptr;
  return state && state->kind != ControlKind::Entry && model.controlProperty(*state, Prop::Imm).number();
}

WindowModel& InputFilter::model() const {
  return host_->model();
}

bool InputFilter::reportsMouse(int control) const {
  return widgets::reportsMouse(model(), control);
}

int InputFilter::controlUnder(QWidget* widget, QMouseEvent* event) {
  ItemView* view = host_->itemView();
  if (widget != view) return host_->controlAt(widget);
  // While a button is held the mouse stays with the item it went down on, as with a widget.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
      pressedItem_ < 0)
    pressedItem_ = view->controlAt(event->position());
  const int control = pressedItem_;
  if (event->buttons() == Qt::NoButton) pressedItem_ = -1;
  return control;
}

QPointF InputFilter::clientPoint(QWidget* widget, QPointF local) const {
  // Within the window, offsets keep the fractions of a pixel that global positions round away.
  QWidget* client = host_->client();
  if (widget == client || client->isAncestorOf(widget)) return widget->mapTo(client, local);
  return client->mapFromGlobal(widget->mapToGlobal(local));
}

void InputFilter::noteMouse(QWidget* widget, QPointF local) {
  QPointF point = clientPoint(widget, local);
  model().noteMouse(host_->unitsX(point.x()), host_->unitsY(point.y()));
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !model().isOpen()) return false;
  // A disabled control, or a window a modal call has disabled, takes no input: Qt drops it once
  // past this filter, and it must not become an event that waits for the modal call to end. A
  // press on a window that a dialog or box blocks brings that forward, also where a disabled
  // button keeps the press to itself and the window never sees it.
  if (!widget->isEnabled() && isInput(event->type())) {
    if (event->type() == QEvent::MouseButtonPress) detail::Runtime::instance().bringBlockingBoxToFront(host_);
    return false;
  }
  // A key's own action replayed (an alerted key the procedure let through) presses a button too.
  if (event->type() == QEvent::KeyPress && enterPressesButton(widget, static_cast<QKeyEvent*>(event)))
    return true;
  if (event->type() == QEvent::KeyRelease) keySeen_ = nullptr;
  if (replaying_) return false;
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
      std::string text = control > 0 ? model().property(control, Prop::Msg, 0).text() : std::string();
      if (!text.empty()) model().setProperty(0, Prop::StatusText, Value(text), 1);
      return false;
    }
    case QEvent::Enter:
    case QEvent::Leave: {
      if (widget == host_->itemView()) {
        // The items are entered and left as the mouse moves over them.
        if (event->type() == QEvent::Leave) host_->itemView()->leave();
        return false;
      }
      if (event->type() == QEvent::Enter && isEnteredAlready(widget)) return false;
      int control = host_->controlAt(widget);
      if (reportsMouse(control)) {
        noteMouse(widget, widget->mapFromGlobal(QCursor::pos()));
        model().enqueue(
            model().inputEvent(event->type() == QEvent::Enter ? Event::MouseIn : Event::MouseOut, control));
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
        if (!press || (code && model().isAlerted(standIn->number(), code))) return false;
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
        if (event->type() == QEvent::KeyRelease || (code && model().isAlerted(standIn->number(), code)))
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
  int control = controlUnder(widget, event);
  if (control < 0) return false;
  noteMouse(widget, event->position());
  int code = mouseCodeOf(event->button(), doubleClick, event->modifiers());
  bool draggable = event->button() == Qt::LeftButton && !doubleClick && control > 0 &&
                   !model().property(control, Prop::DragID, 0).isEmpty();
  if (code && model().isAlerted(control, code)) {
    EventRecord record = model().inputEvent(Event::PreAlert, control, code);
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
    model().enqueue(std::move(record));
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
  // With no button held the mouse is over the item under it, which the move concerns.
  int under = -1;
  if (widget == host_->itemView() && event->buttons() == Qt::NoButton) {
    const int item = host_->itemView()->hover(event->position());
    under = item && host_->takesInput(item) ? item : 0;
  }
  if (pressedControl_ > 0 && (event->buttons() & Qt::LeftButton)) {
    if ((clientPoint(widget, event->position()) - pressClient_).manhattanLength() >= 2)
      beginDrag(pressedControl_);
  }
  if (under < 0) under = controlUnder(widget, event);
  int control = model().activeDrag() ? model().activeDrag()->sourceControl : under;
  if (reportsMouse(control)) {
    EventRecord record = model().inputEvent(Event::MouseMove, control);
    model().enqueue(std::move(record));
  }
  return false;
}

void InputFilter::beginDrag(int control) {
  pressedControl_ = -1;
  auto session = std::make_shared<DragSession>();
  session->sourceControl = control;
  QString ids = toQt(model().property(control, Prop::DragID, 0).text());
  for (const QString& id : ids.split(',', Qt::SkipEmptyParts))
    session->ids.push_back(fromQt(id.trimmed()));
  model().activeDrag() = session;
  // The drag starts where the button went down.
  QPointF local = pressClient_;
  EventRecord record = model().inputEvent(Event::Dragging, control);
  record.mouseX = host_->unitsX(local.x());
  record.mouseY = host_->unitsY(local.y());
  record.drag = session;
  model().enqueue(std::move(record));
}

bool InputFilter::mouseRelease(QWidget* widget, QMouseEvent* event) {
  noteMouse(widget, event->position());
  pressedControl_ = -1;
  const int control = controlUnder(widget, event);
  if (model().activeDrag() && event->button() == Qt::LeftButton) {
    finishDrag(clientPoint(widget, event->position()), event->globalPosition());
  } else if (reportsMouse(control)) {
    model().enqueue(model().inputEvent(Event::MouseUp, control));
  }
  // Let go, the mouse is over what lies under it now.
  if (widget == host_->itemView() && event->buttons() == Qt::NoButton)
    host_->itemView()->hover(event->position());
  return false;
}

void InputFilter::finishDrag(QPointF atClient, QPointF global) {
  std::shared_ptr<DragSession> session = std::move(model().activeDrag());
  model().activeDrag() = nullptr;
  // The source always learns that its drag ended (Drag), with the mouse where it was released.
  EventRecord ended = model().inputEvent(Event::Drag, session->sourceControl);
  ended.drag = session;
  model().enqueue(std::move(ended));
  // The target: the topmost window under the mouse, its topmost control accepting one of the
  // drag's identifiers, else the window itself when it accepts one.
  for (auto it = detail::Runtime::instance().windows().rbegin();
       it != detail::Runtime::instance().windows().rend(); ++it) {
    WindowHost* target = *it;
    QWidget* outer = target->widget()->outer();
    // On the screen: a child of the frame has its place in the frame's area.
    const QRect onScreen =
        outer->isWindow() ? outer->frameGeometry() : QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
    if (!outer->isVisible() || !onScreen.contains(global.toPoint())) continue;
    if (!outer->isEnabled()) return;  // a window a modal call disabled takes no drop
    // The source's client position moved by the whole-pixel offset between the two windows.
    QPoint offset = target->client()->mapFromGlobal(host_->client()->mapToGlobal(QPoint(0, 0)));
    QPointF local = atClient + QPointF(offset);
    target->model().noteMouse(target->unitsX(local.x()), target->unitsY(local.y()));
    auto [control, id] = dropTargetAt(*target, global, session->ids);
    if (!id.empty()) {
      EventRecord dropped = target->model().inputEvent(Event::Drop, control);
      dropped.dropId = id;
      dropped.drag = session;
      target->model().enqueue(std::move(dropped));
    }
    return;
  }
}

bool InputFilter::enterPressesButton(QWidget* widget, QKeyEvent* event) {
  if (widget != host_->client()) {
    // A control (or a part of one) sees the press first; what it does not take goes on to the
    // client area, the same event.
    keySeen_ = event;
    keyOrigin_ = host_->controlAt(widget);
    return false;
  }
  const int origin = event == keySeen_ ? keyOrigin_ : 0;
  keySeen_ = nullptr;
  const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                     (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (!enter || origin < 0) return false;
  QAbstractButton* button = host_->buttonForEnter(origin);
  if (!button) return false;
  button->click();
  return true;
}

bool InputFilter::keyPress(QWidget* widget, QKeyEvent* event) {
  int code = keyCodeOf(event->key(), event->modifiers());
  if (!code) return false;
  int control = host_->controlAt(widget);
  if (control < 0) control = 0;
  if (!model().isAlerted(control, code)) {
    // F1 that the window does not take for itself shows its help.
    if (code != Key::F1) return false;
    model().requestHelp(control);
    return true;
  }
  EventRecord record = model().inputEvent(Event::PreAlert, control, code);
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
  model().enqueue(std::move(record));
  return true;
}

}  // namespace ui::widgets
