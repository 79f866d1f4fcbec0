// The design import window's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/import_designs_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built once on the first call; later calls return the same static.
const ui::WindowSpec& importDesignsWindow() {
  static const ui::WindowSpec spec = [] {
    // No entry here sits in a sheet, tab or group, and none is referred to by another, so each
    // carries id 0.
    ui::WindowSpec w;
    w.caption = "Importing layouts";
    w.help = "Import layout";
    w.kind = ui::WindowKind::Dialog;
    // The file name entry ends at 50 + 242 = 292, leaving a 6-unit margin on each side of the 298
    // width.
    w.width = 298;
    // The Close and Help row ends at 170 + 14 = 184, inside the height of 190.
    w.height = 190;
    // clang-format off
    w.controls = {
        {"?STRING2", 0, ControlKind::Prompt, 6, 8, 40, 10, "Filename:"},
        {"?GLO:EXPORTFILENAME", 0, ControlKind::Entry, 50, 6, 242, 12, "", {{Prop::Disable, 1}}},
        {"?STRING1", 0, ControlKind::String, 156, 24, 80, 10, "Reports:"},
        {"?LIST", 0, ControlKind::List, 6, 34, 144, 108, "", {{Prop::Format, "144L(2)@s32@"}, {Prop::VScroll, 1}}},
        {"?LIST:2", 0, ControlKind::List, 156, 34, 136, 108, "", {{Prop::Format, "136L(2)@s32@"}, {Prop::VScroll, 1}}},
        {"?R_D:DESIGNNAME:PROMPT", 0, ControlKind::Prompt, 6, 150, 64, 10, "New design name:"},
        {"?LOC:DESIGNNAME", 0, ControlKind::Entry, 6, 162, 144, 12, "", {{Prop::Picture, "@s32"}}},
        {"?IMPORTBUTTON", 0, ControlKind::Button, 156, 148, 66, 14, "Import"},
        {"?STRING3", 0, ControlKind::String, 6, 176, 70, 10, "Importing control:", {{Prop::Hide, 1}}},
        {"?LOC:COUNTER", 0, ControlKind::String, 78, 176, 40, 10, "", {{Prop::Hide, 1}}},
        {"?OK", 0, ControlKind::Button, 156, 170, 66, 14, "Close", {{Prop::Default, 1}}},
        {"?HELPBUTTON", 0, ControlKind::Button, 226, 170, 66, 14, "Help", {{Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // Returns a reference to the one static structure.
  return spec;
}

}  // namespace resources
