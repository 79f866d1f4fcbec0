// The print preview window's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/report_preview_window.h"

#include "platform/ui/events.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built on the first call and kept for the rest of the program's life. Every call returns a
// reference to that one spec. It is const, so a window that needs other values must work on a
// copy.
const ui::WindowSpec& reportPreviewWindow() {
  // The lambda is called at once, so the spec can be filled field by field and still end up as a
  // const static. C++ runs this initialization only once, even when several threads make the first
  // call together.
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Report Preview";
    w.width = 420;
    // The window is 420 by 300 dialog units. The toolbar's last spin runs from 276 to 304, so the
    // toolbar needs only the left 304 units of that width.
    w.height = 300;
    // Because the window is resizable, the 420 by 300 above is only the size it opens at.
    w.resizable = true;
    w.statusZones = {0, 110, 80};  // the message, the page text, the zoom text
    // clang-format off
    w.menus = {
        {"?FILEMENU", 0, "&File", {
             {.use = "?PRINT", .text = "&Print", .msg = "Print the report"},
             {.use = "?EXIT", .text = "E&xit", .msg = "Exit without printing the report"}
         }},
        {"?VIEWMENU", 0, "&View", {
             {"?NEXT", 0, "&Next Page(s)"},
             {"?PREVIOUS", 0, "&Previous Page(s)"},
             {"?JUMP", 0, "&Jump to a page"},
             {"?CHANGEDISPLAY", 0, "&Change Display"}
         }},
        {"?ZOOMMENU", 0, "&Zoom", {
             {"?ZOOMNOZOOM", 0, "No &Zoom"},
             {"?ZOOMPAGEWIDTH", 0, "Page &Width"},
             {"?ZOOM50", 0, "&50 Percent"},
             {"?ZOOM75", 0, "&75 Percent"},
             {"?ZOOM100", 0, "&100 Percent"},
             {"?ZOOM200", 0, "&200 Percent"},
             {"?ZOOM300", 0, "&300 Percent"}
         }},
    };
    // clang-format on
    // clang-format off
    w.toolbar = {
        {"?PRINTBUTTON", 0, ControlKind::Button, 2, 1, 34, 14, "Print", {{Prop::Tip, "Print this report"}}},
        {"?EXITBUTTON", 0, ControlKind::Button, 38, 1, 34, 14, "Exit", {{Prop::Tip, "Exit without printing the report"}}},
        {"?ZOOMBUTTON", 0, ControlKind::Button, 74, 1, 34, 14, "Zoom", {{Prop::Tip, "Zoom in on a page of the report"}}},
        {"?CURRENTPAGE:PROMPT", 0, ControlKind::Prompt, 116, 4, 0, 0, "&Page:"},
        {"?CURRENTPAGE", 0, ControlKind::Spin, 140, 1, 36, 13, "1", {{Prop::RangeLow, 1}, {Prop::RangeHigh, 9999}}},
        {"?PAGESACROSS:PROMPT", 0, ControlKind::Prompt, 184, 4, 0, 0, "&Across:"},
        {"?PAGESACROSS", 0, ControlKind::Spin, 214, 1, 28, 13, "1", {{Prop::RangeLow, 1}, {Prop::RangeHigh, 10}, {Prop::Tip, "Select the number of thumbnails in a row"}}},
        {"?PAGESDOWN:PROMPT", 0, ControlKind::Prompt, 250, 4, 0, 0, "&Down:"},
        {"?PAGESDOWN", 0, ControlKind::Spin, 276, 1, 28, 13, "1", {{Prop::RangeLow, 1}, {Prop::RangeHigh, 10}, {Prop::Tip, "Select the number of thumbnails in a column"}}},
    };
    // clang-format on
    w.alerts = {ui::Key::PageUp, ui::Key::PageDown};
    // The menus, toolbar and alerts are all set before the lambda returns. Code that reads the
    // static therefore never sees it half filled.
    return w;
  }();
  // Returning the static by reference means the spec's menus and toolbar are not copied on each
  // call.
  return spec;
}

}  // namespace resources
