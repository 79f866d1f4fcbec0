// The paper-format form's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/paper_format_form_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built once on the first call; every call returns the same static.
const ui::WindowSpec& paperFormatFormWindow() {
  static const ui::WindowSpec spec = [] {
    // Sheet and Tab take 1 and 2, and the size group takes 20, with its width and height prompts
    // and spins at 21 to 24. The buttons at 30 to 32 name no container and lie below the sheet.
    enum : int { Sheet = 1, Tab, SizeGroup = 20 };
    ui::WindowSpec w;
    w.caption = "Paper format definition";
    // The paper formats browse names the same help topic.
    w.help = "Maintaining Paper formats";
    w.kind = ui::WindowKind::Dialog;
    // The sheet ends at 4 + 196 = 200 across, as does Help at 152 + 48 = 200, leaving 4 units
    // before the width of 204.
    w.width = 204;
    // The button row runs from 124 to 138, below the sheet's end at 4 + 114 = 118 and inside 142.
    w.height = 142;
    // clang-format off
    w.controls = {
        {"?CURRENTTAB", Sheet, ControlKind::Sheet, 4, 4, 196, 114},
        {"?TAB:1", Tab, ControlKind::Tab, 0, 0, 0, 0, "General", {}, {}, Sheet},
        {"?PAP:FORMATNAME:PROMPT", 3, ControlKind::Prompt, 12, 24, 56, 10, "Format Name:", {}, {}, Tab},
        {"?R_P:FORMATNAME", 4, ControlKind::Entry, 72, 22, 120, 12, "", {{Prop::Picture, "@s40"}, {Prop::Tip, "Paper format name"}}, {}, Tab},
        {"?PAP:PAPERSCALE:PROMPT", 5, ControlKind::Prompt, 12, 40, 56, 10, "Scale:", {}, {}, Tab},
        {"?R_P:PAPERSCALE", 6, ControlKind::Drop, 72, 38, 80, 12, "", {{Prop::From, "1/1000 inch|Milimeter"}, {Prop::Tip, "Scale (1/1000 inch or Milimeter)"}}, {}, Tab},
        {"?PAP:PAPERORIENTATION:PROMPT", 7, ControlKind::Prompt, 12, 56, 56, 10, "Orientation:", {}, {}, Tab},
        {"?R_P:PAPERORIENTATION", 8, ControlKind::Drop, 72, 54, 80, 12, "", {{Prop::From, "Portrait|Landscape"}}, {}, Tab},
        {"?OPTION1", SizeGroup, ControlKind::Group, 12, 72, 180, 40, "Paper size", {{Prop::Boxed, 1}}, {}, Tab},
        {"?PAP:PAPERWIDTH:PROMPT", 21, ControlKind::Prompt, 20, 84, 48, 10, "Width:", {}, {}, SizeGroup},
        {"?R_P:PAPERWIDTH", 22, ControlKind::Spin, 72, 82, 56, 12, "", {{Prop::Picture, "@n_6b"}, {Prop::RangeLow, 0}, {Prop::RangeHigh, 999999}, {Prop::Tip, "Paper width"}}, {}, SizeGroup},
        {"?PAP:PAPERHEIGHT:PROMPT", 23, ControlKind::Prompt, 20, 98, 48, 10, "Height:", {}, {}, SizeGroup},
        {"?R_P:PAPERHEIGHT", 24, ControlKind::Spin, 72, 96, 56, 12, "", {{Prop::Picture, "@n_6b"}, {Prop::RangeLow, 0}, {Prop::RangeHigh, 999999}, {Prop::Tip, "Paper height"}}, {}, SizeGroup},
        {"?OK", 30, ControlKind::Button, 40, 124, 50, 14, "&OK", {{Prop::Tip, "Accept"}, {Prop::Icon, ":/tolmerin/ok.xpm"}, {Prop::Default, 1}}},
        {"?CANCEL", 31, ControlKind::Button, 96, 124, 50, 14, "Cancel", {{Prop::Tip, "Cancel"}, {Prop::Icon, ":/tolmerin/cancel.xpm"}}},
        {"?HELP", 32, ControlKind::Button, 152, 124, 48, 14, "&Help", {{Prop::Tip, "Help"}, {Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // Returns the static itself rather than building a new structure each time the form opens.
  return spec;
}

}  // namespace resources
