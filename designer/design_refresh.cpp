// DesignerClass: the canvas refresh (window size, default font, stacking of the bands by view),
// the selection's handles and the status line. Layer: designer/ (model); it writes the canvas
// only through CanvasWindow and writes a property only when it differs.
#include <string>

#include "designer/control_description.h"
#include "designer/design_geometry.h"
#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "frame/designer_texts.h"

namespace designer {

namespace {

// Writes a window property when it differs from value by more than tolerance; says whether it did.
bool updateWindow(CanvasWindow& window, CanvasProperty p, std::int32_t value, std::int32_t tolerance = 0) {
  const std::int64_t difference = std::int64_t{window.property(0, p)} - value;
  if ((difference < 0 ? -difference : difference) <= tolerance) return false;
  window.setProperty(0, p, value);
  return true;
}

bool updateWindowText(CanvasWindow& window, CanvasProperty p, std::string_view value) {
  if (window.textProperty(0, p) == value) return false;
  window.setTextProperty(0, p, value);
  return true;
}

// The height a band of natural height is drawn with, by type and unit.
std::int32_t defaultBandHeight(const BandClass& band, bool millimetres) {
  switch (band.BANDTYPE) {
    case PageFormBand:
      return millimetres ? 252 : 10100;
    case PageHeaderBand:
      return millimetres ? 20 : 200;
    case PageFooterBand:
      return millimetres ? 5 : 200;
    default: {
      const std::int32_t bottom = band.BandControlsBottom();
      const std::int32_t margin = millimetres ? 5 : 200;
      return bottom < margin ? margin : addLong(bottom, margin);
    }
  }
}

}  // namespace

void DesignerClass::RefreshDesignWindow() {
  if (!DESIGNERWINDOW || !BANDS) return;
  CanvasWindow& window = *DESIGNERWINDOW;
  const std::int32_t tolerance = PlacingTolerance();
  const bool millimetres = PAPERSCALE == 'M';
  const bool bandView = CURRENTVIEW != 'F';

  // The canvas keeps a margin of ten handle sizes beyond the paper.
  updateWindow(window, CanvasProperty::Width, addLong(PAPERCTRL->WIDTH, 10 * Glo_HandleSize), tolerance);
  updateWindow(window, CanvasProperty::Height, addLong(PAPERCTRL->HEIGHT, 10 * Glo_HandleSize), tolerance);

  bool fontChanged = updateWindowText(window, CanvasProperty::FontName,
                                      FONTNAME.isBlank() ? DFONTNAME.str() : FONTNAME.str());
  fontChanged |= updateWindow(window, CanvasProperty::FontStyle, FONTSTYLE != 0 ? FONTSTYLE : DFONTSTYLE);
  fontChanged |= updateWindow(window, CanvasProperty::FontSize, FONTSIZE != 0 ? FONTSIZE : DFONTSIZE);
  fontChanged |= updateWindow(window, CanvasProperty::FontColor, FONTCOLOR);
  // Controls without a font of their own take the new default only when created again.
  if (fontChanged) ClearDesignerState(32);

  PAPERCTRL->SetScreenControlPosition(0, 0, 0, 0, PAPERCTRL->WIDTH, PAPERCTRL->HEIGHT, 0, 0);
  DETAILAREA->SetScreenControlPosition(0, 0, DETAILAREA->XPOS, DETAILAREA->YPOS, DETAILAREA->WIDTH,
                                       DETAILAREA->HEIGHT, 0, 0);
  DETAILAREA->updateProperty(CanvasProperty::Color, bandView ? 0 : GreyedColor);

  // Detail bands not fixed on the page stack downward inside the detail area in band order;
  // absent bands take no room.
  const std::int32_t x0 = DETAILAREA->XPOS;
  std::int32_t y = DETAILAREA->YPOS;
  for (const auto& band : *BANDS) {
    ScreenControlClass& box = *band->CTRL;
    const bool stacked = band->BANDTYPE == DetailBand && !band->ABSOLUTE;
    const std::int32_t originX = stacked ? x0 : 0, originY = stacked ? y : 0;
    const std::int32_t defaultHeight = defaultBandHeight(*band, millimetres);
    box.SetScreenControlPosition(originX, originY, box.XPOS, box.YPOS, box.WIDTH, box.HEIGHT,
                                 DETAILAREA->WIDTH, defaultHeight);
    if (!band->PRESENT) {
      box.setHidden(true);
      continue;
    }
    const bool pageForm = band->BANDTYPE == PageFormBand;
    std::int16_t displayMode = 1;
    if (pageForm) {
      box.setHidden(false);
      box.updateProperty(CanvasProperty::Color, bandView ? GreyedColor : 0);
      displayMode = bandView ? 2 : 1;
    } else if (bandView) {
      box.setHidden(false);
      box.updateProperty(CanvasProperty::Color, 0);
    } else {
      box.setHidden(true);
      displayMode = 0;
    }
    band->RefreshBandControls(displayMode);
    // Controls created since the last refresh (after a load, an insertion) have their natural
    // height only now: a band sized by its controls is placed again so it is right at once.
    if (box.HEIGHT < 0 && defaultBandHeight(*band, millimetres) != defaultHeight)
      box.SetScreenControlPosition(originX, originY, box.XPOS, box.YPOS, box.WIDTH, box.HEIGHT,
                                   DETAILAREA->WIDTH, defaultBandHeight(*band, millimetres));
    if (stacked) y = addLong(y, std::int64_t{box.YPOS} + box.WINHEIGHT);
  }

  for (const auto& tag : *TAGGEDCTRLS)
    tag->PlaceHandles();

  // The selection must be something the view shows; anything else falls back to the paper.
  const bool inPageForm = CURRENTBAND == 1;
  const bool bandOrControl = SELECTEDCTRL == SelectedBand || SELECTEDCTRL == SelectedControl;
  const bool keep = bandView ? SELECTEDCTRL == SelectedDetailArea || (bandOrControl && !inPageForm)
                             : bandOrControl && inPageForm;
  if (!keep) SELECTEDCTRL = SelectedPaper;
  ShowSelectionStatus();
}

void DesignerClass::ShowSelectionStatus() {
  if (!DESIGNERWINDOW || !BANDS) return;
  FIRSTTAGCTRL = NEXTCTRL;
  ScreenControlClass* item = nullptr;
  std::string description;
  BandClass* band = SELECTEDCTRL == SelectedControl || SELECTEDCTRL == SelectedBand
                        ? BANDS->get(static_cast<std::size_t>(CURRENTBAND > 0 ? CURRENTBAND : 0))
                        : nullptr;
  if (SELECTEDCTRL == SelectedControl && band) {
    if (ReportControlClass* control = band->FindBandControl(CURRENTCONTROL); control && control->CTRL) {
      item = control->CTRL.get();
      description = ControlDescription(control->CONTROLTYPE, control->USERFIELDNAME.clipped(),
                                       control->FIELDNAME.clipped(), control->PICTURE.clipped())
                        .str();
    }
  } else if (SELECTEDCTRL == SelectedBand && band) {
    CURRENTCONTROL = 0;
    item = band->CTRL.get();
    description = std::string(frame::DesignerTexts.TextsBand.clipped()) + " " + band->BANDNAME.str();
  } else if (SELECTEDCTRL == SelectedDetailArea) {
    CURRENTBAND = CURRENTCONTROL = 0;
    item = DETAILAREA.get();
    description = frame::DesignerTexts.TextsDetailAreaStatusLine.str();
  }
  // Nothing else, or a band or control that no longer exists, selects the paper.
  if (!item) {
    SELECTEDCTRL = SelectedPaper;
    CURRENTBAND = CURRENTCONTROL = 0;
    item = PAPERCTRL.get();
    description = frame::DesignerTexts.TextsPaperStatusLine.str();
  }
  SELECTEDTAG->CTRL = item;
  SELECTEDTAG->SetHandlesMode(SELECTEDCTRL);
  SELECTEDTAG->PlaceHandles();

  DESIGNERWINDOW->setStatusText(2, description);
  DESIGNERWINDOW->setStatusText(1, "pos: (" + std::to_string(item->XPOS) + "," + std::to_string(item->YPOS) +
                                       ")  size: (" + std::to_string(item->WIDTH) + "," +
                                       std::to_string(item->HEIGHT) + ")");
}

void DesignerClass::ShowAllBands() {
  if (!DESIGNERWINDOW || !BANDS) return;
  for (const auto& band : *BANDS) {
    band->PRESENT = 1;
    band->CTRL->updateProperty(CanvasProperty::Color, band->BANDTYPE == PageFormBand ? GreyedColor : 0);
    band->CTRL->setHidden(false);
  }
  ShowPaperHandles();
}

void DesignerClass::ShowPaperHandles() {
  SELECTEDTAG->DisposeHandles();
  SELECTEDTAG->InitHandles(*PAPERCTRL, NEXTCTRL);
  SELECTEDTAG->SetHandlesMode(SelectedPaper);
  ShowSelectionStatus();
  RefreshDesignWindow();
  DESIGNCHANGED = 0;
}

}  // namespace designer
