// The report properties window's structure, in dialog units; its texts are set when it opens.
// Layer: resources; data only, no logic.
#include "resources/report_properties_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Uses the same pattern as the other windows: the spec is built on the first call, and every later
// call returns a reference to that same const static.
const ui::WindowSpec& reportPropertiesWindow() {
  static const ui::WindowSpec spec = [] {
    // Controls are numbered 1 to 26. A control's last number matches the number of the control
    // that holds it. The tab (2) sits in the sheet (1), and both groups (3 and 14) sit in the tab.
    // The Paper fields point to 3 and the detail-area fields to 14. Renumbering a container means
    // changing those references too.
    ui::WindowSpec w;
    w.caption = "Report properties";
    // The help string is kept apart from the caption. Here the two differ only in capitals.
    w.help = "Report Properties";
    w.kind = ui::WindowKind::Dialog;
    w.width = 300;
    // The size is 300 by 196 units. The sheet at 4,4 is 292 wide, so 4 + 292 + 4 = 300. The
    // buttons at y 178 are 14 high, so 178 + 14 + 4 = 196. The Help button ends at 246 + 50 = 296.
    w.height = 196;
    // This one pair is shared by the six number entries: paper width and height, and the four
    // detail-area fields. Changing the picture here changes it in all six.
    const std::pair<Prop, ui::Value> number{Prop::Picture, "@n_7"};
    // clang-format off
    w.controls = {
        {"?SHEET1", 1, ControlKind::Sheet, 4, 4, 292, 168, "", {{Prop::Selected, 1}}},
        {"?TAB1", 2, ControlKind::Tab, 0, 0, 0, 0, "Report properties", {}, {}, 1},
        {"?GROUP1", 3, ControlKind::Group, 10, 22, 280, 84, "Paper", {{Prop::Boxed, 1}}, {}, 2},
        {"?LOC:PAPER:PROMPT", 4, ControlKind::Prompt, 16, 34, 100, 10, "Paper type", {}, {}, 3},
        {"?LOC:PAPER", 5, ControlKind::List, 16, 46, 120, 54, "", {{Prop::Format, "160L(2)|M~Paper format~@s40@"}}, {}, 3},
        {"?LOC:SCALE:PROMPT", 6, ControlKind::Prompt, 146, 36, 56, 10, "Unit", {}, {}, 3},
        {"?LOC:SCALE", 7, ControlKind::Drop, 204, 34, 78, 12, "", {{Prop::From, "1/1000 inch|Millimeter"}}, {}, 3},
        {"?LOC:ORIENTATION:PROMPT", 8, ControlKind::Prompt, 146, 52, 56, 10, "Orientation", {}, {}, 3},
        {"?LOC:ORIENTATION", 9, ControlKind::Drop, 204, 50, 78, 12, "", {}, {}, 3},
        {"?LOC:PAPERWIDTH:PROMPT", 10, ControlKind::Prompt, 146, 70, 56, 10, "Width", {}, {}, 3},
        {"?LOC:PAPERWIDTH", 11, ControlKind::Entry, 204, 68, 50, 12, "", {number}, {}, 3},
        {"?LOC:PAPERHEIGHT:PROMPT", 12, ControlKind::Prompt, 146, 86, 56, 10, "Height", {}, {}, 3},
        {"?LOC:PAPERHEIGHT", 13, ControlKind::Entry, 204, 84, 50, 12, "", {number}, {}, 3},
        {"?GROUP2", 14, ControlKind::Group, 10, 110, 280, 56, "Detail area", {{Prop::Boxed, 1}}, {}, 2},
        {"?LOC:DETAILX:PROMPT", 15, ControlKind::Prompt, 16, 124, 56, 10, "Left margin", {}, {}, 14},
        {"?LOC:DETAILX", 16, ControlKind::Entry, 74, 122, 50, 12, "", {number}, {}, 14},
        {"?LOC:DETAILY:PROMPT", 17, ControlKind::Prompt, 16, 142, 56, 10, "Top margin", {}, {}, 14},
        {"?LOC:DETAILY", 18, ControlKind::Entry, 74, 140, 50, 12, "", {number}, {}, 14},
        {"?LOC:DETAILWIDTH:PROMPT", 19, ControlKind::Prompt, 146, 124, 56, 10, "Width", {}, {}, 14},
        {"?LOC:DETAILWIDTH", 20, ControlKind::Entry, 204, 122, 50, 12, "", {number}, {}, 14},
        {"?LOC:DETAILHEIGHT:PROMPT", 21, ControlKind::Prompt, 146, 142, 56, 10, "Height", {}, {}, 14},
        {"?LOC:DETAILHEIGHT", 22, ControlKind::Entry, 204, 140, 50, 12, "", {number}, {}, 14},
        {"?BUTTON1", 23, ControlKind::Button, 4, 178, 50, 14, "&Font"},
        {"?OK", 24, ControlKind::Button, 134, 178, 50, 14, "OK", {{Prop::Default, 1}}},
        {"?CANCEL", 25, ControlKind::Button, 190, 178, 50, 14, "Cancel"},
        {"?HELP", 26, ControlKind::Button, 246, 178, 50, 14, "Help", {{Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // Every caller gets the same spec, so a change made through a copy never reaches other windows.
  return spec;
}

}  // namespace resources
