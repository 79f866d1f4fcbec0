// The database choice's structure, in dialog units; its caption is set by the procedure for the
// mode it runs in. Layer: resources; data only.
#include "resources/select_database_files_window.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& selectDatabaseFilesWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Open Report Designer databases";
    w.kind = ui::WindowKind::Dialog;
    w.width = 272;
    w.height = 76;
    // clang-format off
    w.controls = {
        {"?LOC:REPORTFILENAME:PROMPT", 1, ControlKind::Prompt, 8, 10, 62, 10, "Main database:"},
        {"?LOC:REPORTFILENAME", 2, ControlKind::Entry, 72, 8, 174, 12, "", {{Prop::Picture, "@s255"}}},
        {"?MAINDBBUTTON", 3, ControlKind::Button, 250, 7, 16, 14, "", {{Prop::Icon, ":/tolmerin/lookup.xpm"}, {Prop::Tip, "Select main database"}}},
        {"?LOC:LAYOUTFILENAME:PROMPT", 4, ControlKind::Prompt, 8, 28, 62, 10, "Layout database:"},
        {"?LOC:LAYOUTFILENAME", 5, ControlKind::Entry, 72, 26, 174, 12, "", {{Prop::Picture, "@s255"}, {Prop::Tip, "Name of the second database file"}}},
        {"?LAYOUTFILEBUTTON", 6, ControlKind::Button, 250, 25, 16, 14, "", {{Prop::Icon, ":/tolmerin/lookup.xpm"}, {Prop::Tip, "Select layout database"}}},
        {"?OK", 7, ControlKind::Button, 160, 52, 50, 14, "&OK", {{Prop::Default, 1}, {Prop::Tip, "Godkend og afslut"}}},
        {"?CANCEL", 8, ControlKind::Button, 216, 52, 50, 14, "Cancel"},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
