// CanvasWindow over a runtime window: the design model's control operations mapped one to one
// onto the runtime's. Layer: designer/; talks to platform/ui only.
#include "designer/runtime_canvas.h"

#include "platform/ui/message.h"

namespace designer {

namespace {

// Each CanvasProperty maps to the runtime property of the same name; a value outside the listed
// cases falls through to Text.
ui::Prop runtimeProp(CanvasProperty p) {
  switch (p) {
    case CanvasProperty::Type:
      return ui::Prop::Type;
    case CanvasProperty::Text:
      return ui::Prop::Text;
    case CanvasProperty::Xpos:
      return ui::Prop::Xpos;
    case CanvasProperty::Ypos:
      return ui::Prop::Ypos;
    case CanvasProperty::Width:
      return ui::Prop::Width;
    case CanvasProperty::Height:
      return ui::Prop::Height;
    case CanvasProperty::Left:
      return ui::Prop::Left;
    case CanvasProperty::Center:
      return ui::Prop::Center;
    case CanvasProperty::Right:
      return ui::Prop::Right;
    case CanvasProperty::FontName:
      return ui::Prop::FontName;
    case CanvasProperty::FontStyle:
      return ui::Prop::FontStyle;
    case CanvasProperty::FontSize:
      return ui::Prop::FontSize;
    case CanvasProperty::FontColor:
      return ui::Prop::FontColor;
    case CanvasProperty::Color:
      return ui::Prop::Color;
    case CanvasProperty::Fill:
      return ui::Prop::Fill;
    case CanvasProperty::Round:
      return ui::Prop::Round;
    case CanvasProperty::Boxed:
      return ui::Prop::Boxed;
    case CanvasProperty::Trn:
      return ui::Prop::Trn;
    case CanvasProperty::Hide:
      return ui::Prop::Hide;
    case CanvasProperty::Disable:
      return ui::Prop::Disable;
    case CanvasProperty::Imm:
      return ui::Prop::Imm;
    case CanvasProperty::DragID:
      return ui::Prop::DragID;
    case CanvasProperty::Cursor:
      return ui::Prop::Cursor;
  }
  return ui::Prop::Text;
}

}  // namespace

// Returns false without touching the window for a number of 0 or below or for ControlKind::None.
// The kind is passed by cast, so ControlKind's values are read as the runtime's own control kinds.
bool RuntimeCanvas::createControl(std::int32_t number, ControlKind kind) {
  if (number <= 0 || kind == ControlKind::None) return false;
  // The designer shows a new control only once it is placed: its widget is made hidden.
  const CanvasBatch batch(*this);
  window_.create(number, static_cast<ui::ControlKind>(kind));
  window_.setProperty(number, ui::Prop::Hide, 1);
  return true;
}

// Numbers of 0 or below and numbers the window holds no control for are ignored, so a second
// destroy of the same number does nothing.
void RuntimeCanvas::destroyControl(std::int32_t number) {
  if (number > 0 && window_.hasControl(number)) window_.destroy(number);
}

// A control that is not there reads 0 or empty, and takes no write: as the window's own property
// calls have it.
std::int32_t RuntimeCanvas::property(std::int32_t number, CanvasProperty p) const {
  return static_cast<std::int32_t>(window_.property(number, runtimeProp(p)).number());
}

void RuntimeCanvas::setProperty(std::int32_t number, CanvasProperty p, std::int32_t value) {
  // The 32-bit value is widened to long, the type of the runtime's numeric property values.
  window_.setProperty(number, runtimeProp(p), ui::Value(static_cast<long>(value)));
}

std::string RuntimeCanvas::textProperty(std::int32_t number, CanvasProperty p) const {
  return window_.property(number, runtimeProp(p)).text();
}

void RuntimeCanvas::setTextProperty(std::int32_t number, CanvasProperty p, std::string_view value) {
  window_.setProperty(number, runtimeProp(p), ui::Value(value));
}

void RuntimeCanvas::setUnitMillimetres(bool millimetres) {
  // Property number 0 addresses the window itself. Only one of MM or Thous is set to 1, and the
  // other is not written.
  window_.setProperty(0, millimetres ? ui::Prop::MM : ui::Prop::Thous, 1);
}

int RuntimeCanvas::event() const {
  return window_.event();
}

int RuntimeCanvas::keyCode() const {
  return window_.keyCode();
}

std::int32_t RuntimeCanvas::mouseX() const {
  return window_.mouseX();
}

std::int32_t RuntimeCanvas::mouseY() const {
  return window_.mouseY();
}

std::int32_t RuntimeCanvas::eventControl() const {
  // The control is the window's field of the current event, so it is only meaningful while that
  // event is being handled.
  return window_.field();
}

void RuntimeCanvas::setMouseCursor(CanvasCursor cursor) {
  // The cursor goes through ui::setCursor rather than through the window, and the kind is passed
  // by cast.
  ui::setCursor(static_cast<ui::Cursor>(cursor));
}

void RuntimeCanvas::setStatusText(int zone, std::string_view text) {
  // The zone's current text is read first, so an unchanged text is not written again; each
  // repeated call with the same text costs only a read.
  if (window_.property(0, ui::Prop::StatusText, zone).text() == text) return;
  window_.setProperty(0, ui::Prop::StatusText, ui::Value(text), zone);
}

void RuntimeCanvas::showMessage(std::string_view text, std::string_view caption) {
  // The runtime's message call is used with only the text and caption, so icon and buttons are
  // left to its defaults.
  ui::message(text, caption);
}

}  // namespace designer
