// The client area that draws a window's controls as items of one view: painting the exposed ones
// bottom first, finding the one under a point, and the mouse over them (their cursors, tips, and
// MouseIn and MouseOut for the immediate ones). Layer: platform/ui; it reads the model and the
// items' places and only queues events.
#include "internal/item_view.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolTip>
#include <utility>

#include "internal/canvas_control.h"
#include "internal/input_filter.h"
#include "internal/qt_values.h"
#include "internal/window_host.h"
#include "platform/ui/events.h"

namespace ui::widgets {

namespace {

// More areas than this marked before a paint repaint the whole view: a region of many rectangles
// costs more to build than the paint saves.
constexpr int kAreasBeforeWholeView = 256;

}  // namespace

ItemView::ItemView(WindowHost* host) : host_(host) {
  // The cursor and tip of the item under the mouse follow it without a button held.
  setMouseTracking(true);
}

int ItemView::itemAt(QPointF point) const {
  if (const ControlView* view = aimed_ ? host_->state(aimed_) : nullptr; view && view->item) return aimed_;
  // The pixel the point falls in, as Qt finds the widget under the mouse: an item's rectangle
  // holds the pixels it draws, not the one past its right or bottom edge.
  const QPoint pixel = point.toPoint();
  const auto& items = host_->items();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const ControlView& view = *it->second;
    if (view.shown && view.place.contains(pixel)) return view.number;
  }
  return 0;
}

int ItemView::controlAt(QPointF point) const {
  const int item = itemAt(point);
  return item && host_->takesInput(item) ? item : 0;
}

void ItemView::repaintLater(const QRect& area) {
  if (repaintsWaiting_ > kAreasBeforeWholeView) return;  // the whole view is marked already
  const QRect shown = area & host_->clientInView();
  if (shown.isEmpty()) return;
  if (++repaintsWaiting_ > kAreasBeforeWholeView)
    update(host_->clientInView());
  else
    update(shown);
}

void ItemView::repaintWhenMoved(int item) {
  moved_.push_back(item);
  if (movedPending_) return;
  movedPending_ = true;
  // Before the repaint Qt has asked for already, which waits with a lower priority.
  QMetaObject::invokeMethod(
      this,
      [this] {
        movedPending_ = false;
        for (int item : std::exchange(moved_, {})) {
          ControlView* view = host_->state(item);
          if (!view || !view->item || !view->moving) continue;
          view->moving = false;
          if (view->drawnAt != (view->shown ? view->place : QRect())) repaintLater(view->drawnAt);
          if (view->shown) repaintLater(view->place);
        }
      },
      Qt::QueuedConnection);
}

void ItemView::paintEvent(QPaintEvent* event) {
  repaintsWaiting_ = 0;
  const QRegion exposed = event->region();
  const QRect bounds = exposed.boundingRect();
  QPainter painter(this);
  for (const auto& [stacked, view] : host_->items()) {
    if (!view->shown || !bounds.intersects(view->place) || !exposed.intersects(view->place)) continue;
    const ControlModel* state = host_->model().state(view->number);
    if (!state) continue;
    painter.save();
    // As on a widget of its own: drawn within its rectangle, from its top left corner.
    painter.setClipRect(view->place, Qt::IntersectClip);
    painter.translate(view->place.topLeft());
    paintItem(painter, *state, QRect(QPoint(0, 0), view->place.size()));
    painter.restore();
  }
}

void ItemView::paintItem(QPainter& painter, const ControlModel& state, const QRect& area) {
  switch (state.kind) {
    case ControlKind::Check:
      paintCheck(painter, state, area);
      break;
    case ControlKind::Text: {
      // As its editor shows it, disabled, in the style's colours for disabled text; one picture
      // for all the text controls that look alike.
      QPalette colours = QApplication::palette();
      colours.setCurrentColorGroup(QPalette::Disabled);
      painter.drawImage(area.topLeft(),
                        host_->textPicture(state.number, area.size(), colours, false, devicePixelRatioF()));
      break;
    }
    case ControlKind::Image: {
      const QImage* given = host_->imageGiven(state.number);
      paintControl(
          painter, *host_, state, area, *this,
          given ? *given : images_.image(toQt(host_->model().controlProperty(state, Prop::Text).text())));
      break;
    }
    default:
      paintControl(painter, *host_, state, area, *this, QImage());
      break;
  }
}

void ItemView::paintCheck(QPainter& painter, const ControlModel& state, const QRect& area) {
  // As a disabled check box paints itself, through the style.
  QStyleOptionButton option;
  option.initFrom(this);
  option.rect = area;
  option.state &= ~(QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver);
  option.state |=
      host_->model().controlProperty(state, Prop::Checked).number() ? QStyle::State_On : QStyle::State_Off;
  option.palette = QApplication::palette("QCheckBox");
  option.palette.setCurrentColorGroup(QPalette::Disabled);
  const QFont& font = host_->controlFont(state.number);
  option.fontMetrics = QFontMetrics(font);
  option.text = toQt(host_->model().controlProperty(state, Prop::Text).text());
  const int icon = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
  option.iconSize = QSize(icon, icon);
  painter.setFont(font);
  style()->drawControl(QStyle::CE_CheckBox, &option, &painter, this);
}

bool ItemView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int item = itemAt(help->pos());
    const ControlView* view = item ? host_->state(item) : nullptr;
    const QString tip = item ? toQt(host_->model().property(item, Prop::Tip, 0).text()) : QString();
    if (tip.isEmpty() || !view) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this, view->place);
    }
    return true;
  }
  return QWidget::event(event);
}

int ItemView::hover(QPointF point) {
  setHovered(itemAt(point));
  return hovered_;
}

void ItemView::leave() {
  setHovered(0);
}

void ItemView::setHovered(int item) {
  if (item == hovered_) return;
  const int left = hovered_;
  hovered_ = item;
  // As the mouse leaves one widget and enters another: a disabled one takes neither.
  WindowModel& model = host_->model();
  if (left && host_->takesInput(left) && reportsMouse(model, left))
    model.enqueue(model.inputEvent(Event::MouseOut, left));
  if (item && host_->takesInput(item) && reportsMouse(model, item))
    model.enqueue(model.inputEvent(Event::MouseIn, item));
  showCursorOf(item);
}

void ItemView::showCursorOf(int item) {
  if (item != hovered_) return;
  // A disabled widget shows the cursor of what lies under it, the view's.
  const long shape =
      item && host_->takesInput(item) ? host_->model().property(item, Prop::Cursor, 0).number() : 0;
  if (shape > 0)
    setCursor(cursorShape(Cursor(shape)));
  else if (testAttribute(Qt::WA_SetCursor))
    unsetCursor();
}

void ItemView::lookUnderMouseLater() {
  if (lookPending_ || !isVisible()) return;
  lookPending_ = true;
  QTimer::singleShot(0, this, [this] {
    lookPending_ = false;
    // While a button is held the mouse stays with the item it went down on.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || !host_->model().isOpen()) return;
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    if (!rect().contains(mouse) || !underMouse()) return setHovered(0);
    host_->model().noteMouse(host_->unitsX(mouse.x()), host_->unitsY(mouse.y()));
    hover(mouse);
  });
}

}  // namespace ui::widgets
