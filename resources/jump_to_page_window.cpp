// The jump dialog's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/jump_to_page_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& jumpToPageWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Jump to a Report Page";
    w.kind = ui::WindowKind::Dialog;
    w.width = 150;
    w.height = 48;
    // clang-format off
    w.controls = {
        {"?JUMPPROMPT", 0, ControlKind::Prompt, 8, 10, 0, 0, "&Page:"},
        {"?JUMPPAGE", 0, ControlKind::Spin, 36, 8, 44, 13, "1", {{Prop::Tip, "Select a page of the report"}}},
        {"?OKBUTTON", 0, ControlKind::Button, 92, 6, 50, 14, "OK", {{Prop::Tip, "Jump to the selected page"}, {Prop::Default, 1}}},
        {"?CANCELBUTTON", 0, ControlKind::Button, 92, 26, 50, 14, "Cancel", {{Prop::Tip, "Cancel this selection"}}},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
