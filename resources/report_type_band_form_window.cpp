// The band form's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/report_type_band_form_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built once on the first call; every call returns the same const spec.
const ui::WindowSpec& reportTypeBandFormWindow() {
  static const ui::WindowSpec spec = [] {
    // Names the three container numbers that other controls point to. Sheet is 1, Tab follows as
    // 2, and PlaceGroup is set to 20. The Tab's children refer to Tab, and the position fields
    // refer to PlaceGroup. The plain numbers used elsewhere (3–7, 21–28, 30–35, 40–42) stay clear
    // of these three. Any new control must also avoid them.
    enum : int { Sheet = 1, Tab, PlaceGroup = 20 };
    ui::WindowSpec w;
    w.caption = "Band on a report type";
    // The same help string is used by the report-type form. Both windows therefore open the same
    // help topic.
    w.help = "Setup Maintaining Reports";
    w.kind = ui::WindowKind::Dialog;
    w.width = 220;
    // The size is 220 by 196. The sheet gives 4 + 212 + 4 = 220, and the Help button ends at 168 +
    // 48 = 216. The buttons at y 178, 14 high, end at 192, leaving 4 units below.
    w.height = 196;
    // Resizable although it is a dialog, so 220 by 196 is only the opening size.
    w.resizable = true;
    // clang-format off
    w.controls = {
        {"?CURRENTTAB", Sheet, ControlKind::Sheet, 4, 4, 212, 168},
        {"?TAB:1", Tab, ControlKind::Tab, 0, 0, 0, 0, "General", {}, {}, Sheet},
        {"?R_B:DETAILNUMBER:PROMPT", 3, ControlKind::Prompt, 12, 24, 64, 10, "Detail Number:", {}, {}, Tab},
        {"?R_B:DETAILNUMBER", 4, ControlKind::Spin, 80, 22, 36, 12, "", {{Prop::Picture, "@n2"}, {Prop::RangeLow, 1}, {Prop::RangeHigh, 99}, {Prop::Step, 1}}, {}, Tab},
        {"?R_B:DETAILNAME:PROMPT", 5, ControlKind::Prompt, 12, 40, 64, 10, "Detail Name:", {}, {}, Tab},
        {"?R_B:DETAILNAME", 6, ControlKind::Entry, 80, 38, 128, 12, "", {{Prop::Picture, "@s32"}}, {}, Tab},
        {"?R_B:ABSOLUTE", 7, ControlKind::Check, 80, 54, 80, 10, "Absolute", {}, {}, Tab},
        {"?GROUP1", PlaceGroup, ControlKind::Group, 12, 66, 128, 72, "Position and size", {{Prop::Boxed, 1}}, {}, Tab},
        {"?R_B:XPOS:PROMPT", 21, ControlKind::Prompt, 20, 80, 56, 10, "X position:", {}, {}, PlaceGroup},
        {"?R_B:XPOS", 22, ControlKind::Entry, 80, 78, 48, 12, "", {{Prop::Picture, "@n_6b"}}, {}, PlaceGroup},
        {"?R_B:YPOS:PROMPT", 23, ControlKind::Prompt, 20, 94, 56, 10, "Y position:", {}, {}, PlaceGroup},
        {"?R_B:YPOS", 24, ControlKind::Entry, 80, 92, 48, 12, "", {{Prop::Picture, "@n_6b"}}, {}, PlaceGroup},
        {"?R_B:WIDTH:PROMPT", 25, ControlKind::Prompt, 20, 108, 56, 10, "Width:", {}, {}, PlaceGroup},
        {"?R_B:WIDTH", 26, ControlKind::Entry, 80, 106, 48, 12, "", {{Prop::Picture, "@n_6b"}}, {}, PlaceGroup},
        {"?R_B:HEIGHT:PROMPT", 27, ControlKind::Prompt, 20, 122, 56, 10, "Height:", {}, {}, PlaceGroup},
        {"?R_B:HEIGHT", 28, ControlKind::Entry, 80, 120, 48, 12, "", {{Prop::Picture, "@n_6b"}}, {}, PlaceGroup},
        {"?R_B:PAGEBEFORE", 30, ControlKind::Check, 148, 78, 64, 10, "Page Before", {}, {}, Tab},
        {"?R_B:PAGEAFTER", 31, ControlKind::Check, 148, 92, 64, 10, "Page After", {}, {}, Tab},
        {"?R_B:WITHPRIOR:PROMPT", 32, ControlKind::Prompt, 12, 146, 44, 10, "With Prior:", {}, {}, Tab},
        {"?R_B:WITHPRIOR", 33, ControlKind::Spin, 60, 144, 28, 12, "", {{Prop::Picture, "@n1b"}, {Prop::RangeLow, 0}, {Prop::RangeHigh, 9}}, {}, Tab},
        {"?R_B:WITHNEXT:PROMPT", 34, ControlKind::Prompt, 100, 146, 44, 10, "With Next:", {}, {}, Tab},
        {"?R_B:WITHNEXT", 35, ControlKind::Spin, 148, 144, 28, 12, "", {{Prop::Picture, "@n1b"}, {Prop::RangeLow, 0}, {Prop::RangeHigh, 9}}, {}, Tab},
        {"?OK", 40, ControlKind::Button, 56, 178, 50, 14, "&OK", {{Prop::Tip, "Accept"}, {Prop::Icon, ":/tolmerin/ok.xpm"}, {Prop::Default, 1}}},
        {"?CANCEL", 41, ControlKind::Button, 112, 178, 50, 14, "&Cancel", {{Prop::Tip, "Cancel"}, {Prop::Icon, ":/tolmerin/cancel.xpm"}}},
        {"?HELP", 42, ControlKind::Button, 168, 178, 48, 14, "&Help", {{Prop::Tip, "Help"}, {Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // All band forms share this one spec. Per-band values belong in the window's fields, not in the
  // spec.
  return spec;
}

}  // namespace resources
