// DesignerClass: what lies under the mouse, and the Tab and Shift+Tab order of the canvas (paper,
// detail area, each band of the view followed by its controls, back to the paper).
// Layer: designer/ (model); reads the mouse through CanvasWindow.
#include <algorithm>

#include "designer/designer_object.h"

namespace designer {

std::int16_t DesignerClass::FindItemAtMouse(std::int32_t& controlNumber, std::int32_t& bandPosition) {
  controlNumber = bandPosition = 0;
  auto keepCurrent = [&] {
    controlNumber = CURRENTCONTROL;
    bandPosition = CURRENTBAND;
    return static_cast<std::int16_t>(SELECTEDCTRL);
  };
  if (!BANDS) return keepCurrent();
  if (SELECTEDCTRL == SelectedControl && CURRENTCONTROL != 0) {
    BandClass* band = BANDS->at(static_cast<std::size_t>(CURRENTBAND > 0 ? CURRENTBAND : 0));
    ReportControlClass* current = band ? band->FindBandControl(CURRENTCONTROL) : nullptr;
    if (current && current->ControlAreaAtMouse() > 0) return keepCurrent();
  }
  for (const auto& tag : *TAGGEDCTRLS) {
    if (tag->CTRL && tag->CTRL->MouseInsideArea() > 0) return keepCurrent();
  }

  // The smallest band of the view under the mouse, the first on equal areas.
  std::size_t hitBand = 0;
  std::int64_t hitArea = 0;
  for (std::size_t place = 1; place <= BANDS->records(); ++place) {
    const BandClass& band = *BANDS->at(place);
    if (!isInView(band)) continue;
    const std::int64_t area = band.BandAreaAtMouse();
    if (area > 0 && (hitBand == 0 || area < hitArea)) {
      hitBand = place;
      hitArea = area;
    }
  }
  if (hitBand != 0) {
    bandPosition = static_cast<std::int32_t>(hitBand);
    controlNumber = BANDS->at(hitBand)->FindControlAtMouse();
    return controlNumber > 0 ? SelectedControl : SelectedBand;
  }
  if (CURRENTVIEW != 'F' && DETAILAREA && DETAILAREA->MouseInsideArea() > 0) return SelectedDetailArea;
  if (PAPERCTRL && PAPERCTRL->MouseInsideArea() > 0) return SelectedPaper;
  return keepCurrent();
}

namespace {

// The first band of the view at a place from `from` up to `to` (either direction), 0 when none.
template <class InView>
std::size_t findBand(std::size_t from, std::size_t to, InView inView) {
  if (from == 0 || to == 0) return 0;
  const int direction = from <= to ? 1 : -1;
  for (std::size_t place = from;; place += direction) {
    if (inView(place)) return place;
    if (place == to) return 0;
  }
}

}  // namespace

void DesignerClass::selectNextItem() {
  ClearDesignerState(15);
  const bool bandView = CURRENTVIEW != 'F';
  const std::size_t last = BANDS->records();
  auto inView = [this](std::size_t place) { return isInView(*BANDS->at(place)); };
  // The next band of band view after a place; page-form view has no band after the page form.
  auto selectNextBand = [&](std::size_t after) {
    const std::size_t next =
        bandView && after < last ? findBand(std::max<std::size_t>(after + 1, 2), last, inView) : 0;
    if (next != 0)
      makeCurrent(SelectedBand, 0, static_cast<std::int32_t>(next));
    else
      makeCurrent(SelectedPaper, 0, 0);
  };
  BandClass* band = nullptr;
  if (SELECTEDCTRL == SelectedBand || SELECTEDCTRL == SelectedControl)
    band = BANDS->get(static_cast<std::size_t>(CURRENTBAND > 0 ? CURRENTBAND : 0));

  switch (SELECTEDCTRL) {
    case SelectedPaper:
      if (bandView)
        makeCurrent(SelectedDetailArea, 0, 0);
      else if (last >= 1 && inView(1))
        makeCurrent(SelectedBand, 0, 1);
      break;
    case SelectedDetailArea:
      selectNextBand(1);
      break;
    case SelectedBand:
      if (band && !band->BANDCONTROLS->isEmpty())
        makeCurrent(SelectedControl, band->BANDCONTROLS->get(1)->CTRL->CTRLNO, CURRENTBAND);
      else
        selectNextBand(static_cast<std::size_t>(CURRENTBAND));
      break;
    case SelectedControl: {
      ReportControlClass* current = band ? band->FindBandControl(CURRENTCONTROL) : nullptr;
      ReportControlClass* next =
          current ? band->BANDCONTROLS->get(band->BANDCONTROLS->pointer() + 1) : nullptr;
      if (next)
        makeCurrent(SelectedControl, next->CTRL->CTRLNO, CURRENTBAND);
      else if (band)
        selectNextBand(static_cast<std::size_t>(CURRENTBAND));
      else
        makeCurrent(SelectedPaper, 0, 0);
      break;
    }
    default:
      break;
  }
  ShowSelectionStatus();
}

void DesignerClass::selectPreviousItem() {
  ClearDesignerState(15);
  const bool bandView = CURRENTVIEW != 'F';
  const std::size_t last = BANDS->records();
  auto inView = [this](std::size_t place) { return isInView(*BANDS->at(place)); };
  // A band of the view at or before a place, with its last control when it has any; none: the
  // detail area in band view, the paper in page-form view.
  auto selectBandOrItsLastControl = [&](std::size_t upTo) {
    const std::size_t lowest = bandView ? 2 : 1;
    const std::size_t found = upTo >= lowest && upTo <= last ? findBand(upTo, lowest, inView) : 0;
    if (found == 0) {
      makeCurrent(bandView ? SelectedDetailArea : SelectedPaper, 0, 0);
      return;
    }
    BandControlsQueue& controls = *BANDS->get(found)->BANDCONTROLS;
    if (controls.isEmpty())
      makeCurrent(SelectedBand, 0, static_cast<std::int32_t>(found));
    else
      makeCurrent(SelectedControl, controls.get(controls.records())->CTRL->CTRLNO,
                  static_cast<std::int32_t>(found));
  };
  BandClass* band = CURRENTBAND > 0 ? BANDS->get(static_cast<std::size_t>(CURRENTBAND)) : nullptr;
  ReportControlClass* current = band && CURRENTCONTROL != 0 ? band->FindBandControl(CURRENTCONTROL) : nullptr;

  switch (SELECTEDCTRL) {
    case SelectedPaper:
      CURRENTBAND = CURRENTCONTROL = 0;
      selectBandOrItsLastControl(last);
      break;
    case SelectedDetailArea:
      makeCurrent(SelectedPaper, 0, 0);
      break;
    case SelectedBand:
      selectBandOrItsLastControl(static_cast<std::size_t>(CURRENTBAND) - 1);
      break;
    case SelectedControl:
      if (!current)
        makeCurrent(SelectedPaper, 0, 0);
      else if (band->BANDCONTROLS->pointer() == 1)
        makeCurrent(SelectedBand, 0, CURRENTBAND);
      else
        makeCurrent(SelectedControl, band->BANDCONTROLS->get(band->BANDCONTROLS->pointer() - 1)->CTRL->CTRLNO,
                    CURRENTBAND);
      break;
    default:
      break;
  }
  ShowSelectionStatus();
}

}  // namespace designer
