// The control properties window's structure, in dialog units; its texts are set when it opens.
// Layer: resources; data only, no logic.
#include "resources/control_properties_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built once into a static on the first call. The three tabs, numbered 2, 3 and 4, are listed as
// Properties, Extra, Position. That list order, not the "?TAB" suffixes, decides their sequence.
// Each tab's groups start at 10,22 and overlap on screen, so they are kept apart only by the tab
// number they name. Controls are numbered in blocks of ten per tab: 10 for Properties, 30 for
// Extra, 50 for Position, and 70 for the buttons below the sheet. That leaves room to add controls
// to a tab without renumbering the others.
const ui::WindowSpec& controlPropertiesWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    // The caption and help key are the same string here. The header says the window's texts are
    // set when it opens, so these strings are only starting values.
    w.caption = "Control Properties";
    w.help = "Control Properties";
    w.kind = ui::WindowKind::Dialog;
    // 300 is the sheet's right edge (4 + 292 = 296) plus 4. Help, the rightmost button, also ends
    // at 246 + 50 = 296.
    w.width = 300;
    // 232 is the buttons' row (212 to 226) plus 6. The buttons sit below the sheet, which ends at
    // 4 + 204 = 208, so they show on every tab.
    w.height = 232;
    // clang-format off
    w.controls = {
        {"?SHEET", 1, ControlKind::Sheet, 4, 4, 292, 204},
        {"?TAB2", 2, ControlKind::Tab, 0, 0, 0, 0, "Properties", {}, {}, 1},
        {"?TAB3", 3, ControlKind::Tab, 0, 0, 0, 0, "Extra", {}, {}, 1},
        {"?TAB1", 4, ControlKind::Tab, 0, 0, 0, 0, "Position", {}, {}, 1},
        // Properties
        {"?GROUP3", 10, ControlKind::Group, 10, 22, 280, 122, "Control properties", {{Prop::Boxed, 1}}, {}, 2},
        {"?LOC:CTRLTYPE:PROMPT", 11, ControlKind::Prompt, 16, 36, 60, 10, "Control type", {}, {}, 10},
        {"?LOC:CTRLTYPE", 12, ControlKind::Drop, 80, 34, 84, 12, "", {}, {}, 10},
        {"?LOC:FIELD:PROMPT", 13, ControlKind::Prompt, 16, 52, 60, 10, "Field", {}, {}, 10},
        {"?LOC:FIELD", 14, ControlKind::List, 80, 50, 150, 58, "", {}, {}, 10},
        {"?LOC:PICTEXTFILE:PROMPT", 15, ControlKind::Prompt, 16, 116, 60, 10, "Picture", {}, {}, 10},
        {"?LOC:PICTEXTFILE", 16, ControlKind::Entry, 80, 114, 184, 12, "", {}, {}, 10},
        {"?LOOKUPFILE", 17, ControlKind::Button, 268, 114, 16, 12, "...", {}, {}, 10},
        {"?PICTUREBUTTON", 18, ControlKind::Button, 250, 114, 16, 12, "...", {}, {}, 10},
        {"?LOC:ENTRYPATTERN", 19, ControlKind::String, 80, 130, 200, 10, "", {}, {}, 10},
        {"?GROUP8", 20, ControlKind::Group, 10, 148, 280, 56, "Field properties", {{Prop::Boxed, 1}}, {}, 2},
        {"?LOC:TRANSP", 21, ControlKind::Check, 16, 162, 96, 10, "Transparent", {}, {}, 20},
        {"?LOC:RESIZE", 22, ControlKind::Check, 16, 178, 96, 10, "Resize to fit", {}, {}, 20},
        {"?LOC:JUST:PROMPT", 23, ControlKind::Prompt, 124, 162, 54, 10, "Justification", {}, {}, 20},
        {"?LOC:JUST", 24, ControlKind::Drop, 180, 160, 80, 12, "", {}, {}, 20},
        {"?SELECTFONT", 25, ControlKind::Button, 180, 178, 50, 14, "&Font", {}, {}, 20},
        // Extra
        {"?GROUP2", 30, ControlKind::Group, 10, 22, 280, 178, "Box / Line properties", {{Prop::Boxed, 1}}, {}, 3},
        {"?GROUP7", 31, ControlKind::Group, 16, 36, 120, 96, "", {{Prop::Boxed, 1}}, {}, 30},
        {"?LOC:ROUND", 32, ControlKind::Check, 22, 50, 100, 10, "Round corners", {}, {}, 31},
        {"?TESTBOX", 33, ControlKind::Box, 32, 70, 80, 50, "", {}, {}, 31},
        {"?TESTLINE", 34, ControlKind::Line, 32, 70, 80, 50, "", {}, {}, 31},
        {"?GROUP6", 35, ControlKind::Group, 142, 36, 142, 96, "Colours", {{Prop::Boxed, 1}}, {}, 30},
        {"?LOC:LINECOLOR:PROMPT", 36, ControlKind::Prompt, 148, 52, 50, 10, "Line colour", {}, {}, 35},
        {"?LOC:LINECOLOR", 37, ControlKind::Entry, 200, 50, 46, 12, "", {}, {}, 35},
        {"?LOOKUPLINEC", 38, ControlKind::Button, 248, 50, 14, 12, "...", {}, {}, 35},
        {"?BOX1", 39, ControlKind::Box, 266, 50, 12, 12, "", {}, {}, 35},
        {"?LOC:FILLCOLLOR:PROMPT", 40, ControlKind::Prompt, 148, 70, 50, 10, "Fill colour", {}, {}, 35},
        {"?LOC:FILLCOLOR", 41, ControlKind::Entry, 200, 68, 46, 12, "", {}, {}, 35},
        {"?LOOKUPFILLC", 42, ControlKind::Button, 248, 68, 14, 12, "...", {}, {}, 35},
        {"?BOX2", 43, ControlKind::Box, 266, 68, 12, 12, "", {}, {}, 35},
        {"?STRING1", 44, ControlKind::String, 148, 90, 130, 10, "-1 for transparent colour", {}, {}, 35},
        // Position
        {"?GROUP1", 50, ControlKind::Group, 10, 22, 280, 178, "Position", {{Prop::Boxed, 1}}, {}, 4},
        {"?GROUP4", 51, ControlKind::Group, 16, 36, 130, 40, "Left", {{Prop::Boxed, 1}}, {}, 50},
        {"?PROMPT6", 52, ControlKind::Prompt, 22, 54, 54, 10, "From margin", {}, {}, 51},
        {"?LOC:X", 53, ControlKind::Entry, 80, 52, 56, 12, "", {}, {}, 51},
        {"?GROUP5", 54, ControlKind::Group, 152, 36, 130, 40, "Top", {{Prop::Boxed, 1}}, {}, 50},
        {"?PROMPT7", 55, ControlKind::Prompt, 158, 54, 54, 10, "From margin", {}, {}, 54},
        {"?LOC:Y", 56, ControlKind::Entry, 216, 52, 56, 12, "", {}, {}, 54},
        {"?LOC:DEFAULTW", 57, ControlKind::Option, 16, 84, 130, 50, "Width", {{Prop::Boxed, 1}}, {}, 50},
        {"?LOC:DEFAULTW:RADIO1", 58, ControlKind::Radio, 22, 98, 54, 10, "Default", {}, {}, 57},
        {"?LOC:DEFAULTW:RADIO2", 59, ControlKind::Radio, 22, 114, 54, 10, "Fixed", {}, {}, 57},
        {"?LOC:W", 60, ControlKind::Entry, 80, 112, 56, 12, "", {}, {}, 50},
        {"?LOC:DEFAULTH", 61, ControlKind::Option, 152, 84, 130, 50, "Height", {{Prop::Boxed, 1}}, {}, 50},
        {"?LOC:DEFAULTH:RADIO1", 62, ControlKind::Radio, 158, 98, 54, 10, "Default", {}, {}, 61},
        {"?LOC:DEFAULTH:RADIO2", 63, ControlKind::Radio, 158, 114, 54, 10, "Fixed", {}, {}, 61},
        {"?LOC:H", 64, ControlKind::Entry, 216, 112, 56, 12, "", {}, {}, 50},
        {"?OK", 70, ControlKind::Button, 134, 212, 50, 14, "OK", {{Prop::Default, 1}}},
        {"?CANCEL", 71, ControlKind::Button, 190, 212, 50, 14, "Cancel"},
        {"?HELP", 72, ControlKind::Button, 246, 212, 50, 14, "Help", {{Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
