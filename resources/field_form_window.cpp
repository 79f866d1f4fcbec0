// The field form's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/field_form_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Builds the structure once and returns a reference to it; every call gets the same object, which
// lives until the program ends.
const ui::WindowSpec& fieldFormWindow() {
  // The lambda runs only on the first call, and C++ initialises a function-local static once even
  // when several threads call at the same moment.
  static const ui::WindowSpec spec = [] {
    // Names the ids of the entries that others sit in, since the last value of a child entry is
    // its container's id. Each group's children take the numbers just above its base: the four
    // field type check boxes are 11 to 14 under KindGroup 10, and the band check boxes are 21 to
    // 24 under BandGroup 20.
    enum : int { Sheet = 1, Tab, KindGroup = 10, BandGroup = 20 };
    ui::WindowSpec w;
    w.caption = "One field";
    // The fields browse names the same help topic.
    w.help = "Setup Maintaining Fields";
    w.kind = ui::WindowKind::Dialog;
    // The width and height hold every entry: the sheet ends at 4 + 224 = 228 across and 4 + 168 =
    // 172 down, and the button row ends at 178 + 14 = 192, below the sheet and inside 196.
    w.width = 232;
    w.height = 196;
    // clang-format off
    w.controls = {
        {"?CURRENTTAB", Sheet, ControlKind::Sheet, 4, 4, 224, 168},
        {"?TAB:1", Tab, ControlKind::Tab, 0, 0, 0, 0, "General", {}, {}, Sheet},
        {"?R_F:USERFIELDNAME:PROMPT", 3, ControlKind::Prompt, 12, 24, 64, 10, "User Field Name:", {}, {}, Tab},
        {"?R_F:USERFIELDNAME", 4, ControlKind::Entry, 80, 22, 140, 12, "", {{Prop::Picture, "@s32"}, {Prop::Tip, "Field name to be used by end-user"}}, {}, Tab},
        {"?R_F:FIELDNAME:PROMPT", 5, ControlKind::Prompt, 12, 40, 64, 10, "Field Name:", {}, {}, Tab},
        {"?R_F:FIELDNAME", 6, ControlKind::Entry, 80, 38, 140, 12, "", {{Prop::Picture, "@s32"}, {Prop::Tip, "Field name to be used internal"}}, {}, Tab},
        {"?GROUP1", KindGroup, ControlKind::Group, 12, 56, 100, 62, "Field type", {{Prop::Boxed, 1}}, {}, Tab},
        {"?LOC:IMAGE", 11, ControlKind::Check, 20, 68, 84, 10, "Image", {}, {}, KindGroup},
        {"?LOC:FIELD", 12, ControlKind::Check, 20, 80, 84, 10, "Field", {}, {}, KindGroup},
        {"?LOC:CHECK", 13, ControlKind::Check, 20, 92, 84, 10, "Checkbox", {}, {}, KindGroup},
        {"?LOC:TEXT", 14, ControlKind::Check, 20, 104, 84, 10, "Text field", {}, {}, KindGroup},
        {"?GROUP2", BandGroup, ControlKind::Group, 120, 56, 100, 62, "Bands", {{Prop::Boxed, 1}}, {}, Tab},
        {"?LOC:PAGEFORM", 21, ControlKind::Check, 128, 68, 84, 10, "Form", {}, {}, BandGroup},
        {"?LOC:PAGEHEADER", 22, ControlKind::Check, 128, 80, 84, 10, "Header", {}, {}, BandGroup},
        {"?LOC:PAGEFOOTER", 23, ControlKind::Check, 128, 92, 84, 10, "Footer", {}, {}, BandGroup},
        {"?LOC:DETAIL", 24, ControlKind::Check, 128, 104, 84, 10, "Detail", {}, {}, BandGroup},
        {"?R_F:PICTURE:PROMPT", 30, ControlKind::Prompt, 12, 126, 64, 10, "Picture:", {}, {}, Tab},
        {"?R_F:PICTURE", 31, ControlKind::Entry, 80, 124, 140, 12, "", {{Prop::Picture, "@s255"}, {Prop::Tip, "Field picture"}}, {}, Tab},
        {"?LOC:JUST:PROMPT", 32, ControlKind::Prompt, 12, 142, 64, 10, "Justification:", {}, {}, Tab},
        {"?LOC:JUST", 33, ControlKind::Drop, 80, 140, 70, 12, "", {{Prop::From, "Default|Left|Right|Center"}}, {}, Tab},
        {"?R_F:RESIZABLE", 34, ControlKind::Check, 160, 142, 60, 10, "Resizable", {{Prop::Tip, "Is text resizable"}}, {}, Tab},
        {"?OK", 40, ControlKind::Button, 70, 178, 50, 14, "&OK", {{Prop::Tip, "Accept"}, {Prop::Icon, ":/tolmerin/ok.xpm"}, {Prop::Default, 1}}},
        {"?CANCEL", 41, ControlKind::Button, 124, 178, 50, 14, "&Cancel", {{Prop::Tip, "Cancel"}, {Prop::Icon, ":/tolmerin/cancel.xpm"}}},
        {"?HELP", 42, ControlKind::Button, 178, 178, 50, 14, "&Help", {{Prop::Tip, "Help"}, {Prop::Std, ui::StdHelp}}},
    };
    // clang-format on
    return w;
  }();
  // Returns a reference to the static rather than a copy, so callers share one structure and no
  // call rebuilds it.
  return spec;
}

}  // namespace resources
