// The canvas sample window's structure, in thousandths of an inch like a design's canvas.
// Layer: resources; data only, no logic.
#include "resources/canvas_sample_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& canvasSampleWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Canvas sample";
    w.unit = ui::Unit::Thous;
    w.x = 100;
    w.y = 100;
    w.width = 4000;
    w.height = 2600;
    w.fontName = "Arial";
    w.fontSize = 10;
    // clang-format off
    w.controls = {
        {"?SString", 1, ControlKind::SString, 100, 100, 1700, 0, "String showing 12.50"},
        {"?String", 2, ControlKind::String, 2100, 100, 1700, 0, "Plain string, bold", {{Prop::FontStyle, 700}}},
        {"?Image", 3, ControlKind::Image, 100, 500, 700, 700, ""},
        {"?Region", 4, ControlKind::Region, 1000, 500, 700, 700, "", {{Prop::Color, 0}, {Prop::Fill, 0xFF}}},
        // red fill, black border, as a sizing handle
        {"?Line", 5, ControlKind::Line, 1900, 500, 700, 700, "", {{Prop::Color, 0xFF0000}}},
        {"?Box", 6, ControlKind::Box, 2800, 500, 1000, 700, "", {{Prop::Color, 0}, {Prop::Fill, 0xC0FFC0}, {Prop::Round, 1}}},
        {"?Check", 12, ControlKind::Check, 100, 1400, 1700, 250, "Check box", {{Prop::Checked, 1}}},
        {"?Group", 13, ControlKind::Group, 2100, 1400, 1700, 1000, "Group", {{Prop::Boxed, 1}}},
        {"?Text", 17, ControlKind::Text, 100, 1800, 1700, 600, "Text field in Courier New", {{Prop::FontName, "Courier New"}}},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
