// Control and window properties by name, and the logical value a property holds. Layer:
// platform/ui; plain data, no Qt here. A property reads back exactly what was written.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Property names of the runtime. Positions and sizes are in the window's unit; colours are
// 0BBGGRRh (-1 none); font styles are a weight plus 1000h italic, 2000h underline.
enum class Prop {
  Text,  // caption, prompt or string text; an image's file name
  Type,  // the control's kind (ControlKind as a number); read only
  Xpos,  // position and size in the window's unit; Width/Height 0 or unset: natural size
  Ypos,
  Width,
  Height,
  Left,  // justification: set one of Left/Center/Right to 1, the others read 0
  Center,
  Right,
  FontName,
  FontSize,   // points
  FontColor,  // 0BBGGRRh
  FontStyle,  // weight + 1000h italic + 2000h underline
  Color,      // background, or the border/line colour of a box, line or region
  Fill,       // fill colour of a box or region, -1 none
  Round,      // box with rounded corners (1)
  Boxed,      // group drawn with a frame (1)
  Trn,        // transparent (1)
  Hide,       // hidden (1)
  Disable,    // disabled (1)
  Imm,        // immediate events (1): MouseIn, MouseOut, MouseMove, MouseUp; an entry's NewSelection
              // at each change the user types instead
  Cursor,     // cursor over the control: a Cursor as a number, 0 normal
  HScroll,    // horizontal scroll bar (1); an image with either bar shows at its natural size
  VScroll,    // vertical scroll bar (1)
  DragID,     // drag identifiers, "," separated; empty: cannot be dragged
  DropID,     // drag identifiers accepted, "," separated
  Alrt,       // read: the alerted key codes, "," separated (alert with Window::alert)
  Tip,
  Hlp,  // help key: the window's (control 0) or, where a control has one, the control's
  Msg,
  StatusText,  // the status bar's zone text (window, control 0; index = zone)
  Icon,        // file name of a button's, a radio's or the window's icon
  Timer,       // window timer in hundredths of a second, 0 off
  Step,        // progress/spin step
  RangeLow,
  RangeHigh,
  Progress,  // progress bar value
  Checked,   // check box state (1 checked); on a menu item too
  Default,   // the default button of the window (1)
  Use,       // the control's use label ("?OK"); read only
  Thous,     // window unit thousandths of an inch (1)
  MM,        // window unit millimetres (1); neither: dialog units
  Maximize,  // window maximised (1)
  Active,    // the window is the active one (1)
  MinWidth,
  MinHeight,
  Selected,    // a sheet's shown tab, an option's chosen radio, a list's highlighted row, a drop
               // list's chosen item (1-based; 0 none)
  From,        // drop list: its items, "|" separated; a list or drop list: its rows changed
  Wizard,      // sheet: shown without its tab headers (1); the program chooses the tab
  Req,         // an entry that may not be left blank when the window accepts all its controls (1)
  Picture,     // an entry's, spin box's or list column's display picture ("@n_6b", "@s32")
  Format,      // a list's or drop list's columns: "80L(1)|M~Header~@s40@" per column
  Items,       // a list's rows shown at once; read only
  VScrollPos,  // a list's scroll-bar thumb, 0..100
  IconList,    // a list's icon file of number index ("~" before the name is ignored)
  AcceptAll,   // window: 1 while it accepts every control in turn (write 1 to start, 0 to end)
  Std,         // a button's standard action (StandardAction as a number; ui::StdHelp), 0 none
};

// A logical property value: held as the text that was written, read as text or as a number. The
// number is read from the text once, when the value is made: a window of thousands of controls
// reads its numbers far more often than it writes them.
class Value {
 public:
  Value() = default;
  Value(long number) : text_(std::to_string(number)), number_(number) {}
  Value(int number) : text_(std::to_string(number)), number_(number) {}
  Value(std::string text) : text_(std::move(text)), number_(leadingNumber(text_)) {}
  Value(std::string_view text) : text_(text), number_(leadingNumber(text_)) {}
  Value(const char* text) : text_(text), number_(leadingNumber(text_)) {}

  const std::string& text() const { return text_; }
  // The leading number of the text (0 when it has none), as the runtime compares numbers.
  long number() const { return number_; }
  bool isEmpty() const { return text_.empty(); }

  operator long() const { return number(); }
  operator const std::string&() const { return text_; }
  bool operator==(const Value& other) const { return text_ == other.text_; }
  bool operator==(long number) const { return this->number() == number; }
  bool operator==(int number) const { return this->number() == number; }
  bool operator==(const char* text) const { return text_ == text; }

 private:
  static long leadingNumber(const std::string& text);

  std::string text_;
  long number_ = 0;
};

}  // namespace ui
