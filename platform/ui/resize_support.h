// The window-resize support of resizable windows: from the moment it starts, the window cannot be
// made smaller than it is then, and on every change of its size its controls are placed and
// sized again in proportion to the new size. Layer: platform/ui; window procedures use it beside
// their Window.
#pragma once

#include <map>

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

  // Places and sizes each recorded control in proportion to the window's size now: a control's
  // x and width by the width's share, its y and height by the height's. Controls made since the
  // start keep their place.
  void resized();

 private:
  struct Place {
    long x, y, width, height;  // in the window's unit, at the start
  };
  Window& window_;
  long width_;   // the window's client width at the start, in its unit
  long height_;  // and its height
  std::map<int, Place> places_;
};

}  // namespace ui
