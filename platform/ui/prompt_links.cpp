// Prompts and the controls their access keys move to (their buddies): all at once when a window is
// built, and only the ones concerned when a control is made or destroyed at run time, so that a
// window of thousands of controls is built and emptied in time proportional to them. Layer:
// platform/ui.
#include <QLabel>
#include <iterator>
#include <vector>

#include "internal/window_host.h"

namespace ui {

void WindowHost::linkPrompts() {
  prompts_.clear();
  focusables_.clear();
  std::vector<QLabel*> waiting;
  for (auto& [number, state] : model_.controls()) {
    QWidget* widget = controlWidget(number);
    if (!widget) continue;
    if (state.kind == ControlKind::Prompt) {
      waiting.push_back(static_cast<QLabel*>(widget));
      prompts_.insert(number);
    } else if (widget->focusPolicy() != Qt::NoFocus) {
      for (QLabel* prompt : waiting)
        prompt->setBuddy(widget);
      waiting.clear();
      focusables_.insert(number);
    }
  }
  for (QLabel* prompt : waiting)
    prompt->setBuddy(nullptr);
}

void WindowHost::relinkPrompts(int number, bool destroyed) {
  const ControlModel* state = model_.state(number);
  QWidget* widget = controlWidget(number);
  if (!state) return;
  // The first focusable control after a number, or none.
  auto buddyAfter = [this](int after) {
    auto next = focusables_.upper_bound(after);
    return next == focusables_.end() ? nullptr : controlWidget(*next);
  };
  if (state->kind == ControlKind::Prompt) {
    if (destroyed) {
      prompts_.erase(number);
    } else if (widget) {
      prompts_.insert(number);
      static_cast<QLabel*>(widget)->setBuddy(buddyAfter(number));
      showChanged(number, Prop::Text);
    }
    return;
  }
  if (destroyed ? !focusables_.erase(number) : !widget || widget->focusPolicy() == Qt::NoFocus) return;
  if (!destroyed) focusables_.insert(number);
  // The prompts between the focusable control before this one and this one move to it, or, when it
  // goes, on to the next.
  auto before = focusables_.lower_bound(number);
  const int from = before == focusables_.begin() ? 0 : *std::prev(before);
  QWidget* buddy = destroyed ? buddyAfter(number) : widget;
  for (auto prompt = prompts_.upper_bound(from); prompt != prompts_.end() && *prompt < number; ++prompt) {
    if (auto* label = qobject_cast<QLabel*>(controlWidget(*prompt))) label->setBuddy(buddy);
    showChanged(*prompt, Prop::Text);
  }
}

}  // namespace ui
