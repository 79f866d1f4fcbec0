// The update-merge window's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/update_merge_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& updateMergeWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Updating";
    w.kind = ui::WindowKind::Dialog;
    w.width = 200;
    w.height = 48;
    // clang-format off
    w.controls = {
        {"?LOC:FILENAME", 0, ControlKind::String, 8, 6, 184, 10, ""},
        {"?LOC:PERCENT", 0, ControlKind::Progress, 8, 20, 150, 12, "", {{Prop::RangeLow, 0}, {Prop::RangeHigh, 100}}},
        {"?LOC:PERCENT:2", 0, ControlKind::String, 164, 21, 28, 10, "0%", {{Prop::Right, 1}}},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
