// The About window's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/about_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Returns the same declaration on every call, built on first use; each control's number is 0, so
// it takes one more than the previous control's.
const ui::WindowSpec& aboutWindow() {
  // The language runs this initialiser once, even when first calls overlap.
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.kind = ui::WindowKind::Floating;  // no caption, over the other windows
    // Dialog units, the default: at 1.5 by 1.625 pixels per unit for this font, the window is 345
    // by 227.5 pixels; x and y stay -1, so it is centred.
    w.width = 230;
    w.height = 140;
    // Font and size also set the dialog unit itself, so changing them rescales the window and
    // every control together.
    w.fontName = "MS Sans Serif";  // the window's font, in which its plain texts show
    w.fontSize = 8;
    // clang-format off
    w.controls = {
        {"?STRING2", 0, ControlKind::String, 10, 8, 210, 14, "Tolmerin Report Designer 1.0", {{Prop::FontName, "Arial"}, {Prop::FontSize, 14}, {Prop::FontStyle, 700}}},
        {"?IMAGE1", 0, ControlKind::Image, 12, 30, 43, 40, ":/tolmerin/about_logo.xpm"},
        {"?STRING4", 0, ControlKind::String, 70, 30, 150, 10, "Tolmerin Software"},
        {"?STRING5", 0, ControlKind::String, 70, 40, 150, 10, "4 Quay Street"},
        {"?STRING6", 0, ControlKind::String, 70, 50, 150, 10, "1000 Sample City"},
        {"?STRING7", 0, ControlKind::String, 70, 64, 40, 10, "Telephone:"},
        {"?STRING9", 0, ControlKind::String, 112, 64, 108, 10, "+1 555 0100"},
        {"?STRING8", 0, ControlKind::String, 70, 74, 40, 10, "Fax:"},
        {"?STRING9:2", 0, ControlKind::String, 112, 74, 108, 10, "+1 555 0101"},
        {"?STRING11", 0, ControlKind::String, 70, 84, 40, 10, "E-mail:"},
        {"?STRING12", 0, ControlKind::String, 112, 84, 108, 10, "info@tolmerin.example"},
        {"?STRING13", 0, ControlKind::String, 70, 94, 40, 10, "Web:"},
        {"?STRING14", 0, ControlKind::String, 112, 94, 108, 10, "www.tolmerin.example"},
        {"?STRING3", 0, ControlKind::String, 10, 110, 210, 12, "Report Setup program", {{Prop::FontName, "Arial"}, {Prop::FontSize, 10}, {Prop::Center, 1}}},
        {"?STRING1", 0, ControlKind::String, 10, 124, 210, 10, "Built with Qt, SQLite and Boost", {{Prop::Center, 1}}},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
