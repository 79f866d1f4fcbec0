// Controls drawn as items of a window's item view (WindowSpec::itemView): which ones, their places
// on the view, and a check box or text control handed between its item and its widget as it is
// disabled and enabled. Layer: platform/ui; what the program reads back stays the model's.
#include <QWidget>
#include <utility>

#include "internal/control_kinds.h"
#include "internal/item_view.h"
#include "internal/window_host.h"

namespace ui {

bool WindowHost::drawsAsItem(const ControlModel& state) const {
  if (!itemView_ || state.inToolbar) return false;
  switch (state.kind) {
    case ControlKind::String:
    case ControlKind::SString:
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Group:
      return true;
    case ControlKind::Image:
      // With scroll bars, the picture scrolls inside a widget of its own.
      return !model_.controlProperty(state, Prop::HScroll).number() &&
             !model_.controlProperty(state, Prop::VScroll).number();
    case ControlKind::Check:
    case ControlKind::Text:
      return model_.isDisabled(state);
    default:
      return false;
  }
}

bool WindowHost::takesInput(int item) const {
  const ControlModel* state = model_.state(item);
  return state && kindView(state->kind).painted;
}

QWidget* WindowHost::inputWidget(int number, QPoint* origin) const {
  const ControlView* view = state(number);
  if (origin) *origin = view && view->item ? view->place.topLeft() : QPoint();
  return view && view->item ? client_ : view ? view->widget : nullptr;
}

void WindowHost::makeItem(ControlModel& state) {
  ControlView& view = views_[state.number];
  view.item = true;
  view.number = state.number;
  view.shown = false;
  view.place = QRect();
  items_[state.stacked] = &view;
}

void WindowHost::showItem(const ControlModel& state, ControlView& view, bool placed) {
  const QRect was = view.place;
  const bool wasShown = view.shown;
  if (placed) view.place = pixelRect(state.number);
  view.shown = !model_.isHidden(state);
  if (view.place == was && view.shown == wasShown) {
    // Only what it shows changed.
    if (view.shown) itemView_->repaintLater(view.place);
    return;
  }
  // Moved, shown or hidden: where it was and where it is are painted again once the writes of the
  // moment are done (a control placed takes four).
  if (!view.moving) {
    view.moving = true;
    view.drawnAt = wasShown ? was : QRect();
    itemView_->repaintWhenMoved(view.number);
  }
  itemView_->lookUnderMouseLater();
}

void WindowHost::removeItem(const ControlModel& state, ControlView& view) {
  // The mouse leaves it while it is still there to be told so.
  if (itemView_->hovered() == view.number) itemView_->leave();
  if (view.shown) itemView_->repaintLater(view.place);
  if (view.moving) itemView_->repaintLater(view.drawnAt);
  itemView_->lookUnderMouseLater();
  items_.erase(state.stacked);
  view.item = false;
  view.shown = false;
  view.moving = false;
}

bool WindowHost::reshape(const ControlModel& written, Prop prop) {
  if (!itemView_ || (prop != Prop::Disable && prop != Prop::HScroll && prop != Prop::VScroll)) return false;
  ControlModel& state = *model_.state(written.number);
  ControlView* view = this->state(state.number);
  if (!view || view->heldAt || (!view->item && !view->widget) || view->item == drawsAsItem(state))
    return false;
  if (view->item) {
    removeItem(state, *view);
    createWidget(state);
    showMade(state);
  } else {
    relinkPrompts(state.number, true);
    retireWidget(std::exchange(view->widget, nullptr));
    view->shownFont.reset();
    makeItem(state);
    applyAll(state);
  }
  return true;
}

}  // namespace ui
