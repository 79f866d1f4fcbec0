// The application frame's structure: menus and items, in dialog units. Layer: resources; data only.
#include "resources/setup_frame_window.h"

#include "platform/ui/events.h"

namespace resources {

using ui::Key;
using ui::StandardAction;

// Built once on the first call; every call returns the same const static.
const ui::WindowSpec& setupFrameWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "TOLMERIN program";
    // The only Frame among these windows. The menus' items number 1 to 31 in the order they
    // appear. Separators count too: they are the entries with an empty name and text. Inserting an
    // item shifts the numbers of those after it.
    w.kind = ui::WindowKind::Frame;
    w.icon = ":/tolmerin/icons/layout.svg";  // the program's icon
    w.width = 460;
    w.height = 280;
    // Resizable, so 460 by 280 is only the opening size.
    w.resizable = true;
    // clang-format off
    w.menus = {
        {"?FILEMENU", 1, "&File", {
             {"?FILESNEW", 2, "&New database", {}, false, Key::Ctrl | 'N'},
             {"?FILESOPEN", 3, "&Open database", {}, false, Key::Ctrl | 'O'},
             {"", 4, ""},
             {"?FILEREBUILDKEYS", 5, "&Rebuild Keys", {}, true},
             {"?FILESIMPORTFROMAPPLICATION", 6, "&Import from application", {}, true},
             {"?FILEEDITTRANSLATIONFILE", 7, "Edit &translation file"},
             {"", 8, ""},
             {"?PRINTSETUP", 9, "P&rinter setup..."},
             {"?EXIT", 10, "E&xit"}
         }},
        {"?EDITMENU", 11, "&Edit", {
             {"?CUT", 12, "Cu&t", {}, false, 0, StandardAction::Cut},
             {"?COPY", 13, "&Copy", {}, false, 0, StandardAction::Copy},
             {"?PASTE", 14, "&Paste", {}, false, 0, StandardAction::Paste}
         }},
        {"?REPORTDESIGNER", 15, "&Report Designer", {
             {"?REPORTDESIGNERDESIGNER", 16, "&Designer", {}, false, Key::Ctrl | 'R'},
             {"", 17, ""},
             {"?REPORTDESIGNERREPORTTYPES", 18, "Report &types"},
             {"?REPORTDESIGNERALLFIELDS", 19, "All &fields"},
             {"?REPORTDESIGNERFIELDSONAREPORTTYPE", 20, "Fields &on a report type"},
             {"?REPORTDESIGNERPAPERFORMATS", 21, "&Paper formats"}
         }, true},
        {"?WINDOWMENU", 22, "&Windows", {
             {"?TILE", 23, "&Tile", {}, false, 0, StandardAction::Tile},
             {"?CASCADE", 24, "Ca&scade", {}, false, 0, StandardAction::Cascade},
             {"?ARRANGE", 25, "&Arrange icons", {}, false, 0, StandardAction::ArrangeIcons}
         }},
        {"?HELPMENU", 26, "&Help", {
             {"?HELPINDEX", 27, "&Contents"},
             {"?HELPSEARCH", 28, "&Search for help on..."},
             {"?HELPONHELP", 29, "&How To Use Help"},
             {"", 30, ""},
             {"?HELPABOUTOLMERIN", 31, "About OLMERIN"}
         }},
    };
    // clang-format on
    return w;
  }();
  // Ctrl+N, Ctrl+O and Ctrl+R are built by OR-ing Key::Ctrl with the letter. The Edit and Windows
  // items hand their work to standard actions rather than to their own handlers.
  return spec;
}

}  // namespace resources
