// Event numbers and key codes of the window runtime, as window procedures read them from
// Window::event() and Window::keyCode(). Layer: platform/ui; plain constants, no Qt here.
#pragma once

namespace ui {

// Event numbers. The program's own events start at Event::User (1025) and are posted with post().
struct Event {
  enum : int {
    Accepted = 1,
    NewSelection = 2,
    ScrollUp = 3,
    ScrollDown = 4,
    PageUp = 5,
    PageDown = 6,
    ScrollTop = 7,
    ScrollBottom = 8,
    MouseUp = 10,
    MouseIn = 11,
    MouseOut = 12,
    MouseMove = 13,
    AlertKey = 15,
    PreAlert = 16,
    Dragging = 17,
    Drag = 18,
    Drop = 19,
    ScrollDrag = 20,
    TabChanging = 21,
    Rejected = 26,
    Selected = 257,
    CloseWindow = 513,
    CloseDown = 514,
    OpenWindow = 515,
    GainFocus = 518,
    Timer = 523,
    Maximize = 547,
    Completed = 549,
    Moved = 560,
    Sized = 561,
    User = 1025,
  };
};

// Key codes: mouse buttons, or a virtual-key code plus Shift (100h) and Ctrl (200h).
// A key reaches a window procedure only when it is alerted (Window::alert).
struct Key {
  enum : int {
    LeftButton = 1,
    RightButton = 2,
    LeftDoubleClick = 5,
    RightDoubleClick = 6,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Esc = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    Quote = 222,  // the "'" key; Ctrl+' is the ditto key of the forms
    F1 = 112,
    Shift = 0x100,
    Ctrl = 0x200,
    Alt = 0x400,
  };
};

}  // namespace ui
