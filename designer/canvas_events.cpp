// DesignerClass: the canvas's events as the designer window hands them on: the answer to each
// event, selection by click, tagging by Ctrl+click, the editing keys and moving or sizing the
// selected controls by the step. Layer: designer/ (model); reads the event through CanvasWindow.
#include "designer/design_geometry.h"
#include "designer/designer_object.h"
#include "platform/ui/events.h"

namespace designer {

namespace {

using ui::Event;
using ui::Key;

// Fill colour of a tagged control's handles (blue).
constexpr std::int32_t TagHandleFill = 0xFF0000;

}  // namespace

bool DesignerClass::isCurrentItem(std::int16_t kind, std::int32_t controlNumber,
                                  std::int32_t bandPosition) const {
  return kind == SELECTEDCTRL && controlNumber == CURRENTCONTROL && bandPosition == CURRENTBAND;
}

void DesignerClass::makeCurrent(std::int16_t kind, std::int32_t controlNumber, std::int32_t bandPosition) {
  SELECTEDCTRL = static_cast<std::uint8_t>(kind);
  CURRENTCONTROL = controlNumber;
  CURRENTBAND = bandPosition;
}

ReportControlClass* DesignerClass::currentControl() const {
  if (SELECTEDCTRL != SelectedControl || CURRENTCONTROL == 0 || !BANDS) return nullptr;
  BandClass* band = BANDS->at(static_cast<std::size_t>(CURRENTBAND > 0 ? CURRENTBAND : 0));
  if (!band || !band->BANDCONTROLS) return nullptr;
  for (const auto& control : *band->BANDCONTROLS) {
    if (control->CTRL && control->CTRL->CTRLNO == CURRENTCONTROL) return control.get();
  }
  return nullptr;
}

bool DesignerClass::keepsSelection(std::int16_t kind, std::int32_t controlNumber,
                                   std::int32_t bandPosition) const {
  if (isCurrentItem(kind, controlNumber, bandPosition)) return true;
  return SELECTEDCTRL == SelectedControl && kind == SelectedControl && isTagged(controlNumber);
}

bool DesignerClass::isTagged(std::int32_t controlNumber) const {
  if (!TAGGEDCTRLS || controlNumber == 0) return false;
  for (const auto& tag : *TAGGEDCTRLS) {
    if (tag->CTRL && tag->CTRL->CTRLNO == controlNumber) return true;
  }
  return false;
}

bool DesignerClass::isInView(const BandClass& band) const {
  if (!band.PRESENT) return false;
  return CURRENTVIEW == 'F' ? band.BANDTYPE == PageFormBand : band.BANDTYPE != PageFormBand;
}

std::int16_t DesignerClass::HandleCanvasEvent() {
  if (!DESIGNERWINDOW || !BANDS) return 0;
  CanvasWindow& window = *DESIGNERWINDOW;
  switch (window.event()) {
    case Event::MouseIn:
    case Event::MouseOut:
      return 1;
    case Event::PreAlert: {
      if (window.keyCode() != Key::LeftButton || ISINSERTING) return 0;
      // A press on what is selected already goes on to the control under it, so that a drag of a
      // handle or an outline can begin; any other press comes back as AlertKey and selects.
      std::int32_t control = 0, band = 0;
      const std::int16_t kind = FindItemAtMouse(control, band);
      return keepsSelection(kind, control, band) ? 1 : 0;
    }
    case Event::Dragging:
      return ISDRAGGING != 0 ? 1 : startDrag();
    case Event::MouseMove:
      return ISDRAGGING == 0 ? 1 : dragStep();
    case Event::Drag:
      if (!(ISDRAGGING & DragCounts)) {
        ClearDesignerState(11);
        return 1;
      }
      return dropDrag();
    case Event::AlertKey:
      return handleAlertKey(window.keyCode());
    default:
      return 0;
  }
}

std::int16_t DesignerClass::handleAlertKey(int keyCode) {
  const bool controlSelected = SELECTEDCTRL == SelectedControl;
  switch (keyCode) {
    case Key::Esc:
      if (!ISINSERTING && !(ISDRAGGING & DragCounts)) return 0;
      ClearDesignerState(11);
      // Outlines a drag left elsewhere go back around their controls; hidden, they would still
      // catch the mouse where the drag left them.
      for (const auto& tag : *TAGGEDCTRLS)
        tag->PlaceHandles();
      ShowSelectionStatus();
      return 1;
    case Key::LeftButton:
      if (ISINSERTING) {
        InsertControlAtMouse();
        return 0;
      }
      return selectAtMouse();
    case Key::LeftDoubleClick:
    case Key::Enter:
      EditSelection();
      return 0;
    case Key::Ctrl | Key::LeftButton:
      return tagAtMouse();
    case Key::Delete:
      if (controlSelected) {
        DeleteSelectedControls();
        return 0;
      }
      if (SELECTEDCTRL == SelectedBand) {
        RemoveSelectedBand();
        return 0;
      }
      return 1;
    case Key::Tab:
      selectNextItem();
      return 0;
    case Key::Shift | Key::Tab:
      selectPreviousItem();
      return 0;
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
    case Key::Ctrl | Key::Left:
    case Key::Ctrl | Key::Up:
    case Key::Ctrl | Key::Right:
    case Key::Ctrl | Key::Down:
      if (!controlSelected) return 1;
      stepSelectedControls(keyCode);
      return 0;
    default:
      return 0;
  }
}

std::int16_t DesignerClass::selectAtMouse() {
  std::int32_t control = 0, band = 0;
  const std::int16_t kind = FindItemAtMouse(control, band);
  // A click on the selection or on a tagged control keeps both, so that a drag of the whole
  // group can follow.
  if (keepsSelection(kind, control, band)) return 1;
  makeCurrent(kind, control, band);
  ClearDesignerState(15);
  ShowSelectionStatus();
  return 0;
}

std::int16_t DesignerClass::tagAtMouse() {
  std::int32_t control = 0, band = 0;
  const std::int16_t kind = FindItemAtMouse(control, band);
  ReportControlClass* current = currentControl();
  if (kind != SelectedControl || !current) {
    makeCurrent(kind, control, band);
    ClearDesignerState(15);
    ShowSelectionStatus();
    return 0;
  }
  ClearDesignerState(11);
  const bool onCurrent = current->ControlAreaAtMouse() > 0;
  std::size_t tagUnderMouse = 0;
  for (std::size_t place = 1; place <= TAGGEDCTRLS->records() && tagUnderMouse == 0; ++place) {
    const SizingHandlesClass* tag = TAGGEDCTRLS->at(place);
    if (tag->CTRL && tag->CTRL->MouseInsideArea() > 0) tagUnderMouse = place;
  }
  if (tagUnderMouse != 0 && !onCurrent) {
    // Ctrl+click on a tagged control takes its tag away.
    TAGGEDCTRLS->take(tagUnderMouse)->DisposeHandles();
  } else if (control == CURRENTCONTROL) {
    if (TAGGEDCTRLS->isEmpty()) {
      ShowSelectionStatus();
      return 1;
    }
    // Ctrl+click on the current control lets it go: the last tagged control becomes current.
    std::unique_ptr<SizingHandlesClass> last = TAGGEDCTRLS->take(TAGGEDCTRLS->records());
    const std::int32_t number = last->CTRL ? last->CTRL->CTRLNO : 0;
    last->DisposeHandles();
    std::int32_t holder = 0;
    for (std::size_t place = 1; place <= BANDS->records() && holder == 0; ++place) {
      if (BANDS->at(place)->BandHasControl(number)) holder = static_cast<std::int32_t>(place);
    }
    makeCurrent(SelectedControl, number, holder);
  } else {
    // Ctrl+click on another control tags the current one and makes the other current.
    auto tag = std::make_unique<SizingHandlesClass>();
    tag->InitHandles(*current->CTRL, NEXTCTRL);
    tag->SetHandlesMode(SelectedControl);
    tag->SetHandlesFill(TagHandleFill);
    TAGGEDCTRLS->add(std::move(tag));
    makeCurrent(kind, control, band);
  }
  ShowSelectionStatus();
  RefreshDesignWindow();
  return 0;
}

void DesignerClass::stepSelectedControls(int keyCode) {
  const std::int64_t s = STEPSIZE;
  auto step = [&](ScreenControlClass& c) {
    switch (keyCode) {
      case Key::Left:
        c.MoveResizeScreenControl(addLong(c.WINXPOS, -s), c.WINYPOS, c.WINWIDTH, DragMove, c.WINHEIGHT);
        break;
      case Key::Right:
        c.MoveResizeScreenControl(addLong(c.WINXPOS, s), c.WINYPOS, c.WINWIDTH, DragMove, c.WINHEIGHT);
        break;
      case Key::Up:
        c.MoveResizeScreenControl(c.WINXPOS, addLong(c.WINYPOS, -s), c.WINWIDTH, DragMove, c.WINHEIGHT);
        break;
      case Key::Down:
        c.MoveResizeScreenControl(c.WINXPOS, addLong(c.WINYPOS, s), c.WINWIDTH, DragMove, c.WINHEIGHT);
        break;
      case Key::Ctrl | Key::Left:
        c.MoveResizeScreenControl(c.WINXPOS, c.WINYPOS, addLong(c.WINWIDTH, -s), DragRight, c.WINHEIGHT);
        break;
      case Key::Ctrl | Key::Right:
        c.MoveResizeScreenControl(c.WINXPOS, c.WINYPOS, addLong(c.WINWIDTH, s), DragRight, c.WINHEIGHT);
        break;
      case Key::Ctrl | Key::Up:
        c.MoveResizeScreenControl(c.WINXPOS, c.WINYPOS, c.WINWIDTH, DragBottom, addLong(c.WINHEIGHT, -s));
        break;
      case Key::Ctrl | Key::Down:
        c.MoveResizeScreenControl(c.WINXPOS, c.WINYPOS, c.WINWIDTH, DragBottom, addLong(c.WINHEIGHT, s));
        break;
      default:
        break;
    }
  };
  if (ReportControlClass* current = currentControl(); current && current->CTRL) step(*current->CTRL);
  for (const auto& tag : *TAGGEDCTRLS) {
    if (tag->CTRL) step(*tag->CTRL);
  }
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

}  // namespace designer
