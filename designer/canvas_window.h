// The window operations the design model uses to show a design: CREATE and DESTROY of window
// controls by number, their properties by number, the mouse, the cursor and the status bar.
// Layer: designer/ (model side); no Qt and no widgets here: a runtime window implements it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace designer {

// Kinds of window control the runtime creates (CREATE's second argument).
enum class ControlKind : std::int16_t {
  None = 0,  // no control under that number
  StringVariable = 1,
  String = 2,
  Image = 3,
  Region = 4,
  Line = 5,
  Box = 6,
  Check = 12,
  Group = 13,
  Text = 17,
};

// Properties of a window control (or of the window itself under number 0). Positions and sizes are
// in the window's unit; colours are 0BBGGRRh with -1 for none; flags are 0 or 1.
enum class CanvasProperty {
  Type,  // the control's kind (ControlKind), 0 when there is none; read only
  Text,  // text, caption or image file
  Xpos,
  Ypos,
  Width,   // reads the natural width when none was set
  Height,  // reads the natural height when none was set
  Left,    // justification flags, at most one set
  Center,
  Right,
  FontName,
  FontStyle,  // weight plus 1000h italic, 2000h underline
  FontSize,   // points
  FontColor,
  Color,  // border or line colour
  Fill,   // fill colour
  Round,  // rounded box corners
  Boxed,  // group drawn with a frame
  Trn,    // transparent background
  Hide,
  Disable,
  Imm,     // immediate mouse events
  DragID,  // drag identifier text
  Cursor,  // CanvasCursor shown over the control
};

// The runtime's standard mouse cursors.
enum class CanvasCursor : std::int32_t {
  Default = 0,
  Wait,
  Cross,
  Move,
  SizeNWSE,  // diagonal, north-west to south-east
  SizeNESW,  // diagonal, north-east to south-west
  SizeWE,    // horizontal sizing
  SizeNS,    // vertical sizing
};

// One designer window as the model sees it. The model owns none of it: controls it creates stay
// the window's until the model destroys them.
class CanvasWindow {
 public:
  virtual ~CanvasWindow() = default;

  // CREATE(number, kind): a new control, hidden until its Hide is cleared, without a set size (it
  // reports its natural size); false when it could not be created.
  virtual bool createControl(std::int32_t number, ControlKind kind) = 0;
  // DESTROY(number); nothing happens when there is no such control.
  virtual void destroyControl(std::int32_t number) = 0;

  virtual std::int32_t property(std::int32_t number, CanvasProperty property) const = 0;
  virtual void setProperty(std::int32_t number, CanvasProperty property, std::int32_t value) = 0;
  virtual std::string textProperty(std::int32_t number, CanvasProperty property) const = 0;
  virtual void setTextProperty(std::int32_t number, CanvasProperty property, std::string_view value) = 0;

  // Controls created between beginBatch and the matching endBatch may reach the screen only at the
  // end, all at once; what is written reads back at once all the same. Nothing in between
  // waits for the user.
  virtual void beginBatch() {}
  virtual void endBatch() {}

  // The unit of positions and sizes: millimetres or thousandths of an inch.
  virtual void setUnitMillimetres(bool millimetres) = 0;

  // EVENT() and KEYCODE() of the current event (the runtime's event numbers and key codes).
  virtual int event() const = 0;
  virtual int keyCode() const = 0;
  // MOUSEX(), MOUSEY() of the current event, in the window's unit.
  virtual std::int32_t mouseX() const = 0;
  virtual std::int32_t mouseY() const = 0;
  // FIELD(): the number of the control that raised the current event.
  virtual std::int32_t eventControl() const = 0;
  // SETCURSOR: the cursor over the whole window; Default hands it back to the controls.
  virtual void setMouseCursor(CanvasCursor cursor) = 0;
  // Zone 1 or 2 of the status bar.
  virtual void setStatusText(int zone, std::string_view text) = 0;
  // MESSAGE(text, caption): a message box on this window's thread with an OK button.
  virtual void showMessage(std::string_view text, std::string_view caption) = 0;
};

// A batch of control creations on a canvas, for the length of a scope.
class CanvasBatch {
 public:
  explicit CanvasBatch(CanvasWindow& window) : window_(window) { window_.beginBatch(); }
  ~CanvasBatch() { window_.endBatch(); }
  CanvasBatch(const CanvasBatch&) = delete;
  CanvasBatch& operator=(const CanvasBatch&) = delete;

 private:
  CanvasWindow& window_;
};

}  // namespace designer
