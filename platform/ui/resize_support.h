// The window-resize support of resizable windows: from the moment it starts, the window cannot be
// made smaller than it is then, and on every change of its size its lists take the room gained
// while its other controls keep their size and move with the edge they belong to. Layer:
// platform/ui; window procedures use it beside their Window.
#pragma once

#include <map>
#include <utility>

#include "platform/ui/window_spec.h"

namespace ui {

class Window;

// Typical use, right after window.open():
//   ResizeSupport resize(window);
//   ... on Event::Sized: resize.resized();
// Released when it goes out of scope (the window's close-down).
class ResizeSupport {
 public:
  // Makes the window's size now its least size (MinWidth, MinHeight) and records every control's
  // place and size, and the window's size, as they are now.
  explicit ResizeSupport(Window& window);
  ResizeSupport(const ResizeSupport&) = delete;
  ResizeSupport& operator=(const ResizeSupport&) = delete;

  // Places and sizes each recorded control for the window's size now, across and down alike
  // (resize_support.cpp tells the rules): lists, texts and sheets share the room gained; every
  // other control keeps its size and moves with the edge it belongs to. Controls made since the
  // start keep their place.
  void resized();

 private:
  // A recorded control, in the window's unit, at the start.
  struct Place {
    long at[2];    // x, y
    long size[2];  // width, height
    ControlKind kind;
    int holder;         // the group, option or sheet it lies in (a tab stands for its sheet); 0 none
    bool zone = false;  // a stretching control that holds no other: the room gained is shared among these
  };
  // How far each recorded control moves along one axis (0 across, 1 down) when the window has
  // gained extra on it; the stretching controls' new places and sizes into stretched.
  std::map<int, long> shiftsAlong(int axis, long extra,
                                  std::map<int, std::pair<long, long>>& stretched) const;

  Window& window_;
  long width_;   // the window's client width at the start, in its unit
  long height_;  // and its height
  std::map<int, Place> places_;
};

}  // namespace ui
