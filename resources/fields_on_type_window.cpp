// The fields-on-a-report-type window's structure, in dialog units. Layer: resources; data only,
// no logic.
#include "resources/fields_on_type_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Builds the structure on the first call and returns the same static object on every call after.
const ui::WindowSpec& fieldsOnTypeWindow() {
  static const ui::WindowSpec spec = [] {
    // Only the sheet and its one tab are named. The entries from 3 to 12 name Tab as their
    // container, while Change, Close and Help at 13 to 15 name none and lie on the window below
    // the sheet.
    enum : int { Sheet = 1, Tab };
    ui::WindowSpec w;
    w.caption = "Fields on one report type";
    w.help = "Setup Placing fields on report types";
    w.mdiChild = true;
    // The two lists are 150 wide at 12 and 198, which leaves 162 to 198 for the 24-wide move
    // buttons at 168; the sheet ends at 4 + 352 = 356, inside 360.
    w.width = 360;
    // Height 214 holds the sheet, which ends at 4 + 186 = 190, and the bottom buttons, which end
    // at 196 + 14 = 210.
    w.height = 214;
    // clang-format off
    w.controls = {
        {"?SHEET1", Sheet, ControlKind::Sheet, 4, 4, 352, 186},
        {"?TAB1", Tab, ControlKind::Tab, 0, 0, 0, 0, "Fields on report", {}, {}, Sheet},
        {"?PROMPT1", 3, ControlKind::Prompt, 12, 24, 48, 10, "Report type:", {}, {}, Tab},
        {"?LOC:REPORTTYPE", 4, ControlKind::Drop, 62, 22, 140, 12, "", {{Prop::Format, "256L(1)|~Type Name~@s32@"}}, {}, Tab},
        {"?LIST", 5, ControlKind::List, 12, 40, 150, 122, "", {{Prop::Format, "83L(1)|MI~Field~L(11)@s32@256L(1)|M~User Field Name~@s32@"}, {Prop::VScroll, 1}, {Prop::Tip, "Bladre i data"}}, {}, Tab},
        {"?LIST:2", 6, ControlKind::List, 198, 40, 150, 122, "", {{Prop::Format, "83L(1)|MI~Field Name~L(11)@s32@256L(1)|M~User Field Name~@s32@"}, {Prop::VScroll, 1}, {Prop::Tip, "Bladre i data"}}, {}, Tab},
        {"?MOVETO", 7, ControlKind::Button, 168, 74, 24, 20, "", {{Prop::Icon, ":/tolmerin/moveleft.xpm"}}, {}, Tab},
        {"?REMOVE", 8, ControlKind::Button, 168, 100, 24, 20, "", {{Prop::Icon, ":/tolmerin/moverght.xpm"}}, {}, Tab},
        {"?TAGUNTAG:2", 9, ControlKind::Button, 198, 168, 72, 14, "T&ag / Untag", {{Prop::Tip, "Tag or untag"}, {Prop::Icon, ":/tolmerin/checkon.xpm"}}, {}, Tab},
        {"?UNTAGALL:2", 10, ControlKind::Button, 276, 168, 72, 14, "U&ntag all", {{Prop::Tip, "Untag all"}, {Prop::Icon, ":/tolmerin/checkoff.xpm"}}, {}, Tab},
        {"?TAGUNTAG", 11, ControlKind::Button, 12, 168, 72, 14, "&Tag / Untag", {{Prop::Tip, "Tag or untag"}, {Prop::Icon, ":/tolmerin/checkon.xpm"}}, {}, Tab},
        {"?UNTAGALL", 12, ControlKind::Button, 90, 168, 72, 14, "&Untag all", {{Prop::Tip, "Untag all"}, {Prop::Icon, ":/tolmerin/checkoff.xpm"}}, {}, Tab},
        {"?CHANGEBUTTON", 13, ControlKind::Button, 12, 196, 50, 14, "Change"},
        {"?CLOSE", 14, ControlKind::Button, 250, 196, 50, 14, "&Close", {{Prop::Tip, "Close"}, {Prop::Icon, ":/tolmerin/s_exit.xpm"}}},
        {"?HELP", 15, ControlKind::Button, 306, 196, 50, 14, "&Help", {{Prop::Tip, "Help"}, {Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // Returns the static itself, so the structure is built only once however often the window opens.
  return spec;
}

}  // namespace resources
