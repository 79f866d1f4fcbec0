// The paper-format browse's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/paper_formats_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built on the first call only; later calls return the same static.
const ui::WindowSpec& paperFormatsWindow() {
  static const ui::WindowSpec spec = [] {
    // Only the list, id 3, sits on the tab. The buttons from 4 to 9 name no container and lie to
    // the right of the sheet.
    enum : int { Sheet = 1, Tab };
    ui::WindowSpec w;
    w.caption = "Paper formats";
    w.help = "Maintaining Paper formats";
    w.mdiChild = true;
    // The sheet ends at 4 + 168 = 172, and the button column runs from 178 to 178 + 54 = 232,
    // inside 236.
    w.width = 236;
    // Close and Help sit at 134 and 152, so Help ends at 166, inside the height of 170.
    w.height = 170;
    w.resizable = true;
    // clang-format off
    w.controls = {
        {"?CURRENTTAB", Sheet, ControlKind::Sheet, 4, 4, 168, 162},
        {"?TAB:2", Tab, ControlKind::Tab, 0, 0, 0, 0, "Format order", {}, {}, Sheet},
        {"?BROWSE:1", 3, ControlKind::List, 10, 22, 156, 138, "", {{Prop::Format, "80L(1)|~Format Name~@s40@"}, {Prop::VScroll, 1}, {Prop::Tip, "Browsing Records"}}, {}, Tab},
        {"?SELECT", 4, ControlKind::Button, 178, 8, 54, 14, "&Select", {{Prop::Tip, "Select"}, {Prop::Icon, ":/tolmerin/s_select.xpm"}}},
        {"?INSERT:2", 5, ControlKind::Button, 178, 26, 54, 14, "&New", {{Prop::Tip, "Insert record"}}},
        {"?CHANGE:2", 6, ControlKind::Button, 178, 44, 54, 14, "&Change", {{Prop::Tip, "Change record"}}},
        {"?DELETE:2", 7, ControlKind::Button, 178, 62, 54, 14, "&Delete", {{Prop::Tip, "Delete record"}, {Prop::Icon, ":/tolmerin/s_delete.xpm"}}},
        {"?CLOSE", 8, ControlKind::Button, 178, 134, 54, 14, "&Close", {{Prop::Tip, "Close"}, {Prop::Icon, ":/tolmerin/s_exit.xpm"}}},
        {"?HELP", 9, ControlKind::Button, 178, 152, 54, 14, "&Help", {{Prop::Tip, "Help"}, {Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
