// Declared window structures: the plain description of a window and its numbered controls that
// resources/ holds, one file per window, and Window opens. Layer: platform/ui; data only, no Qt.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/property.h"

namespace ui {

// Control kinds; the numbers are those CREATE takes.
enum class ControlKind : int {
  SString = 1,  // string showing a variable's value
  String = 2,
  Image = 3,
  Region = 4,
  Line = 5,
  Box = 6,
  Entry = 8,
  Button = 9,
  Prompt = 10,
  Check = 12,
  Group = 13,
  Option = 14,  // a framed group of radio buttons: its Selected is the chosen one
  Radio = 15,   // a radio button of the option it sits in
  Spin = 16,
  Text = 17,
  List = 18,   // rows in columns (Format), one page at a time (Window::setRows)
  Drop = 19,   // a drop list: items from From ("a|b") or rows; its Selected is the chosen one
  Sheet = 20,  // tabs over a frame: its Selected is the chosen tab
  Tab = 21,    // a tab of the sheet it sits in; the controls in it show while it is chosen
  Progress = 24,
  Panel = 25,
  Menu = 32,  // declared menus and menu items only; not created at run time
  Item = 33,
};

// Window units: dialog units (quarters of the window font's character width horizontally,
// eighths of its height vertically; 1.5 by 1.625 pixels for "MS Sans Serif" 8), thousandths of
// an inch, or millimetres; inches are 96 pixels.
enum class Unit { Dialog, Thous, MM };

// One dialog unit of a font (name, points, style as in FONT) in thousandths of an inch, across and
// down, measured as windows in dialog units are laid out (whole screen pixels of 96 to the inch).
// Needs the program's Qt application.
struct DialogUnit {
  double across = 0;
  double down = 0;
};
DialogUnit dialogUnitInThous(const std::string& fontName, int fontSize, int fontStyle);

enum class WindowKind {
  Window,    // a plain top-level window, or an MDI child when a frame is open and mdiChild is set
  Frame,     // the application's MDI frame: menus, toolbar, status bar, child windows inside
  Dialog,    // a modal window: disables the other windows of its logical thread while open
  Floating,  // a tool window without caption that stays over the others
};

// One control: its use label, number, kind, place and size in the window's unit (width or
// height 0: natural size), text, and any further properties in the order they are applied.
struct ControlSpec {
  std::string use;  // "?OK"; empty when the control has none
  int number = 0;   // the control's number; 0: one more than the previous control's
  ControlKind kind = ControlKind::String;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string text;
  std::vector<std::pair<Prop, Value>> properties;  // e.g. {Prop::Tip, "Save"}, {Prop::Default, 1}
  std::vector<int> alerts;                         // key codes alerted on the control
  int parent = 0;  // the group, option, sheet or tab it sits in (a number declared before it); 0 none
};

// What the runtime itself does for a menu item, instead of reporting it as Accepted; for a button
// ({Prop::Std, ui::StdHelp}), what it does when the button is accepted, before the procedure sees it.
enum class StandardAction { None, Tile, Cascade, ArrangeIcons, Cut, Copy, Paste, Help };

// A Help button: shows the help at the window's help key (Prop::Hlp).
inline constexpr int StdHelp = static_cast<int>(StandardAction::Help);

// A menu or a menu item; a menu has items, an item without text is a separator line.
struct MenuSpec {
  std::string use;
  int number = 0;
  std::string text;  // "&File"; "&" marks the access key
  std::vector<MenuSpec> items;
  bool disabled = false;
  int key = 0;  // a shortcut as a key code (Key::Ctrl | 'N'), shown beside the text; 0 none
  StandardAction action = StandardAction::None;
  std::string msg;  // an item's message, shown in the status bar while the item is highlighted
};

struct WindowSpec {
  std::string caption;
  WindowKind kind = WindowKind::Window;
  bool mdiChild = false;  // opens inside the application frame when one is open
  Unit unit = Unit::Dialog;
  int x = -1;  // -1: centred
  int y = -1;
  int width = 200;
  int height = 100;
  std::string fontName = "MS Sans Serif";
  int fontSize = 8;
  int fontStyle = 0;
  std::string icon;
  std::string help;  // the help key Help buttons and F1 show the help at (Prop::Hlp); empty: none
  bool resizable = false;
  // The client area is a canvas that scrolls: Width and Height size the canvas, and the window shows
  // as much of it as fits the screen (an MDI child: the frame's client area), scroll bars and the
  // mouse wheel reaching the rest.
  bool scrolled = false;
  // The client area is one view of the controls created at run time that the runtime draws itself
  // (strings, images, regions, lines, boxes, groups, and check boxes and text controls while they
  // are disabled): it draws them as its items, in their stacking order, and finds the one under the
  // mouse, instead of a widget for each. A canvas of thousands of controls (the designer's).
  bool itemView = false;
  std::string dropId;            // drag identifiers the window itself accepts, "," separated
  std::vector<int> alerts;       // key codes alerted on the whole window
  std::vector<int> statusZones;  // status bar zone widths in the window's unit; empty: no status bar
  std::vector<MenuSpec> menus;
  std::vector<ControlSpec> toolbar;  // positions relative to the toolbar strip
  std::vector<ControlSpec> controls;
};

}  // namespace ui
