// Controls made in a batch: held back from the screen while the batch lasts, then each given its
// widget and shown in one pass, in the order they were made. Layer: platform/ui; the model takes
// every write at once, so what the program reads back never waits for the screen.
#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "internal/control_kinds.h"
#include "internal/window_host.h"
#include "internal/window_widgets.h"

namespace ui {

void WindowHost::beginBatch() {
  ++batchDepth_;
}

void WindowHost::endBatch() {
  if (batchDepth_ > 0 && --batchDepth_ == 0) showHeld();
}

void WindowHost::showHeld() {
  // Widgets are made in the order their controls were, so that each later one stacks over the
  // earlier ones as it would have without the batch. A control destroyed meanwhile has lost its
  // place; one destroyed and made again under its number has a later one. All are made before
  // any is shown: making a widget looks through every widget of the window waiting to be painted.
  std::vector<int> made;
  for (std::size_t place = 0; place < held_.size(); ++place) {
    const int number = held_[place];
    ControlView* view = state(number);
    if (!view || view->heldAt != place) continue;
    view->heldAt.reset();
    if (ControlModel* control = model_.state(number)) {
      makeView(*control);
      made.push_back(number);
    }
  }
  held_.clear();
  {
    const ShowingTogether together({client_, toolbar_});
    for (int number : made) {
      ControlModel* control = model_.state(number);
      if (!control) continue;
      // Shown straight into the window's picture where it is in view, not through a repaint Qt
      // posts for every widget shown: where a widget lies off the view, Qt would look through all
      // of its siblings when that repaint comes. Only while it is shown: a widget with this mark
      // leaves repainting where it was to others when it moves.
      QPointer<QWidget> widget = controlWidget(number);
      if (widget) widget->setAttribute(Qt::WA_DontShowOnScreen);
      showMade(*control);
      if (widget) widget->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
  }
  enterUnderMouse(made);
}

// Qt tells the widget under the mouse that the mouse entered it when a widget is shown, by looking
// through every widget of the window for it; for the children of a widget that is being shown it
// leaves this to their parent. The widgets of a batch are shown as such children, so that a batch
// of many costs one look, not one per widget: WindowHost::enterUnderMouse then does what Qt
// left undone.
WindowHost::ShowingTogether::ShowingTogether(std::initializer_list<QWidget*> parents) {
  for (QWidget* parent : parents)
    if (parent && !qt_qwidget_data(parent)->in_show) {
      qt_qwidget_data(parent)->in_show = 1;
      parents_.push_back(parent);
    }
}

WindowHost::ShowingTogether::~ShowingTogether() {
  for (QWidget* parent : parents_)
    qt_qwidget_data(parent)->in_show = 0;
}

void WindowHost::enterUnderMouse(const std::vector<int>& made) {
  if (made.empty() || !widget_->isVisible()) return;
  const QPoint mouse = widget_->mapFromGlobal(QCursor::pos());
  if (!widget_->rect().contains(mouse)) return;
  const int under = controlAt(widget_->childAt(mouse));
  QWidget* shown = under > 0 ? controlWidget(under) : nullptr;
  if (!shown || shown->hasFocus() || std::find(made.begin(), made.end(), under) == made.end()) return;
  // Shown again alone: Qt sends the enter and leave events it would have sent for it.
  shown->hide();
  shown->show();
}

void WindowHost::showWhenHeld(int control) {
  const ControlView* view = state(control);
  if (view && view->heldAt) showHeld();
}

}  // namespace ui
