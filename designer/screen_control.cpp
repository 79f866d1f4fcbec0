// ScreenControlClass: creating, placing, moving and hit-testing one window control of the canvas.
// Layer: designer/ (model); it reaches the window only through CanvasWindow.
#include "designer/screen_control.h"

#include <cstdlib>

#include "designer/design_geometry.h"
#include "designer/designer_globals.h"

namespace designer {

std::int32_t PlacingTolerance() {
  return Glo_HandleSize > 10 ? 6 : 0;
}

void ScreenControlClass::CreateScreenControl(std::int32_t number, ControlKind kind) {
  CTRLNO = number;
  CTRLTYPE = static_cast<std::int16_t>(kind);
  window_->createControl(number, kind);
}

void ScreenControlClass::DestroyWindowControl() {
  // A control never created (number 0) is left alone, so the window is never asked to destroy the
  // window itself.
  if (CTRLNO != 0) window_->destroyControl(CTRLNO);
}

bool ScreenControlClass::updateProperty(CanvasProperty p, std::int32_t value) {
  // Number 0 is the window itself: a control not yet numbered must never reach it.
  if (CTRLNO == 0 || window_->property(CTRLNO, p) == value) return false;
  window_->setProperty(CTRLNO, p, value);
  return true;
}

bool ScreenControlClass::updateTextProperty(CanvasProperty p, std::string_view value) {
  if (CTRLNO == 0 || window_->textProperty(CTRLNO, p) == value) return false;
  window_->setTextProperty(CTRLNO, p, value);
  return true;
}

void ScreenControlClass::placeWithTolerance(CanvasProperty p, std::int32_t value, std::int32_t tolerance) {
  if (CTRLNO == 0) return;
  // The difference is taken in 64 bits, so two values far apart in the 32-bit range cannot
  // overflow. For example, with the window at 100, value 104 and tolerance 6, |−4| ≤ 6 and nothing
  // is written; value 110 is written.
  const std::int64_t difference = std::int64_t{window_->property(CTRLNO, p)} - value;
  if (std::llabs(difference) > tolerance) window_->setProperty(CTRLNO, p, value);
}

void ScreenControlClass::readWindowRectangle() {
  if (CTRLNO == 0) return;
  WINXPOS = property(CanvasProperty::Xpos);
  WINYPOS = property(CanvasProperty::Ypos);
  WINWIDTH = property(CanvasProperty::Width);
  WINHEIGHT = property(CanvasProperty::Height);
}

void ScreenControlClass::SetScreenControlPosition(std::int32_t originX, std::int32_t originY, std::int32_t x,
                                                  std::int32_t y, std::int32_t width, std::int32_t height,
                                                  std::int32_t defaultWidth, std::int32_t defaultHeight) {
  // Negative design positions are clamped before anything is stored; origin 1000 and x −5 give
  // XPOS 0 and WINXPOS 1000.
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  XPOS = x;
  YPOS = y;
  WIDTH = width;
  HEIGHT = height;
  WINXPOS = addLong(originX, x);
  WINYPOS = addLong(originY, y);
  const std::int32_t tolerance = PlacingTolerance();
  placeWithTolerance(CanvasProperty::Xpos, WINXPOS, tolerance);
  placeWithTolerance(CanvasProperty::Ypos, WINYPOS, tolerance);
  // Width −1 with default 0 writes no width, so the control keeps what the window gave it; the
  // default is used only when it is not 0.
  if (width >= 0)
    placeWithTolerance(CanvasProperty::Width, width, tolerance);
  else if (defaultWidth != 0)
    placeWithTolerance(CanvasProperty::Width, defaultWidth, tolerance);
  if (height >= 0)
    placeWithTolerance(CanvasProperty::Height, height, tolerance);
  else if (defaultHeight != 0)
    placeWithTolerance(CanvasProperty::Height, defaultHeight, tolerance);
  // The rectangle is read back instead of being taken from the requested values, because a write
  // skipped within tolerance leaves the window's own value in place.
  readWindowRectangle();
}

void ScreenControlClass::MoveResizeScreenControl(std::int32_t x, std::int32_t y, std::int32_t width,
                                                 std::int16_t mode, std::int32_t height) {
  // A shift that would take the design position below 0 is cut so the control stops at its
  // owner's origin.
  auto shiftY = [&] {
    // Example: YPOS 30, WINYPOS 530 and y 480 give d −50; YPOS + d is −20, so d becomes −30,
    // leaving YPOS 0 and WINYPOS 500.
    std::int64_t d = std::int64_t{y} - WINYPOS;
    if (YPOS + d < 0) d = -std::int64_t{YPOS};
    YPOS = addLong(YPOS, d);
    WINYPOS = addLong(WINYPOS, d);
  };
  auto shiftX = [&] {
    std::int64_t d = std::int64_t{x} - WINXPOS;
    if (XPOS + d < 0) d = -std::int64_t{XPOS};
    XPOS = addLong(XPOS, d);
    WINXPOS = addLong(WINXPOS, d);
  };
  // Negative sizes from the drag become 0 before any branch stores them.
  if (height < 0) height = 0;
  if (width < 0) width = 0;
  // Top and left drags shift the position and set the size; bottom and right drags set only the
  // size. The bits combine, so a corner drag runs two branches.
  if (mode & DragTop) {
    shiftY();
    if (height != WINHEIGHT) HEIGHT = WINHEIGHT = height;
    updateProperty(CanvasProperty::Ypos, WINYPOS);
    updateProperty(CanvasProperty::Height, WINHEIGHT);
  }
  if (mode & DragBottom) {
    HEIGHT = WINHEIGHT = height;
    updateProperty(CanvasProperty::Height, WINHEIGHT);
  }
  if (mode & DragRight) {
    WIDTH = WINWIDTH = width;
    updateProperty(CanvasProperty::Width, WINWIDTH);
  }
  if (mode & DragLeft) {
    shiftX();
    if (width != WINWIDTH) WIDTH = WINWIDTH = width;
    updateProperty(CanvasProperty::Xpos, WINXPOS);
    updateProperty(CanvasProperty::Width, WINWIDTH);
  }
  if (mode & DragMove) {
    shiftX();
    shiftY();
    updateProperty(CanvasProperty::Xpos, WINXPOS);
    updateProperty(CanvasProperty::Ypos, WINYPOS);
  }
}

std::int64_t ScreenControlClass::MouseInsideArea() const {
  const std::int64_t mx = window_->mouseX();
  const std::int64_t my = window_->mouseY();
  // Edges count as inside, and the sums are in 64 bits, so a rectangle ending near the 32-bit
  // limit does not wrap.
  const bool inside = mx >= WINXPOS && mx <= std::int64_t{WINXPOS} + WINWIDTH && my >= WINYPOS &&
                      my <= std::int64_t{WINYPOS} + WINHEIGHT;
  if (!inside) return 0;
  const std::int64_t area = std::int64_t{WINWIDTH} * WINHEIGHT;
  // A control of zero width or height still reports 1 when hit, so a hit never reads as 0; 200 ×
  // 50 gives 10000.
  return area == 0 ? 1 : area;
}

}  // namespace designer
