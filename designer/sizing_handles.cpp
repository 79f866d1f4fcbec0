// SizingHandlesClass: creating, placing, activating and dragging the handles around an item.
// Layer: designer/ (model); reaches the canvas only through ScreenControlClass and CanvasWindow.
#include "designer/sizing_handles.h"

#include <algorithm>

#include "designer/design_geometry.h"
#include "designer/designer_globals.h"

namespace designer {

namespace {

// A pointer to member lets the single table below create, activate, hit-test and dispose of all
// eight handles without naming each one.
struct HandleRole {
  std::unique_ptr<ScreenControlClass> SizingHandlesClass::*region;
  std::int16_t mode;
  CanvasCursor cursor;
};

// Every handle with the drag mode it stands for and its cursor, in creation order.
constexpr std::array<HandleRole, 8> kHandleRoles{{
    {&SizingHandlesClass::REGIONNW, DragTop | DragLeft, CanvasCursor::SizeNWSE},
    {&SizingHandlesClass::REGIONNE, DragTop | DragRight, CanvasCursor::SizeNESW},
    {&SizingHandlesClass::REGIONSW, DragBottom | DragLeft, CanvasCursor::SizeNESW},
    {&SizingHandlesClass::REGIONSE, DragBottom | DragRight, CanvasCursor::SizeNWSE},
    {&SizingHandlesClass::REGIONN, DragTop, CanvasCursor::SizeNS},
    {&SizingHandlesClass::REGIONS, DragBottom, CanvasCursor::SizeNS},
    {&SizingHandlesClass::REGIONE, DragRight, CanvasCursor::SizeWE},
    {&SizingHandlesClass::REGIONW, DragLeft, CanvasCursor::SizeWE},
}};

// Makes a region react to the mouse (immediate events, drag identifier) or not.
void setActive(ScreenControlClass& region, bool active) {
  // Both writes go through update...(), so setting the same state again writes nothing.
  region.updateProperty(CanvasProperty::Imm, active ? 1 : 0);
  region.updateTextProperty(CanvasProperty::DragID, active ? HandleDragId : "");
}

}  // namespace

// The result follows kHandleRoles' order; the pointers stay owned by the class.
std::array<ScreenControlClass*, 8> SizingHandlesClass::handles() const {
  std::array<ScreenControlClass*, 8> result{};
  for (std::size_t i = 0; i < kHandleRoles.size(); ++i)
    result[i] = (this->*kHandleRoles[i].region).get();
  return result;
}

// Numbering example: nextCtrl 200 gives handles 200 to 207 and outline 208, and leaves nextCtrl at
// 209 for the caller's next control. The item's window rectangle must already be set, since
// PlaceHandles reads it at the end.
void SizingHandlesClass::InitHandles(ScreenControlClass& item, std::int32_t& nextCtrl) {
  CTRL = &item;
  CanvasWindow& window = item.window();
  // The outline takes the number after the handles' but is made first: a region made later lies
  // over those made before it, and the handles lie within the outline, where the mouse must find
  // them, not the outline.
  BOXCTRL = std::make_unique<ScreenControlClass>(window);
  BOXCTRL->CreateScreenControl(nextCtrl + static_cast<std::int32_t>(kHandleRoles.size()),
                               ControlKind::Region);
  BOXCTRL->updateProperty(CanvasProperty::Color, -1);
  BOXCTRL->updateProperty(CanvasProperty::Fill, -1);
  for (const HandleRole& role : kHandleRoles) {
    auto region = std::make_unique<ScreenControlClass>(window);
    region->CreateScreenControl(nextCtrl++, ControlKind::Region);
    region->updateProperty(CanvasProperty::Color, 0);
    region->updateProperty(CanvasProperty::Fill, 0xFF);
    this->*role.region = std::move(region);
  }
  ++nextCtrl;  // the outline's
  PlaceHandles();
}

void SizingHandlesClass::SetHandlesMode(std::int16_t mode) {
  // Without regions there is nothing to show; otherwise every region is first unhidden, whatever
  // the mode.
  if (!hasRegions()) return;
  for (ScreenControlClass* region : handles())
    region->setHidden(false);
  BOXCTRL->setHidden(false);
  // Mode 1 keeps only the bottom, right and bottom-right handles draggable. The rest show the
  // default cursor and, like the outline, stop reacting to the mouse. Any other mode activates all
  // of them.
  const bool paper = mode == 1;
  for (const HandleRole& role : kHandleRoles) {
    ScreenControlClass& region = *(this->*role.region);
    const bool alwaysActive =
        role.mode == (DragBottom | DragRight) || role.mode == DragBottom || role.mode == DragRight;
    const bool active = alwaysActive || !paper;
    setActive(region, active);
    region.updateProperty(CanvasProperty::Cursor,
                          static_cast<std::int32_t>(active ? role.cursor : CanvasCursor::Default));
  }
  setActive(*BOXCTRL, !paper);
}

void SizingHandlesClass::SetHandlesFill(std::int32_t colour) {
  // Only the eight handles take the colour; the outline's fill is left as it is.
  if (!hasRegions()) return;
  for (ScreenControlClass* region : handles())
    region->updateProperty(CanvasProperty::Fill, colour);
}

void SizingHandlesClass::PlaceHandles() {
  if (!hasRegions() || !CTRL) return;
  // Positions are computed in 64 bits and clamped back. An item at 100,50 of 200 × 80 with handle
  // size 8 puts NE at 292,50, S at 196,122 and E at 292,86, so each handle lies inside the item's
  // edges.
  const std::int64_t h = Glo_HandleSize;
  const std::int64_t x = CTRL->WINXPOS, y = CTRL->WINYPOS, w = CTRL->WINWIDTH, ht = CTRL->WINHEIGHT;
  auto place = [h](ScreenControlClass& region, std::int64_t left, std::int64_t top) {
    region.SetScreenControlPosition(0, 0, clampToLong(left), clampToLong(top), clampToLong(h), clampToLong(h),
                                    0, 0);
  };
  place(*REGIONNW, x, y);
  place(*REGIONNE, x + w - h, y);
  place(*REGIONSW, x, y + ht - h);
  place(*REGIONSE, x + w - h, y + ht - h);
  place(*REGIONN, x + (w - h) / 2, y);
  place(*REGIONS, x + (w - h) / 2, y + ht - h);
  place(*REGIONE, x + w - h, y + (ht - h) / 2);
  place(*REGIONW, x, y + (ht - h) / 2);
  // The outline covers the item's rectangle exactly.
  BOXCTRL->SetScreenControlPosition(0, 0, CTRL->WINXPOS, CTRL->WINYPOS, CTRL->WINWIDTH, CTRL->WINHEIGHT, 0,
                                    0);
}

std::int16_t SizingHandlesClass::HandleDragMode() const {
  if (!hasRegions()) return 0;
  // The control that raised the current event is matched against the handles first, in table
  // order.
  const std::int32_t field = BOXCTRL->window().eventControl();
  for (const HandleRole& role : kHandleRoles) {
    if ((this->*role.region)->CTRLNO == field) return role.mode;
  }
  // The outline yields a move only when the item's number is above 100; otherwise a click on it
  // gives 0.
  if (BOXCTRL->CTRLNO == field && CTRL && CTRL->CTRLNO > 100) return DragMove;
  return 0;
}

void SizingHandlesClass::SetDragCursor(std::int16_t mode) const {
  if (!CTRL) return;
  CanvasCursor cursor;
  switch (mode) {
    case DragTop:
    case DragBottom:
      cursor = CanvasCursor::SizeNS;
      break;
    case DragRight:
    case DragLeft:
      cursor = CanvasCursor::SizeWE;
      break;
    case DragTop | DragLeft:
    case DragBottom | DragRight:
      cursor = CanvasCursor::SizeNWSE;
      break;
    case DragTop | DragRight:
    case DragBottom | DragLeft:
      cursor = CanvasCursor::SizeNESW;
      break;
    case DragMove:
      cursor = CanvasCursor::Move;
      break;
    // Any other value, including a mode carrying DragDrop, leaves the cursor as it is.
    default:
      return;
  }
  CTRL->window().setMouseCursor(cursor);
}

void SizingHandlesClass::DragHandles(std::int32_t startX, std::int32_t startY, std::int16_t mode) {
  if (!hasRegions() || !CTRL) return;
  const CanvasWindow& window = CTRL->window();
  // In 64 bits: the mouse and the item may lie anywhere in the LONG range.
  const std::int64_t mx = window.mouseX(), my = window.mouseY();
  std::int64_t X = CTRL->WINXPOS, Y = CTRL->WINYPOS, W = CTRL->WINWIDTH, H = CTRL->WINHEIGHT;
  const std::int64_t bottom = Y + H, right = X + W;
  // The owner's origin on the canvas: the item's design position may not go below 0.
  const std::int64_t originX = X - CTRL->XPOS, originY = Y - CTRL->YPOS;
  constexpr std::int64_t zero = 0;
  // A top drag keeps the bottom edge fixed: Y 100, H 50, startY 120 and mouse 90 give H 80 and Y
  // 70; with originY 80, Y becomes 80 and H 70.
  if (mode & DragTop) {
    H = std::max(zero, H + (startY - my));
    Y = bottom - H;
    if (Y < originY) {
      Y = originY;
      H = std::max(zero, bottom - Y);
    }
  }
  if (mode & DragBottom) H = std::max(zero, H + (my - startY));
  if (mode & DragRight) W = std::max(zero, W + (mx - startX));
  // A left drag mirrors the top drag, keeping the right edge fixed and stopping at originX.
  if (mode & DragLeft) {
    W = std::max(zero, W + (startX - mx));
    X = right - W;
    if (X < originX) {
      X = originX;
      W = std::max(zero, right - X);
    }
  }
  if (mode & DragMove) {
    // A move never goes above 0 or the owner's origin, and the size is kept.
    Y = std::max({zero, originY, Y + (my - startY)});
    X = std::max({zero, originX, X + (mx - startX)});
  }
  // While dragging, only the outline follows the mouse; the item itself is untouched.
  BOXCTRL->updateProperty(CanvasProperty::Xpos, clampToLong(X));
  BOXCTRL->updateProperty(CanvasProperty::Ypos, clampToLong(Y));
  BOXCTRL->updateProperty(CanvasProperty::Width, clampToLong(W));
  BOXCTRL->updateProperty(CanvasProperty::Height, clampToLong(H));
  // On the drop the item takes the outline's rectangle by the same mode bits, and the handles are
  // placed around its new window rectangle.
  if (mode & DragDrop) {
    CTRL->MoveResizeScreenControl(clampToLong(X), clampToLong(Y), clampToLong(W), mode, clampToLong(H));
    PlaceHandles();
  }
}

void SizingHandlesClass::DisposeHandles() {
  // Regions already released are skipped, so a second call does nothing; each window control is
  // destroyed before its object is released.
  for (const HandleRole& role : kHandleRoles) {
    std::unique_ptr<ScreenControlClass>& region = this->*role.region;
    if (region) region->DestroyWindowControl();
    region.reset();
  }
  if (BOXCTRL) BOXCTRL->DestroyWindowControl();
  BOXCTRL.reset();
}

}  // namespace designer
