// The select-report-type window's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/select_report_type_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built on the first call and kept; each call returns the same const spec.
const ui::WindowSpec& selectReportTypeWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Select report for new design";
    w.help = "New Report";
    w.kind = ui::WindowKind::Dialog;
    w.width = 220;
    // The size is 220 by 150. The buttons end at 164 + 50 = 214. The list at y 22, 122 high, and
    // the Help button at y 130, 14 high, both end at 144. That leaves 6 units at the right and
    // below.
    w.height = 150;
    // clang-format off
    w.controls = {
        {"?STRING1", 0, ControlKind::String, 6, 7, 40, 10, "Reports:"},
        {"?R_T:TYPENAME", 0, ControlKind::Entry, 48, 5, 110, 12, "", {{Prop::Tip, "Report type name"}}},
        {"?BROWSE:1", 0, ControlKind::List, 6, 22, 152, 122, "", {{Prop::Format, "140L(2)|M@s32@"}}},
        {"?SELECT:2", 0, ControlKind::Button, 164, 22, 50, 14, "&Select"},
        {"?CLOSE", 0, ControlKind::Button, 164, 40, 50, 14, "&Close"},
        {"?HELP", 0, ControlKind::Button, 164, 130, 50, 14, "&Help", {{Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // One shared spec for all callers.
  return spec;
}

}  // namespace resources
