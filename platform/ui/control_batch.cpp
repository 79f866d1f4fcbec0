// Controls made in a batch: held back from the screen while the batch lasts, then each given its
// widget and shown in one pass, in the order they were made. Layer: platform/ui; the model takes
// every write at once, so what the program reads back never waits for the screen.
#include "internal/control_kinds.h"
#include "internal/window_host.h"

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
      createWidget(*control);
      made.push_back(number);
    }
  }
  held_.clear();
  for (int number : made)
    if (ControlModel* control = model_.state(number)) showMade(*control);
}

void WindowHost::showWhenHeld(int control) {
  const ControlView* view = state(control);
  if (view && view->heldAt) showHeld();
}

}  // namespace ui
