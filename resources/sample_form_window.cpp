// The sample form's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/sample_form_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built once and returned by reference; every caller sees the same const spec.
const ui::WindowSpec& sampleFormWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    // Has the same caption as the report-type form.
    w.caption = "Report type";
    w.kind = ui::WindowKind::Dialog;
    w.width = 200;
    // The size is 200 by 86. Cancel ends at 142 + 50 = 192, and the buttons at y 64, 14 high, end
    // at 78. That leaves 8 units of margin at the right and at the bottom.
    w.height = 86;
    // clang-format off
    w.controls = {
        {"?NumberPrompt", 1, ControlKind::Prompt, 8, 10, 60, 10, "Number:"},
        {"?Number", 2, ControlKind::Entry, 80, 8, 40, 12, ""},
        {"?NamePrompt", 3, ControlKind::Prompt, 8, 26, 60, 10, "Name:"},
        {"?Name", 4, ControlKind::Entry, 80, 24, 110, 12, "", {{Prop::Req, 1}}},
        {"?DetailsPrompt", 5, ControlKind::Prompt, 8, 42, 70, 10, "Detail bands:"},
        {"?Details", 6, ControlKind::Entry, 80, 40, 30, 12, ""},
        {"?OK", 7, ControlKind::Button, 86, 64, 50, 14, "OK", {{Prop::Default, 1}}},
        {"?Cancel", 8, ControlKind::Button, 142, 64, 50, 14, "Cancel"},
    };
    // clang-format on
    return w;
  }();
  // All callers share this spec.
  return spec;
}

}  // namespace resources
