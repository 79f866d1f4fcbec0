// Accept-all and the checks of value controls: a window's controls accepted one by one so that the
// procedure checks each, then Completed; a required or out-of-range entry rejected. Layer:
// platform/ui; model only, no Qt here (Window selects a rejected control through its view).
#include <string>

#include "internal/window_model.h"
#include "platform/ui/events.h"

namespace ui {

namespace {

bool holdsValue(ControlKind kind) {
  return kind == ControlKind::Entry || kind == ControlKind::Text || kind == ControlKind::Spin ||
         kind == ControlKind::Check || kind == ControlKind::Option || kind == ControlKind::Drop;
}

// Kinds whose value is their text, which a check can find blank or out of range.
bool holdsText(ControlKind kind) {
  return kind == ControlKind::Entry || kind == ControlKind::Text || kind == ControlKind::Spin;
}

bool isBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void WindowModel::setAcceptAll(bool on) {
  acceptAll_ = on && open_;
  acceptedLast_ = 0;
}

bool WindowModel::failsChecks(int control, bool requiredToo) const {
  const ControlModel* found = state(control);
  if (!found || !holdsText(found->kind)) return false;
  const Value value = controlProperty(*found, Prop::Text);
  if (requiredToo && controlProperty(*found, Prop::Req).number() && isBlank(value.text())) return true;
  // A range is an entry's only when both ends were written (a spin keeps its own in range).
  if (found->kind != ControlKind::Entry || !found->values.count(Prop::RangeLow) ||
      !found->values.count(Prop::RangeHigh))
    return false;
  const long number = value.number();
  return number < found->values.at(Prop::RangeLow).number() ||
         number > found->values.at(Prop::RangeHigh).number();
}

void WindowModel::queueNextAccept() {
  for (auto it = controls_.upper_bound(acceptedLast_); it != controls_.end(); ++it) {
    const ControlModel& control = it->second;
    if (!holdsValue(control.kind) || isHidden(control) || isDisabled(control)) continue;
    acceptedLast_ = control.number;
    if (failsChecks(control.number, true)) {
      acceptAll_ = false;
      enqueue(inputEvent(Event::Rejected, control.number));
    } else {
      enqueue(inputEvent(Event::Accepted, control.number));
    }
    return;
  }
  acceptAll_ = false;
  enqueue(inputEvent(Event::Completed, 0));
}

}  // namespace ui
