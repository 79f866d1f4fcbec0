// The fields browse's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/fields_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& fieldsWindow() {
  static const ui::WindowSpec spec = [] {
    enum : int { Sheet = 1, NameTab, UserNameTab };
    ui::WindowSpec w;
    w.caption = "Fields";
    w.help = "Setup Maintaining Fields";
    w.mdiChild = true;
    w.width = 280;
    w.height = 190;
    w.resizable = true;
    // The list lies over the sheet, outside its tabs: both tabs show it, each in its own order.
    // clang-format off
    w.controls = {
        {"?CURRENTTAB", Sheet, ControlKind::Sheet, 4, 4, 212, 182},
        {"?TAB:2", NameTab, ControlKind::Tab, 0, 0, 0, 0, "Field name order", {}, {}, Sheet},
        {"?TAB:3", UserNameTab, ControlKind::Tab, 0, 0, 0, 0, "User field name order", {}, {}, Sheet},
        {"?BROWSE:1", 4, ControlKind::List, 10, 22, 200, 158, "", {{Prop::Format, "104L(1)|M~Field Name~@s32@80L(1)|~User Field Name~@s32@"}, {Prop::VScroll, 1}, {Prop::Tip, "Browsing Records"}}},
        {"?SELECT:2", 5, ControlKind::Button, 222, 8, 54, 14, "&Select", {{Prop::Tip, "Select"}, {Prop::Icon, ":/tolmerin/s_select.xpm"}}},
        {"?INSERT:3", 6, ControlKind::Button, 222, 26, 54, 14, "&New", {{Prop::Tip, "Insert record"}}},
        {"?CHANGE:3", 7, ControlKind::Button, 222, 44, 54, 14, "&Change", {{Prop::Tip, "Change record"}}},
        {"?DELETE:3", 8, ControlKind::Button, 222, 62, 54, 14, "&Delete", {{Prop::Tip, "Delete record"}, {Prop::Icon, ":/tolmerin/s_delete.xpm"}}},
        {"?CLOSE", 9, ControlKind::Button, 222, 154, 54, 14, "&Close", {{Prop::Tip, "Close"}, {Prop::Icon, ":/tolmerin/s_exit.xpm"}}},
        {"?HELP", 10, ControlKind::Button, 222, 172, 54, 14, "&Help", {{Prop::Tip, "Help"}, {Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
