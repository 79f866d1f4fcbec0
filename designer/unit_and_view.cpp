// DesignerClass: switching the design between thousandths of an inch and millimetres, the report
// settings (paper, unit, orientation, default font, detail area) through their dialog, the paper
// turned to its orientation, and switching between band view and page-form view.
// Layer: designer/ (model); reaches the canvas only through CanvasWindow.
#include <utility>

#include "designer/design_geometry.h"
#include "designer/design_units.h"
#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/property_exchange.h"

namespace designer {

void DesignerClass::switchUnit(bool toMillimetres) {
  DESIGNERWINDOW->setUnitMillimetres(toMillimetres);
  PAPERSCALE = toMillimetres ? 'M' : '1';
  // The handle size sets the placing tolerance: it changes before anything is placed in the new
  // unit, so that a position the window still holds in the old unit is never taken as close enough.
  Glo_HandleSize = toMillimetres ? 2 : 70;
  // A step in thousandths stays a multiple of 10: 1 mm gives 40, 3 mm 120.
  STEPSIZE = roundToDesignUnit(STEPSIZE, PAPERSCALE, toMillimetres ? 1 : 10);
  // The bands and their controls are placed by the refresh that follows.
  for (const auto& band : *BANDS)
    band->ConvertBandUnits(PAPERSCALE);
  convertUnshownRecords(PAPERSCALE);
}

void DesignerClass::SetMeasureUnit(char unit) {
  if (!DESIGNERWINDOW || !BANDS) return;
  const bool toMillimetres = unit == 'M';
  if (toMillimetres == (PAPERSCALE == 'M')) return;
  ClearDesignerState(15);
  ShowSelectionStatus();
  switchUnit(toMillimetres);
  // The paper and the detail area are rounded to whole units and placed again at once.
  for (ScreenControlClass* item : {PAPERCTRL.get(), DETAILAREA.get()}) {
    const std::int32_t x = roundToDesignUnit(item->XPOS, PAPERSCALE);
    const std::int32_t y = roundToDesignUnit(item->YPOS, PAPERSCALE);
    const std::int32_t width = roundToDesignUnit(item->WIDTH, PAPERSCALE);
    const std::int32_t height = roundToDesignUnit(item->HEIGHT, PAPERSCALE);
    item->SetScreenControlPosition(0, 0, x, y, width, height, 0, 0);
  }
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

bool DesignerClass::FitPaperToOrientation() {
  ScreenControlClass& paper = *PAPERCTRL;
  if (!paperLiesTurned(paper.WIDTH, paper.HEIGHT, ORIENTATION == 'L')) return false;
  std::swap(paper.WIDTH, paper.HEIGHT);
  std::swap(paper.WINWIDTH, paper.WINHEIGHT);
  return true;
}

void DesignerClass::EditReportSettings() {
  if (!DESIGNERWINDOW || !BANDS) return;
  ClearDesignerState(15);
  SELECTEDCTRL = SelectedPaper;
  ShowSelectionStatus();
  ReportPropertiesGroup& report = Glo_ReportProperties;
  report.unit = PAPERSCALE;
  report.orientation = ORIENTATION;
  report.paperWidth = PAPERCTRL->WIDTH;
  report.paperHeight = PAPERCTRL->HEIGHT;
  report.fontName = FONTNAME;
  report.fontStyle = FONTSTYLE;
  report.fontSize = FONTSIZE;
  report.fontColor = FONTCOLOR;
  report.detailX = DETAILAREA->XPOS;
  report.detailY = DETAILAREA->YPOS;
  report.detailWidth = DETAILAREA->WIDTH;
  report.detailHeight = DETAILAREA->HEIGHT;
  Glo_PropRequest = PropChange;
  Glo_PropResponse = PropCancelled;
  if (dialogs.reportProperties) dialogs.reportProperties();
  if (Glo_PropResponse != PropConfirmed) return;

  // The values come back in the unit chosen in the dialog: the paper and the detail area are not
  // converted again, only the bands, their controls and the step follow a change of unit.
  const bool wasMillimetres = PAPERSCALE == 'M';
  PAPERSCALE = report.unit;
  ORIENTATION = report.orientation;
  ScreenControlClass& paper = *PAPERCTRL;
  paper.XPOS = paper.WINXPOS = 0;
  paper.YPOS = paper.WINYPOS = 0;
  paper.WIDTH = paper.WINWIDTH = report.paperWidth;
  paper.HEIGHT = paper.WINHEIGHT = report.paperHeight;
  FitPaperToOrientation();
  PAPERTURNED = false;  // the paper is the user's now, stored as shown
  FONTNAME = report.fontName;
  FONTSTYLE = report.fontStyle;
  FONTSIZE = report.fontSize;
  FONTCOLOR = report.fontColor;
  ScreenControlClass& detail = *DETAILAREA;
  detail.XPOS = detail.WINXPOS = report.detailX;
  detail.YPOS = detail.WINYPOS = report.detailY;
  detail.WIDTH = detail.WINWIDTH = report.detailWidth;
  detail.HEIGHT = detail.WINHEIGHT = report.detailHeight;
  const bool toMillimetres = report.unit == 'M';
  if (toMillimetres != wasMillimetres) {
    switchUnit(toMillimetres);
    PAPERSCALE = report.unit;
  }
  RefreshDesignWindow();
  DESIGNCHANGED = 1;
}

void DesignerClass::SetCurrentView(char view) {
  if (!BANDS) return;
  ClearDesignerState(15);
  SELECTEDCTRL = SelectedPaper;
  ShowSelectionStatus();
  CURRENTVIEW = view;
  RefreshDesignWindow();
}

}  // namespace designer
