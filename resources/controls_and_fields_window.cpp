// The controls-and-fields tool window's structure, in dialog units; its texts are set when it
// opens, and its size, the field list's height and the grip's place follow the user's rolling and
// resizing. The check boxes of bold, italic and underline lie under the images the user clicks.
// Layer: resources; data only, no logic.
#include "resources/controls_and_fields_window.h"

#include "platform/ui/events.h"
#include "platform/ui/message.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

const ui::WindowSpec& controlsAndFieldsWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Controls and fields";
    w.kind = ui::WindowKind::Floating;
    w.width = 105;
    w.height = 123;
    const std::pair<Prop, ui::Value> imm{Prop::Imm, 1};
    const std::vector<int> press{ui::Key::LeftButton};
    auto icon = [](const char* file) { return std::pair<Prop, ui::Value>{Prop::Icon, file}; };
    auto image = [](const char* use, int number, int x, const char* file) {
      return ui::ControlSpec{use, number, ControlKind::Image, x, 24, 12, 12, file, {}, {ui::Key::LeftButton}};
    };
    // clang-format off
    w.controls = {
        // The strip's colour is a box under its caption; the region over both takes the mouse.
        {"?CAPTIONBOX", 1, ControlKind::Box, 0, 0, 83, 9, "", {{Prop::Color, 0x800000}, {Prop::Fill, 0x800000}}},
        {"?CAPTIONSTRING", 2, ControlKind::String, 2, 1, 80, 8, "Controls and fields", {{Prop::Trn, 1}, {Prop::FontColor, 0xFFFFFF}}},
        {"?REGION1", 3, ControlKind::Region, 0, 0, 83, 9, "", {imm}, press},
        {"?ROLLBUTTON", 4, ControlKind::Button, 84, 0, 10, 9, "", {icon(kRollUpIcon)}},
        {"?CLOSEBUTTON", 5, ControlKind::Button, 95, 0, 10, 9, "", {icon(":/tolmerin/close.xpm")}},
        {"?LOC:FONTNAME", 6, ControlKind::Drop, 2, 11, 82, 12, "", {{Prop::Format, "120L(2)|@s31@"}}},
        {"?COLORBUTTON", 7, ControlKind::Button, 86, 11, 17, 12, "..."},
        {"?LOC:FONTBOLD", 8, ControlKind::Check, 2, 25, 12, 10, ""},
        image("?BOLDOPTION", 9, 2, ":/tolmerin/tool_bold.xpm"),
        {"?LOC:FONTITALIC", 10, ControlKind::Check, 15, 25, 12, 10, ""},
        image("?ITALICOPTION", 11, 15, ":/tolmerin/tool_italic.xpm"),
        {"?LOC:FONTUNDERLINE", 12, ControlKind::Check, 28, 25, 12, 10, ""},
        image("?FONTUNDERLINEOPTION", 13, 28, ":/tolmerin/tool_underline.xpm"),
        {"?LOC:FONTSIZE", 14, ControlKind::Drop, 62, 24, 41, 12, "", {{Prop::Format, "30R(2)|@n2@"}}},
        {"?LOC:ALIGNMENT", 15, ControlKind::Option, 1, 37, 42, 14, ""},
        {"?ALIGNMENTLEFT", 16, ControlKind::Radio, 2, 38, 13, 12, "", {icon(":/tolmerin/align_left.xpm")}, {}, 15},
        {"?ALIGNMENTCENTER", 17, ControlKind::Radio, 15, 38, 13, 12, "", {icon(":/tolmerin/align_center.xpm")}, {}, 15},
        {"?ALIGNMENTRIGHT", 18, ControlKind::Radio, 28, 38, 13, 12, "", {icon(":/tolmerin/align_right.xpm")}, {}, 15},
        {"?GLO:CONTROL:DROPPING", 19, ControlKind::Option, 41, 37, 64, 14, ""},
        {"?ARROWOPTION", 20, ControlKind::Radio, 42, 38, 12, 12, "", {icon(":/tolmerin/tool_arrow.xpm")}, {}, 19},
        {"?BOXOPTION", 21, ControlKind::Radio, 54, 38, 12, 12, "", {icon(":/tolmerin/tool_box.xpm")}, {}, 19},
        {"?LINEOPTION", 22, ControlKind::Radio, 66, 38, 12, 12, "", {icon(":/tolmerin/tool_line.xpm")}, {}, 19},
        {"?IMAGEOPTION", 23, ControlKind::Radio, 78, 38, 12, 12, "", {icon(":/tolmerin/tool_image.xpm")}, {}, 19},
        {"?STRINGOPTION", 24, ControlKind::Radio, 90, 38, 12, 12, "", {icon(":/tolmerin/tool_string.xpm")}, {}, 19},
        {"?LOC:STRINGFIELDTEXT", 25, ControlKind::Entry, 2, 54, 86, 12, "", {{Prop::Picture, "@s255"}}},
        {"?PICTUREBUTTON", 26, ControlKind::Button, 90, 54, 13, 12, "..."},
        {"?LIST3", 27, ControlKind::List, 2, 70, 101, 47, "", {{Prop::Format, "128L(2)|M~Fields~@s32@"}, {Prop::DragID, "DragFromFieldList"}, {Prop::DropID, "DragFromFieldList"}}},
        {"?REGION2", 28, ControlKind::Region, 0, 119, 105, 4, "", {imm, {Prop::Cursor, int(ui::Cursor::SizeNS)}}, press},
    };
    // clang-format on
    return w;
  }();
  return spec;
}

}  // namespace resources
