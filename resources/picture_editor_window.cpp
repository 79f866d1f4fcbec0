// The picture editor window's structure, in dialog units; its texts are set when it opens.
// Layer: resources; data only, no logic.
#include "resources/picture_editor_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Builds the structure once, on the first call, and returns the same static on each call after.
const ui::WindowSpec& pictureEditorWindow() {
  // The lambda fills a local spec and returns it, and the static is initialised once from that
  // result.
  static const ui::WindowSpec spec = [] {
    // No enum names the ids here, so children refer to their tab by literal number: 13 is Numeric,
    // 14 Date, 15 Time and 16 Manual. Renumbering a tab means changing the last value of each of
    // its entries. The String tab, 12, has no entries of its own, and the Total size spin starts
    // at 20 within its range of 1 to 255.
    ui::WindowSpec w;
    w.caption = "Field picture format";
    w.kind = ui::WindowKind::Dialog;
    // The sheet ends at 4 + 254 = 258 across, and the picture and example strings end at 62 + 194
    // = 256, both inside the width of 262.
    w.width = 262;
    // The OK, Cancel and Help row runs from 194 to 208, below the sheet, which ends at 76 + 112 =
    // 188.
    w.height = 214;
    // The sheet's pages lie at 80 and below; the separators serve dates and times alike, so they lie
    // on the window beside the date and time formats.
    // clang-format off
    w.controls = {
        {"?LOC:PICTURETYPE:PROMPT", 1, ControlKind::Prompt, 8, 8, 52, 10, "Picture type"},
        {"?LOC:PICTURETYPE", 2, ControlKind::Drop, 62, 6, 76, 12, ""},
        {"?LOC:BLANKWHENZERO", 3, ControlKind::Check, 152, 6, 104, 10, "Blank when zero"},
        {"?LOC:LEADINGZERO", 4, ControlKind::Check, 152, 18, 104, 10, "Leading zero"},
        {"?STRING1", 5, ControlKind::String, 8, 34, 52, 10, "Picture"},
        {"?LOC:PICTURE", 6, ControlKind::String, 62, 34, 194, 10, ""},
        {"?STRING7", 7, ControlKind::String, 8, 46, 52, 10, "Example"},
        {"?LOC:RESULTOFPICTURE", 8, ControlKind::String, 62, 46, 194, 10, ""},
        {"?LOC:TOTALSIZE:PROMPT", 9, ControlKind::Prompt, 8, 62, 52, 10, "Total size"},
        {"?LOC:TOTALSIZE", 10, ControlKind::Spin, 62, 60, 34, 12, "20", {{Prop::RangeLow, 1}, {Prop::RangeHigh, 255}}},
        {"?SHEET1", 11, ControlKind::Sheet, 4, 76, 254, 112, "", {{Prop::Wizard, 1}}},
        {"?TAB1", 12, ControlKind::Tab, 0, 0, 0, 0, "String", {}, {}, 11},
        {"?TAB2", 13, ControlKind::Tab, 0, 0, 0, 0, "Numeric", {}, {}, 11},
        {"?TAB3", 14, ControlKind::Tab, 0, 0, 0, 0, "Date", {}, {}, 11},
        {"?TAB4", 15, ControlKind::Tab, 0, 0, 0, 0, "Time", {}, {}, 11},
        {"?TAB5", 16, ControlKind::Tab, 0, 0, 0, 0, "Manual", {}, {}, 11},
        // Numeric
        {"?LOC:PLACES:PROMPT", 20, ControlKind::Prompt, 12, 88, 56, 10, "Places", {}, {}, 13},
        {"?LOC:PLACES", 21, ControlKind::Spin, 70, 86, 30, 12, "", {{Prop::RangeLow, 0}, {Prop::RangeHigh, 99}}, {}, 13},
        {"?LOC:SIGN:PROMPT", 22, ControlKind::Prompt, 12, 104, 56, 10, "Sign", {}, {}, 13},
        {"?LOC:SIGN", 23, ControlKind::Drop, 70, 102, 62, 12, "", {}, {}, 13},
        {"?LOC:FILLING:PROMPT", 24, ControlKind::Prompt, 12, 120, 56, 10, "Filling", {}, {}, 13},
        {"?LOC:FILLING", 25, ControlKind::Drop, 70, 118, 62, 12, "", {}, {}, 13},
        {"?LOC:GROUPING:PROMPT", 26, ControlKind::Prompt, 12, 136, 56, 10, "Grouping", {}, {}, 13},
        {"?LOC:GROUPING", 27, ControlKind::Drop, 70, 134, 62, 12, "", {}, {}, 13},
        {"?LOC:DECIMALPOINT:PROMPT", 28, ControlKind::Prompt, 140, 88, 54, 10, "Decimal point:", {}, {}, 13},
        {"?LOC:DECIMALPOINT", 29, ControlKind::Drop, 196, 86, 56, 12, "", {}, {}, 13},
        {"?LOC:PREFIXTEXT:PROMPT", 30, ControlKind::Prompt, 140, 104, 54, 10, "Prefix:", {}, {}, 13},
        {"?LOC:PREFIXTEXT", 31, ControlKind::Entry, 196, 102, 56, 12, "", {}, {}, 13},
        {"?LOC:SUFFIXTEXT:PROMPT", 32, ControlKind::Prompt, 140, 120, 54, 10, "Suffix:", {}, {}, 13},
        {"?LOC:SUFFIXTEXT", 33, ControlKind::Entry, 196, 118, 56, 12, "", {}, {}, 13},
        // Date
        {"?STRING4", 40, ControlKind::String, 12, 86, 110, 10, "Date format:", {}, {}, 14},
        {"?LIST2", 41, ControlKind::List, 12, 96, 110, 86, "", {}, {}, 14},
        // Time
        {"?STRING6", 42, ControlKind::String, 12, 86, 110, 10, "Time format:", {}, {}, 15},
        {"?LIST4", 43, ControlKind::List, 12, 96, 110, 62, "", {}, {}, 15},
        // Manual
        {"?LOC:PICTURE:PROMPT", 44, ControlKind::Prompt, 12, 88, 56, 10, "Picture", {}, {}, 16},
        {"?LOC:PICTURE:2", 45, ControlKind::Entry, 70, 86, 160, 12, "", {}, {}, 16},
        // Dates and times
        {"?STRING5", 46, ControlKind::String, 134, 86, 80, 10, "Separator:"},
        {"?LIST3", 47, ControlKind::List, 134, 96, 80, 64, ""},
        {"?OK", 50, ControlKind::Button, 94, 194, 50, 14, "OK", {{Prop::Default, 1}}},
        {"?CANCEL", 51, ControlKind::Button, 150, 194, 50, 14, "Cancel"},
        {"?HELPBUTTON", 52, ControlKind::Button, 206, 194, 50, 14, "Help", {{Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // Returns a reference to the static; later calls do not rebuild the structure.
  return spec;
}

}  // namespace resources
