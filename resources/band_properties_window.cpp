// The band properties window's structure, in dialog units; its texts are set when it opens. The
// position group lies on top and the detail band's groups below it, so the window shrinks to the
// position group by its height alone; the buttons stand at the right, clear of both.
// Layer: resources; data only, no logic.
#include "resources/band_properties_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Builds the window once, in an immediately invoked lambda that fills a function-local static; C++
// runs that initialiser on the first call only and makes concurrent first calls wait for it. Each
// control's trailing number is the number of an earlier control whose rectangle encloses it. For
// example, radios 5 and 6 name option 4, option 4 names group 3, and group 3 names tab 2 on sheet
// 1.
const ui::WindowSpec& bandPropertiesWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Band properties";
    w.help = "Band Properties";
    w.kind = ui::WindowKind::Dialog;
    // 246 is the sheet's right edge (4 + 184 = 188), plus a 4-unit gap, the 50-unit button column
    // from 192 to 242, and a 4-unit margin.
    w.width = 246;
    // 176 is the sheet's bottom (4 + 168 = 172) plus a 4-unit margin. The detail band's groups run
    // from 114 to 166, below the position group's bottom at 22 + 88 = 110, so a shorter height
    // cuts them off while keeping the position group.
    w.height = 176;
    // The four position entries X, Y, W and H share this picture pair, so one edit changes all
    // four.
    const std::pair<Prop, ui::Value> number{Prop::Picture, "@n_7"};
    // Only the two widow-and-orphan entries, 26 and 28, use this picture.
    const std::pair<Prop, ui::Value> digit{Prop::Picture, "@n1"};
    // Marks group 3, the four margin and size options inside it, and groups 20 and 24. The radios,
    // checks and entries go without it.
    const std::pair<Prop, ui::Value> boxed{Prop::Boxed, 1};
    // clang-format off
    w.controls = {
        {"?SHEET1", 1, ControlKind::Sheet, 4, 4, 184, 168, "", {{Prop::Selected, 1}}},
        {"?TAB1", 2, ControlKind::Tab, 0, 0, 0, 0, "Band properties", {}, {}, 1},
        {"?GROUP1", 3, ControlKind::Group, 10, 22, 172, 88, "Position", {boxed}, {}, 2},
        {"?LOC:DEFAULTX", 4, ControlKind::Option, 16, 32, 80, 36, "Left margin", {boxed}, {}, 3},
        {"?LOC:DEFAULTFIXED:RADIO1", 5, ControlKind::Radio, 22, 42, 40, 10, "Default", {}, {}, 4},
        {"?LOC:DEFAULTFIXED:RADIO2", 6, ControlKind::Radio, 22, 54, 35, 10, "Fixed", {}, {}, 4},
        {"?LOC:X", 7, ControlKind::Entry, 58, 53, 34, 12, "", {number}, {}, 3},
        {"?LOC:DEFAULTY", 8, ControlKind::Option, 98, 32, 80, 36, "Top margin", {boxed}, {}, 3},
        {"?LOC:DEFAULTY:RADIO1", 9, ControlKind::Radio, 104, 42, 40, 10, "Default", {}, {}, 8},
        {"?LOC:DEFAULTY:RADIO2", 10, ControlKind::Radio, 104, 54, 35, 10, "Fixed", {}, {}, 8},
        {"?LOC:Y", 11, ControlKind::Entry, 140, 53, 34, 12, "", {number}, {}, 3},
        {"?LOC:DEFAULTW", 12, ControlKind::Option, 16, 70, 80, 36, "Width", {boxed}, {}, 3},
        {"?LOC:DEFAULTW:RADIO1", 13, ControlKind::Radio, 22, 80, 40, 10, "Full", {}, {}, 12},
        {"?LOC:DEFAULTW:RADIO2", 14, ControlKind::Radio, 22, 92, 35, 10, "Fixed", {}, {}, 12},
        {"?LOC:W", 15, ControlKind::Entry, 58, 91, 34, 12, "", {number}, {}, 3},
        {"?LOC:DEFAULTH", 16, ControlKind::Option, 98, 70, 80, 36, "Height", {boxed}, {}, 3},
        {"?LOC:DEFAULTH:RADIO1", 17, ControlKind::Radio, 104, 80, 40, 10, "Default", {}, {}, 16},
        {"?LOC:DEFAULTH:RADIO2", 18, ControlKind::Radio, 104, 92, 35, 10, "Fixed", {}, {}, 16},
        {"?LOC:H", 19, ControlKind::Entry, 140, 91, 34, 12, "", {number}, {}, 3},
        {"?GROUP2", 20, ControlKind::Group, 10, 114, 84, 52, "Options", {boxed}, {}, 2},
        {"?LOC:ABSOLUTE", 21, ControlKind::Check, 16, 124, 74, 10, "Fixed on page", {}, {}, 20},
        {"?LOC:PAGEBEFORE", 22, ControlKind::Check, 16, 136, 74, 10, "Page before", {}, {}, 20},
        {"?LOC:PAGEAFTER", 23, ControlKind::Check, 16, 148, 74, 10, "Page after", {}, {}, 20},
        {"?GROUP3", 24, ControlKind::Group, 98, 114, 84, 52, "Widow and orphan", {boxed}, {}, 2},
        {"?LOC:WITHPRIOR:PROMPT", 25, ControlKind::Prompt, 104, 126, 50, 10, "With prior", {}, {}, 24},
        {"?LOC:WITHPRIOR", 26, ControlKind::Entry, 158, 124, 16, 12, "", {digit}, {}, 24},
        {"?LOC:WITHNEXT:PROMPT", 27, ControlKind::Prompt, 104, 144, 50, 10, "With next", {}, {}, 24},
        {"?LOC:WITHNEXT", 28, ControlKind::Entry, 158, 142, 16, 12, "", {digit}, {}, 24},
        {"?OK", 29, ControlKind::Button, 192, 8, 50, 14, "OK", {{Prop::Default, 1}}},
        {"?CANCEL", 30, ControlKind::Button, 192, 26, 50, 14, "Cancel"},
        {"?HELP", 31, ControlKind::Button, 192, 44, 50, 14, "Help", {{Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // Every call returns the same object, which lives until the program exits. Callers that need
  // different texts or sizes must work on a copy, because the reference is const.
  return spec;
}

}  // namespace resources
