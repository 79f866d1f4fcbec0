// The window-resize support: least size, and controls that follow the window's size in
// proportion. Layer: platform/ui; it works through the window's properties only.
#include "platform/ui/resize_support.h"

#include <cmath>

#include "internal/window_model.h"
#include "platform/ui/window.h"

namespace ui {

ResizeSupport::ResizeSupport(Window& window)
    : window_(window),
      width_(window.property(0, Prop::Width).number()),
      height_(window.property(0, Prop::Height).number()) {
  window.setProperty(0, Prop::MinWidth, width_);
  window.setProperty(0, Prop::MinHeight, height_);
  for (const auto& [id, control] : window.model()->controls()) {
    // Menus have no place; the toolbar keeps its own.
    if (control.kind == ControlKind::Menu || control.kind == ControlKind::Item || control.inToolbar) continue;
    const auto number = id;  // a lambda may not capture a structured binding (Clang)
    auto read = [&](Prop prop) { return window.property(number, prop).number(); };
    places_[number] = {read(Prop::Xpos), read(Prop::Ypos), read(Prop::Width), read(Prop::Height)};
  }
}

void ResizeSupport::resized() {
  const long width = window_.property(0, Prop::Width).number();
  const long height = window_.property(0, Prop::Height).number();
  if (width_ <= 0 || height_ <= 0) return;
  const double across = double(width) / double(width_);
  const double down = double(height) / double(height_);
  for (const auto& [number, place] : places_) {
    if (!window_.hasControl(number)) continue;
    window_.setProperty(number, Prop::Xpos, long(std::lround(place.x * across)));
    window_.setProperty(number, Prop::Ypos, long(std::lround(place.y * down)));
    window_.setProperty(number, Prop::Width, long(std::lround(place.width * across)));
    window_.setProperty(number, Prop::Height, long(std::lround(place.height * down)));
  }
}

}  // namespace ui
