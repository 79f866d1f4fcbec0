// ScreenControlClass: one window control on the designer's canvas, with the design position it
// stands for and the window rectangle the runtime gave it. Layer: designer/ (model); it drives the
// control only through CanvasWindow and never touches a widget.
#pragma once

#include <cstdint>
#include <string_view>

#include "designer/canvas_window.h"

namespace designer {

// Drag-mode bits of a move or resize.
enum DragMode : std::int16_t {
  DragTop = 1,
  DragBottom = 2,
  DragRight = 4,
  DragLeft = 8,
  DragMove = 16,
  DragDrop = 0x20,  // added on the drop: the result is applied to the item
};

class ScreenControlClass {
 public:
  // The control lives on window; the window must outlive every call that reaches it.
  explicit ScreenControlClass(CanvasWindow& window) : window_(&window) {}
  ScreenControlClass(const ScreenControlClass&) = delete;
  ScreenControlClass& operator=(const ScreenControlClass&) = delete;

  std::int32_t CTRLNO = 0;    // the window control's number, 0 before it is created
  std::int16_t CTRLTYPE = 0;  // the kind created (ControlKind)
  std::int32_t XPOS = 0;      // design position relative to the owner's origin (page or band)
  std::int32_t YPOS = 0;
  std::int32_t WIDTH = 0;  // design size; -1 = not set (natural size)
  std::int32_t HEIGHT = 0;
  std::int32_t WINXPOS = 0;  // the window control's actual rectangle, in the window's unit
  std::int32_t WINYPOS = 0;
  std::int32_t WINWIDTH = 0;
  std::int32_t WINHEIGHT = 0;

  // Creates a window control of that kind under that number; CTRLNO and CTRLTYPE := them.
  void CreateScreenControl(std::int32_t number, ControlKind kind);
  // Destroys the window control numbered CTRLNO.
  void DestroyWindowControl();
  // Places the window control at origin + (x, y); x and y below 0 become 0. A negative size takes
  // the default size when that is not 0, else the control keeps its natural size. Positions and
  // sizes are written only when they differ by more than the tolerance (6 thousandths, 0 mm).
  void SetScreenControlPosition(std::int32_t originX, std::int32_t originY, std::int32_t x, std::int32_t y,
                                std::int32_t width, std::int32_t height, std::int32_t defaultWidth,
                                std::int32_t defaultHeight);
  // Applies a move or resize by drag-mode bits (window coordinates); the control never moves above
  // or left of its owner's origin.
  void MoveResizeScreenControl(std::int32_t x, std::int32_t y, std::int32_t width, std::int16_t mode,
                               std::int32_t height);
  // The window area (WINWIDTH x WINHEIGHT, 1 when that is 0) when the mouse is inside the window
  // rectangle, edges included; else 0.
  std::int64_t MouseInsideArea() const;

  CanvasWindow& window() const { return *window_; }
  bool exists() const { return CTRLNO != 0; }

  // Property access to this control; update...() writes only when the value differs and says
  // whether it wrote.
  // A control not yet numbered reads 0 and empty text (number 0 would be the window itself).
  std::int32_t property(CanvasProperty p) const { return CTRLNO ? window_->property(CTRLNO, p) : 0; }
  std::string textProperty(CanvasProperty p) const { return CTRLNO ? window_->textProperty(CTRLNO, p) : ""; }
  bool updateProperty(CanvasProperty p, std::int32_t value);
  bool updateTextProperty(CanvasProperty p, std::string_view value);
  // Shows or hides the control, writing only on a change.
  void setHidden(bool hidden) { updateProperty(CanvasProperty::Hide, hidden ? 1 : 0); }

 private:
  // Sets a position or size when it differs from the window's by more than tolerance.
  void placeWithTolerance(CanvasProperty p, std::int32_t value, std::int32_t tolerance);
  // Reads the window control's actual rectangle into WINXPOS ... WINHEIGHT.
  void readWindowRectangle();

  CanvasWindow* window_;
};

// The placing tolerance for the current unit: 6 in thousandths of an inch, 0 in millimetres.
std::int32_t PlacingTolerance();

}  // namespace designer
