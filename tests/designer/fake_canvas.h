// A canvas window held in memory for the design-model tests: it keeps what the model wrote, gives
// strings a natural width, and counts writes so tests can check that a refresh writes nothing.
// Test helper of tests/designer; no Qt.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "designer/canvas_window.h"

namespace designer::test {

// Control number 0 stands for the window itself, kept in windowNumbers and windowTexts; every
// other number addresses an entry of controls. Only calls that create, destroy or set a property
// add to writes, and they count even when they change nothing, so a test that expects zero writes
// also catches a write the model repeats or aims at a missing control.
class FakeCanvas : public CanvasWindow {
 public:
  // A property never set on a control reads as 0 or as an empty text, except Width and Height,
  // which fall back to the natural size.
  struct Control {
    ControlKind kind = ControlKind::None;
    std::map<CanvasProperty, std::int32_t> numbers;
    std::map<CanvasProperty, std::string> texts;
  };

  // Natural width of a text control per character, and the natural height of text controls.
  static constexpr std::int32_t kCharWidth = 60;
  static constexpr std::int32_t kTextHeight = 170;

  // A number already in use is counted as a write but refused, and the existing control is kept. A
  // new control starts with Hide set to 1, so the model must show it explicitly.
  bool createControl(std::int32_t number, ControlKind kind) override {
    ++writes;
    if (controls.count(number)) return false;
    Control control;
    control.kind = kind;
    control.numbers[CanvasProperty::Hide] = 1;
    controls[number] = control;
    return true;
  }
  void destroyControl(std::int32_t number) override {
    ++writes;
    controls.erase(number);
  }
  // A stored value wins over the natural size: a String control with Text "Total" and no stored
  // Width reads 5 * 60 = 300, and once Width is set that value is returned instead. An unknown
  // control number reads 0 for every property.
  std::int32_t property(std::int32_t number, CanvasProperty p) const override {
    if (number == 0) {
      auto it = windowNumbers.find(p);
      return it == windowNumbers.end() ? 0 : it->second;
    }
    auto c = controls.find(number);
    if (c == controls.end()) return 0;
    if (p == CanvasProperty::Type) return static_cast<std::int32_t>(c->second.kind);
    auto it = c->second.numbers.find(p);
    if (it != c->second.numbers.end()) return it->second;
    if (p == CanvasProperty::Width) return naturalWidth(c->second);
    if (p == CanvasProperty::Height) return naturalHeight(c->second);
    return 0;
  }
  // The count check keeps the map's operator[] from creating a control for a number that was never
  // created; such a write is still counted.
  void setProperty(std::int32_t number, CanvasProperty p, std::int32_t value) override {
    ++writes;
    if (number == 0)
      windowNumbers[p] = value;
    else if (controls.count(number))
      controls[number].numbers[p] = value;
  }
  std::string textProperty(std::int32_t number, CanvasProperty p) const override {
    if (number == 0) {
      auto it = windowTexts.find(p);
      return it == windowTexts.end() ? std::string() : it->second;
    }
    auto c = controls.find(number);
    if (c == controls.end()) return {};
    auto it = c->second.texts.find(p);
    return it == c->second.texts.end() ? std::string() : it->second;
  }
  void setTextProperty(std::int32_t number, CanvasProperty p, std::string_view value) override {
    ++writes;
    if (number == 0)
      windowTexts[p] = std::string(value);
    else if (controls.count(number))
      controls[number].texts[p] = std::string(value);
  }
  // This setter, like those for the cursor, the status text and messages, is not counted in
  // writes.
  void setUnitMillimetres(bool mm) override { millimetres = mm; }
  int event() const override { return eventValue; }
  int keyCode() const override { return keyCodeValue; }
  std::int32_t mouseX() const override { return mouseXValue; }
  std::int32_t mouseY() const override { return mouseYValue; }
  // Reports the control number that a test placed in field.
  std::int32_t eventControl() const override { return field; }
  void setMouseCursor(CanvasCursor c) override { cursor = c; }
  void setStatusText(int zone, std::string_view text) override { status[zone] = std::string(text); }
  // Text and caption are appended together so both vectors keep the same indices; onMessage runs
  // only after both are stored.
  void showMessage(std::string_view text, std::string_view caption) override {
    messages.emplace_back(text);
    captions.emplace_back(caption);
    if (onMessage) onMessage();
  }

  void setMouse(std::int32_t x, std::int32_t y) {
    mouseXValue = x;
    mouseYValue = y;
  }
  bool has(std::int32_t number) const { return controls.count(number) != 0; }
  ControlKind kindOf(std::int32_t number) const {
    auto c = controls.find(number);
    return c == controls.end() ? ControlKind::None : c->second.kind;
  }

  std::map<std::int32_t, Control> controls;
  std::map<CanvasProperty, std::int32_t> windowNumbers;
  std::map<CanvasProperty, std::string> windowTexts;
  bool millimetres = false;
  int eventValue = 0;
  int keyCodeValue = 0;
  std::int32_t mouseXValue = 0;
  std::int32_t mouseYValue = 0;
  std::int32_t field = 0;
  CanvasCursor cursor = CanvasCursor::Default;
  std::map<int, std::string> status;
  std::vector<std::string> messages;
  std::vector<std::string> captions;  // of the messages, in the same order
  std::function<void()> onMessage;    // runs after each message box, e.g. to break the store meanwhile
  int writes = 0;

 private:
  // Only String, Check and Group controls have a natural size; every other kind reads 0 for an
  // unset Width or Height.
  static bool showsText(ControlKind kind) {
    return kind == ControlKind::String || kind == ControlKind::Check || kind == ControlKind::Group;
  }
  // The width is one kCharWidth per byte of the Text property, so a missing Text gives width 0.
  static std::int32_t naturalWidth(const Control& c) {
    if (!showsText(c.kind)) return 0;
    auto it = c.texts.find(CanvasProperty::Text);
    return it == c.texts.end() ? 0 : static_cast<std::int32_t>(it->second.size()) * kCharWidth;
  }
  static std::int32_t naturalHeight(const Control& c) { return showsText(c.kind) ? kTextHeight : 0; }
};

}  // namespace designer::test
