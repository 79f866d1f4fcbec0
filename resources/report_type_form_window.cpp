// The report-type form's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/report_type_form_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built on the first call; later calls return a reference to the same const static.
const ui::WindowSpec& reportTypeFormWindow() {
  static const ui::WindowSpec spec = [] {
    // Names the sheet (1) and its tab (2). The tab's controls refer to Tab as their container. The
    // remaining controls use 3 to 13, which stay clear of both.
    enum : int { Sheet = 1, Tab };
    ui::WindowSpec w;
    w.caption = "Report type";
    // Shares its help string with the band form.
    w.help = "Setup Maintaining Reports";
    w.kind = ui::WindowKind::Dialog;
    w.width = 224;
    // The size is 224 by 186. The sheet gives 4 + 216 + 4 = 224, and Help ends at 172 + 48 = 220.
    // The buttons at y 168, 14 high, end at 182, leaving 4 units below.
    w.height = 186;
    // clang-format off
    w.controls = {
        {"?CURRENTTAB", Sheet, ControlKind::Sheet, 4, 4, 216, 158},
        {"?TAB:1", Tab, ControlKind::Tab, 0, 0, 0, 0, "General", {}, {}, Sheet},
        {"?R_T:TYPENAME:PROMPT", 3, ControlKind::Prompt, 12, 24, 64, 10, "Type Name:", {}, {}, Tab},
        {"?R_T:TYPENAME", 4, ControlKind::Entry, 80, 22, 132, 12, "", {{Prop::Picture, "@s32"}, {Prop::Tip, "Report type name"}}, {}, Tab},
        {"?R_T:NUMBEROFDETAILS:PROMPT", 5, ControlKind::Prompt, 12, 40, 64, 10, "Number of Details:", {}, {}, Tab},
        {"?R_T:NUMBEROFDETAILS", 6, ControlKind::Spin, 80, 38, 36, 12, "", {{Prop::Picture, "@n2"}, {Prop::RangeLow, 0}, {Prop::RangeHigh, 99}}, {}, Tab},
        {"?LIST", 7, ControlKind::List, 12, 56, 146, 100, "", {{Prop::Format, "13R(1)|~No.~R(0)@n2@128L(1)|~Detail Name~@s32@"}, {Prop::VScroll, 1}, {Prop::Tip, "Bladre i data"}}, {}, Tab},
        {"?INSERT", 8, ControlKind::Button, 164, 56, 50, 14, "&New", {{Prop::Tip, "Insert record"}, {Prop::Icon, ":/tolmerin/s_new.xpm"}}, {}, Tab},
        {"?CHANGE", 9, ControlKind::Button, 164, 74, 50, 14, "&Change", {{Prop::Tip, "Change record"}, {Prop::Icon, ":/tolmerin/s_open.xpm"}}, {}, Tab},
        {"?DELETE", 10, ControlKind::Button, 164, 92, 50, 14, "&Delete", {{Prop::Tip, "Delete record"}, {Prop::Icon, ":/tolmerin/s_delete.xpm"}}, {}, Tab},
        {"?OK", 11, ControlKind::Button, 60, 168, 50, 14, "&OK", {{Prop::Tip, "Accept"}, {Prop::Icon, ":/tolmerin/ok.xpm"}, {Prop::Default, 1}}},
        {"?CANCEL", 12, ControlKind::Button, 116, 168, 50, 14, "&Cancel", {{Prop::Tip, "Cancel"}, {Prop::Icon, ":/tolmerin/cancel.xpm"}}},
        {"?HELP", 13, ControlKind::Button, 172, 168, 48, 14, "&Help", {{Prop::Tip, "Help"}, {Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // One shared spec for every opening of the form.
  return spec;
}

}  // namespace resources
