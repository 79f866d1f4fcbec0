// The open-and-save-design window's structure, in dialog units. Layer: resources; data only, no
// logic.
#include "resources/save_open_design_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built on the first call; every call returns the same const static.
const ui::WindowSpec& saveOpenDesignWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Save Design As";
    // Both caption and help name the save case.
    w.help = "Save Design As";
    w.kind = ui::WindowKind::Dialog;
    w.width = 300;
    // The size is 300 by 178. The right list and the Delete button both end at 294: 154 + 140 and
    // 244 + 50. The buttons at y 158, 14 high, end at 172. That leaves 6 units at the right and
    // below.
    w.height = 178;
    // clang-format off
    w.controls = {
        {"?LIST", 0, ControlKind::List, 6, 18, 140, 100, "", {{Prop::Format, "128L(2)|M@s32@"}}},
        {"?STRING1", 0, ControlKind::String, 154, 6, 100, 10, "Reports:"},
        {"?LIST:2", 0, ControlKind::List, 154, 18, 140, 100, "", {{Prop::Format, "128L(2)|M@s32@"}}},
        {"?R_D:DESIGNNAME:PROMPT", 0, ControlKind::Prompt, 6, 126, 50, 10, "Design Name:"},
        {"?R_D:DESIGNNAME", 0, ControlKind::Entry, 60, 124, 134, 12, "", {{Prop::Tip, "Report design name"}}},
        {"?LOC:DEFAULT", 0, ControlKind::Check, 6, 142, 72, 12, "Default Design:"},
        {"?LOC:STANDARDLAYOUT", 0, ControlKind::String, 80, 144, 160, 10, ""},
        {"?OK", 0, ControlKind::Button, 6, 158, 50, 14, "OK"},
        {"?CANCEL", 0, ControlKind::Button, 62, 158, 50, 14, "Cancel"},
        {"?HELPBUTTON", 0, ControlKind::Button, 118, 158, 50, 14, "Help", {{Prop::Std, ui::StdHelp}}},
        {"?BUTTON4", 0, ControlKind::Button, 244, 158, 50, 14, "Delete"},
    };
    // clang-format on
    return w;
  }();
  // All callers share this one spec.
  return spec;
}

}  // namespace resources
