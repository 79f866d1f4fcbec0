// The display dialog's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/change_display_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built once into a static on the first call. All six controls carry number 0, so none of them has
// a distinct number to be told apart by.
const ui::WindowSpec& changeDisplayWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Change the Report Display";
    w.kind = ui::WindowKind::Dialog;
    // 150 leaves 8 units right of the OK button, which spans 96 to 142.
    w.width = 150;
    // 64 leaves 8 units under the group's bottom at 4 + 52 = 56. Both spin boxes start at "1" and
    // stay within 1 to 10.
    w.height = 64;
    // clang-format off
    w.controls = {
        {"?GROUP1", 0, ControlKind::Group, 6, 4, 84, 52, "Pages Displayed", {{Prop::Boxed, 1}}},
        {"?INPUT:PAGESACROSS:PROMPT", 0, ControlKind::Prompt, 14, 18, 0, 0, "Across"},
        {"?INPUT:PAGESACROSS", 0, ControlKind::Spin, 48, 16, 30, 13, "1", {{Prop::RangeLow, 1}, {Prop::RangeHigh, 10}}},
        {"?INPUT:PAGESDOWN:PROMPT", 0, ControlKind::Prompt, 14, 36, 0, 0, "Down"},
        {"?INPUT:PAGESDOWN", 0, ControlKind::Spin, 48, 34, 30, 13, "1", {{Prop::RangeLow, 1}, {Prop::RangeHigh, 10}}},
        {"?OK", 0, ControlKind::Button, 96, 8, 46, 14, "OK", {{Prop::Default, 1}}},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
