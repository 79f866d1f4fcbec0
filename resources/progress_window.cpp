// The progress window's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/progress_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& progressWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Progress...";
    w.kind = ui::WindowKind::Dialog;
    w.width = 142;
    w.height = 62;
    // clang-format off
    w.controls = {
        {"?PROGRESS:THERMOMETER", 0, ControlKind::Progress, 15, 15, 111, 12, "", {{Prop::RangeLow, 0}, {Prop::RangeHigh, 100}}},
        {"?PROGRESS:USERSTRING", 0, ControlKind::String, 0, 3, 141, 10, "", {{Prop::Center, 1}}},
        {"?PROGRESS:PCTTEXT", 0, ControlKind::String, 0, 30, 141, 10, "0% Completed", {{Prop::Center, 1}}},
        {"?PROGRESS:CANCEL", 0, ControlKind::Button, 45, 42, 50, 15, "Cancel"},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
