// The key-rebuild window's structure, in dialog units. Layer: resources; data only.
#include "resources/rebuild_keys_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& rebuildKeysWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Rebuild keys for Report Designer";
    w.kind = ui::WindowKind::Dialog;
    w.width = 304;
    w.height = 80;
    // clang-format off
    w.controls = {
        {"?PROMPT1", 1, ControlKind::Prompt, 8, 8, 288, 20, "Be sure that you are using the correct environment (.ENV) file for non-english collating " "sequence before rebuilding keys!"},
        {"?STRING2", 2, ControlKind::String, 8, 32, 84, 10, "Building keys for file:", {{Prop::Hide, 1}}},
        {"?LOC:FILENAME", 3, ControlKind::String, 94, 32, 100, 10, "", {{Prop::Hide, 1}, {Prop::FontStyle, 700}}},
        {"?BUTTON1", 4, ControlKind::Button, 8, 58, 80, 14, "Rebuild keys", {{Prop::Default, 1}}},
        // Shown when a rebuild has finished, until the next one starts.
        {"?FINISHED", 6, ControlKind::String, 8, 32, 200, 10, "The key rebuild has finished.", {{Prop::Hide, 1}}},
        {"?CLOSE", 5, ControlKind::Button, 216, 58, 80, 14, "&Close window"},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
