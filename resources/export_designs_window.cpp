// The export window's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/export_designs_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built once into a static on the first call. All controls carry number 0, so none has a distinct
// number to be told apart by.
const ui::WindowSpec& exportDesignsWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    // The caption names both exporting and importing, while the help key is "Export layout".
    w.caption = "Exporting and importing of layouts";
    w.help = "Export layout";
    w.kind = ui::WindowKind::Dialog;
    // 298 is the right button column's edge, 226 + 66 = 292, plus 6. The filename entry and its
    // lookup button end at 272 and 292 on the same line.
    w.width = 298;
    // 206 leaves 6 units under the Close and Help row, which ends at 186 + 14 = 200. Three
    // controls start hidden: the "Exporting control:" label, the counter and the progress bar,
    // which runs from 0 to 100. The design name entry and the New file and Append buttons start
    // disabled.
    w.height = 206;
    // clang-format off
    w.controls = {
        {"?STRING2", 0, ControlKind::Prompt, 6, 8, 40, 10, "Filename:"},
        {"?GLO:EXPORTFILENAME", 0, ControlKind::Entry, 50, 6, 222, 12, "", {{Prop::Imm, 1}}},
        {"?BUTTON6", 0, ControlKind::Button, 276, 5, 16, 14, "", {{Prop::Icon, ":/tolmerin/lookup.xpm"}}},
        {"?STRING1", 0, ControlKind::String, 156, 24, 80, 10, "Reports:"},
        {"?LIST", 0, ControlKind::List, 6, 34, 144, 108, "", {{Prop::Format, "144L(2)I@s32@"}, {Prop::VScroll, 1}}},
        {"?LIST:2", 0, ControlKind::List, 156, 34, 136, 108, "", {{Prop::Format, "136L(2)@s32@"}, {Prop::VScroll, 1}}},
        {"?R_D:DESIGNNAME:PROMPT", 0, ControlKind::Prompt, 6, 150, 50, 10, "Design Name:"},
        {"?R_D:DESIGNNAME", 0, ControlKind::Entry, 6, 162, 144, 12, "", {{Prop::Tip, "Report design name"}, {Prop::Disable, 1}}},
        {"?TAGUNTAG", 0, ControlKind::Button, 156, 148, 66, 14, "Tag/Untag"},
        {"?UNTAGALL", 0, ControlKind::Button, 226, 148, 66, 14, "Untag all"},
        {"?NEWFILEBUTTON", 0, ControlKind::Button, 156, 166, 66, 14, "New file", {{Prop::Disable, 1}}},
        {"?APPENDFILEBUTTON", 0, ControlKind::Button, 226, 166, 66, 14, "Append", {{Prop::Disable, 1}}},
        {"?STRING3", 0, ControlKind::String, 6, 178, 70, 10, "Exporting control:", {{Prop::Hide, 1}}},
        {"?LOC:COUNTER", 0, ControlKind::String, 78, 178, 40, 10, "", {{Prop::Hide, 1}}},
        {"?LOC:PERCENT", 0, ControlKind::Progress, 6, 190, 144, 8, "", {{Prop::RangeLow, 0}, {Prop::RangeHigh, 100}, {Prop::Hide, 1}}},
        {"?OK", 0, ControlKind::Button, 156, 186, 66, 14, "Close", {{Prop::Default, 1}}},
        {"?HELPBUTTON", 0, ControlKind::Button, 226, 186, 66, 14, "Help", {{Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // The same const static is returned on every call, so callers that hide, show or enable controls
  // must act on the opened window or a copy.
  return spec;
}

}  // namespace resources
