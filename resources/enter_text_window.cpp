// The "Enter text" window's structure, in dialog units, with its own texts (none comes from the
// user-interface text table). Layer: resources; data only, no logic.
#include "resources/enter_text_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& enterTextWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Enter text";
    w.kind = ui::WindowKind::Dialog;
    w.width = 280;
    w.height = 48;
    // clang-format off
    w.controls = {
        {"?LOC:TEXTENTRY", 1, ControlKind::Entry, 8, 8, 264, 12, "", {{Prop::Picture, "@s255"}}},
        {"?OK", 2, ControlKind::Button, 166, 28, 50, 14, "&OK", {{Prop::Default, 1}, {Prop::Tip, "Godkend og afslut"}}},
        {"?CANCEL", 3, ControlKind::Button, 222, 28, 50, 14, "Cancel"},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
