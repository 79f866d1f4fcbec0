// The select-new-band window's structure, in dialog units; its texts are set when it opens.
// Layer: resources; data only, no logic.
#include "resources/select_new_band_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& selectNewBandWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Select band";
    w.help = "Select band";
    w.kind = ui::WindowKind::Dialog;
    w.width = 184;
    w.height = 52;
    // clang-format off
    w.controls = {
        {"?LOC:SELECTEDBAND:PROMPT", 1, ControlKind::Prompt, 8, 10, 50, 10, "Select band"},
        {"?LOC:SELECTEDBAND", 2, ControlKind::Drop, 60, 8, 116, 12, ""},
        {"?OK", 3, ControlKind::Button, 70, 32, 50, 14, "OK", {{Prop::Default, 1}}},
        {"?CANCEL", 4, ControlKind::Button, 126, 32, 50, 14, "Cancel"},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
