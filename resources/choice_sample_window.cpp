// The choice sample window's structure, in dialog units. Layer: resources; data only, no logic.
#include "resources/choice_sample_window.h"

#include "platform/ui/events.h"

namespace resources {

using ui::ControlKind;
using ui::Prop;

// Built once into a static on the first call. Entry 5 and spin box 6 sit at the same place,
// 198,24, but name different tabs, 3 and 4, so each belongs to its own tab. Drop 10 lists fixed
// items separated by "|", while drop 11 takes a row format like the list's.
const ui::WindowSpec& choiceSampleWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Choices";
    // 300 by 160 holds every control. The OK button ends at 246 + 50 = 296 across and 140 + 14 =
    // 154 down.
    w.width = 300;
    w.height = 160;
    // Resizable, so this size is only the starting size. Controls keep these fixed coordinates
    // unless other code moves them.
    w.resizable = true;
    w.fontName = "Liberation Sans";
    // clang-format off
    w.controls = {
        {"?List", 1, ControlKind::List, 4, 4, 180, 100, "", {{Prop::Format, "100L(2)|M~Name~@s20@60R(2)|~No.~R(0)@n3@"}, {Prop::VScroll, 1}}, {ui::Key::LeftDoubleClick, ui::Key::Insert}},
        {"?Sheet", 2, ControlKind::Sheet, 190, 4, 106, 56},
        {"?First", 3, ControlKind::Tab, 0, 0, 0, 0, "First", {}, {}, 2},
        {"?Second", 4, ControlKind::Tab, 0, 0, 0, 0, "Second", {}, {}, 2},
        {"?Width", 5, ControlKind::Entry, 198, 24, 60, 12, "", {{Prop::Picture, "@n_6b"}}, {}, 3},
        {"?Details", 6, ControlKind::Spin, 198, 24, 40, 12, "", {{Prop::Picture, "@n2"}, {Prop::RangeLow, 0}, {Prop::RangeHigh, 99}}, {}, 4},
        {"?Orientation", 7, ControlKind::Option, 190, 64, 106, 40, "Orientation"},
        {"?Portrait", 8, ControlKind::Radio, 198, 76, 80, 10, "Portrait", {}, {}, 7},
        {"?Landscape", 9, ControlKind::Radio, 198, 88, 80, 10, "Landscape", {}, {}, 7},
        {"?Scale", 10, ControlKind::Drop, 4, 110, 80, 12, "", {{Prop::From, "1/1000 inch|Milimeter"}}},
        {"?Types", 11, ControlKind::Drop, 90, 110, 94, 12, "", {{Prop::Format, "256L(1)|~Type Name~@s32@"}}},
        {"?Name", 12, ControlKind::Entry, 4, 128, 80, 12, "", {{Prop::Picture, "@s10"}}},
        {"?OK", 13, ControlKind::Button, 246, 140, 50, 14, "OK"},
    };
    // clang-format on
    return w;
  }();
  // The same const static object on every call.
  return spec;
}

}  // namespace resources
