// DesignerClass: dragging a sizing handle or an outline: the start on the grabbed handle, the
// outlines following the mouse once it has moved far enough, and the drop that moves or sizes
// the selected item and every tagged control. Layer: designer/ (model); reaches the canvas only
// through the handles and CanvasWindow.
#include "designer/designer_object.h"

namespace designer {

namespace {

// The drag-mode bits of ISDRAGGING, without its state bits.
constexpr std::int16_t DragModeBits = DragTop | DragBottom | DragRight | DragLeft | DragMove;

// Outline colours: black while a drag counts, none otherwise.
constexpr std::int32_t OutlineShown = 0;
constexpr std::int32_t OutlineHidden = -1;

void setOutline(SizingHandlesClass& handles, std::int32_t colour) {
  if (handles.BOXCTRL) handles.BOXCTRL->updateProperty(CanvasProperty::Color, colour);
}

}  // namespace

std::int16_t DesignerClass::startDrag() {
  ClearDesignerState(11);
  CanvasWindow& window = *DESIGNERWINDOW;
  LASTMOUSEX = DRAGSTARTX = window.mouseX();
  LASTMOUSEY = DRAGSTARTY = window.mouseY();
  // The grabbed handle is the selection's or a tagged control's.
  ISDRAGGING = SELECTEDTAG->HandleDragMode();
  for (std::size_t place = 1; ISDRAGGING == 0 && place <= TAGGEDCTRLS->records(); ++place)
    ISDRAGGING = TAGGEDCTRLS->at(place)->HandleDragMode();
  if (ISDRAGGING != 0) {
    window.setMouseCursor(CanvasCursor::Default);
    DRAGSTARTX = window.mouseX();
    DRAGSTARTY = window.mouseY();
  }
  return 0;
}

std::int16_t DesignerClass::dragStep() {
  const CanvasWindow& window = *DESIGNERWINDOW;
  const std::int64_t x = window.mouseX(), y = window.mouseY();
  if (!(ISDRAGGING & DragCounts)) {
    // A drag counts once the mouse is more than 40 thousandths of an inch (1 mm) away.
    // In floating point: the squares of two LONG differences overflow 64 bits, and any distance
    // near the threshold is exact.
    const double dx = static_cast<double>(x - LASTMOUSEX), dy = static_cast<double>(y - LASTMOUSEY);
    const double threshold = PAPERSCALE == 'M' ? 1 : 1600;
    if (dx * dx + dy * dy <= threshold) return 1;
    ISDRAGGING = static_cast<std::int16_t>(ISDRAGGING | DragCounts);
    setOutline(*SELECTEDTAG, OutlineShown);
    for (const auto& tag : *TAGGEDCTRLS)
      setOutline(*tag, OutlineShown);
    SELECTEDTAG->SetDragCursor(static_cast<std::int16_t>(ISDRAGGING & DragModeBits));
  }
  if (x == LASTMOUSEX && y == LASTMOUSEY) return 1;
  // Every outline is reshaped from the drag start, so all items follow the same movement.
  SELECTEDTAG->DragHandles(DRAGSTARTX, DRAGSTARTY, ISDRAGGING);
  for (const auto& tag : *TAGGEDCTRLS)
    tag->DragHandles(DRAGSTARTX, DRAGSTARTY, ISDRAGGING);
  LASTMOUSEX = static_cast<std::int32_t>(x);
  LASTMOUSEY = static_cast<std::int32_t>(y);
  return 0;
}

std::int16_t DesignerClass::dropDrag() {
  setOutline(*SELECTEDTAG, OutlineHidden);
  ISDRAGGING = static_cast<std::int16_t>(ISDRAGGING | DragDrop);
  DESIGNCHANGED = 1;
  SELECTEDTAG->DragHandles(DRAGSTARTX, DRAGSTARTY, ISDRAGGING);
  for (const auto& tag : *TAGGEDCTRLS) {
    tag->DragHandles(DRAGSTARTX, DRAGSTARTY, ISDRAGGING);
    setOutline(*tag, OutlineHidden);
  }
  ClearDesignerState(11);
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
  return 0;
}

}  // namespace designer
