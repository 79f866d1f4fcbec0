// BandClass: building a band, finding, hit-testing, refreshing, converting and removing its
// controls. Layer: designer/ (model); reaches the canvas only through its screen controls.
#include "designer/band.h"

#include <algorithm>

#include "designer/design_geometry.h"
#include "designer/design_units.h"

namespace designer {

// Page form, header and footer are placed at fixed page coordinates here; any other type stays
// unplaced with ABSOLUTE 0 and keeps its detail number.
void BandClass::InitBand(std::int32_t controlNumber, std::int16_t bandType, std::int16_t detailNumber,
                         std::string_view name) {
  CTRL = std::make_unique<ScreenControlClass>(*window_);
  CTRL->CreateScreenControl(controlNumber, ControlKind::Box);
  CTRL->updateProperty(CanvasProperty::Color, 0);
  CTRL->updateProperty(CanvasProperty::Fill, -1);
  PRESENT = 0;
  BANDTYPE = bandType;
  BANDNAME = name;
  PAGEBEFORE = PAGEAFTER = WITHPRIOR = WITHNEXT = 0;
  switch (bandType) {
    case PageFormBand:
      ABSOLUTE = 1;
      DETAILNO = 0;
      CTRL->SetScreenControlPosition(0, 0, 800, 800, 6900, 10100, 0, 0);
      break;
    case PageHeaderBand:
      ABSOLUTE = 1;
      DETAILNO = 0;
      CTRL->SetScreenControlPosition(0, 0, 800, 800, 6900, 200, 0, 0);
      break;
    case PageFooterBand:
      ABSOLUTE = 1;
      DETAILNO = 0;
      CTRL->SetScreenControlPosition(0, 0, 800, 10100, 6900, 200, 0, 0);
      break;
    default:
      ABSOLUTE = 0;
      // The number is narrowed to one byte, so a detailNumber of 300 is stored as 44.
      DETAILNO = static_cast<std::uint8_t>(detailNumber);
      break;
  }
  BANDCONTROLS = std::make_unique<BandControlsQueue>();
}

std::int16_t BandClass::BandHasControl(std::int32_t controlNumber) const {
  if (!BANDCONTROLS) return 0;
  for (const auto& control : *BANDCONTROLS) {
    if (control->CTRL && control->CTRL->CTRLNO == controlNumber) return 1;
  }
  return 0;
}

ReportControlClass* BandClass::FindBandControl(std::int32_t controlNumber) {
  if (!BANDCONTROLS) return nullptr;
  // Places are 1-based. Only a match is fetched with get, which the declaration says makes it the
  // current entry, so a miss leaves the current entry where it was.
  for (std::size_t place = 1; place <= BANDCONTROLS->records(); ++place) {
    ReportControlClass* control = BANDCONTROLS->at(place);
    if (control->CTRL && control->CTRL->CTRLNO == controlNumber) return BANDCONTROLS->get(place);
  }
  return nullptr;
}

std::int32_t BandClass::FindControlAtMouse() {
  if (!BANDCONTROLS) return 0;
  std::size_t best = 0;
  std::int64_t bestArea = 0;
  for (std::size_t place = 1; place <= BANDCONTROLS->records(); ++place) {
    const std::int64_t area = BANDCONTROLS->at(place)->ControlAreaAtMouse();
    // Only positive areas count, and the strict less-than keeps the earlier place on ties: areas
    // 0, 5000, 1200, 1200 pick place 3.
    if (area > 0 && (best == 0 || area < bestArea)) {
      best = place;
      bestArea = area;
    }
  }
  if (best == 0) return 0;
  // get makes the winner the current entry before its number is returned.
  return BANDCONTROLS->get(best)->CTRL->CTRLNO;
}

std::int64_t BandClass::BandAreaAtMouse() const {
  return CTRL ? CTRL->MouseInsideArea() : 0;
}

std::int32_t BandClass::BandControlsBottom() const {
  std::int32_t bottom = 0;
  if (!BANDCONTROLS) return bottom;
  for (const auto& control : *BANDCONTROLS) {
    // The bottom starts at 0, so controls whose bottoms are all negative still give 0. Controls at
    // YPOS 100 with height 50 and at YPOS 40 with height 200 give 240.
    if (control->CTRL) bottom = std::max(bottom, addLong(control->CTRL->YPOS, control->CTRL->WINHEIGHT));
  }
  return bottom;
}

void BandClass::RemoveBandControl(std::int32_t controlNumber) {
  if (!FindBandControl(controlNumber)) return;
  // This relies on FindBandControl having made the match the current entry, so pointer() is its
  // place. take hands over ownership, and the control is freed when this scope ends, after it is
  // disposed.
  std::unique_ptr<ReportControlClass> control = BANDCONTROLS->take(BANDCONTROLS->pointer());
  control->DisposeReportControl();
}

void BandClass::RefreshBandControls(std::int16_t displayMode) {
  if (!BANDCONTROLS || !CTRL) return;
  // The walk may move the queue's current entry. It is restored at the end so callers keep their
  // selection.
  const std::size_t remembered = BANDCONTROLS->pointer();
  for (const auto& control : *BANDCONTROLS) {
    if (!control->CTRL) continue;
    // A result of 1 rebuilds the window control, 2 only reapplies properties, and anything else
    // leaves the window as it is.
    switch (control->CompareControlWindow(displayMode)) {
      case 1:
        control->CTRL->DestroyWindowControl();
        control->CreateControlWindow();
        control->ApplyControlProperties();
        break;
      case 2:
        control->ApplyControlProperties();
        break;
      default:
        break;
    }
    ScreenControlClass& ctrl = *control->CTRL;
    // Each control is placed from the band box's window position plus its own design offsets.
    ctrl.SetScreenControlPosition(CTRL->WINXPOS, CTRL->WINYPOS, ctrl.XPOS, ctrl.YPOS, ctrl.WIDTH, ctrl.HEIGHT,
                                  0, 0);
    control->ShowControlState(displayMode);
  }
  BANDCONTROLS->setPointer(remembered);
}

void BandClass::ConvertBandUnits(char unit) {
  if (CTRL) ConvertControlUnits(*CTRL, unit);
  // Earlier records are converted as well, so that when they are written back they are in the same
  // unit as the band.
  for (LayoutBand& record : EARLIERRECORDS)
    ConvertControlUnits(record, unit);
  if (!BANDCONTROLS) return;
  for (const auto& control : *BANDCONTROLS)
    control->ConvertControlUnits(unit);
}

void BandClass::disposeControls() {
  if (!BANDCONTROLS) return;
  for (const auto& control : *BANDCONTROLS)
    control->DisposeReportControl();
  BANDCONTROLS->clear();
}

// The box and the now empty control list are kept, so the band can be filled again.
void BandClass::ClearBand() {
  PRESENT = 0;
  EARLIERRECORDS.clear();
  STOREDRECORD.reset();
  disposeControls();
}

void BandClass::DisposeBand() {
  // Controls are disposed before their list is dropped, and the box's window is destroyed before
  // the box is freed.
  disposeControls();
  BANDCONTROLS.reset();
  if (CTRL) CTRL->DestroyWindowControl();
  CTRL.reset();
}

}  // namespace designer
