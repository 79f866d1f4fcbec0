// DesignerClass: switching the design between thousandths of an inch and millimetres, and
// between band view and page-form view. Layer: designer/ (model); reaches the canvas only
// through CanvasWindow.
#include "designer/design_units.h"
#include "designer/designer_globals.h"
#include "designer/designer_object.h"

namespace designer {

void DesignerClass::SetMeasureUnit(char unit) {
  if (!DESIGNERWINDOW || !BANDS) return;
  const bool toMillimetres = unit == 'M';
  if (toMillimetres == (PAPERSCALE == 'M')) return;
  ClearDesignerState(15);
  ShowSelectionStatus();

  DESIGNERWINDOW->setUnitMillimetres(toMillimetres);
  PAPERSCALE = toMillimetres ? 'M' : '1';
  // The handle size sets the placing tolerance: it changes before anything is placed in the new
  // unit, so that a position the window still holds in the old unit is never taken as close enough.
  Glo_HandleSize = toMillimetres ? 2 : 70;
  // The paper and the detail area are rounded to whole units and placed again at once; the bands
  // and their controls are converted below and placed by the refresh.
  for (ScreenControlClass* item : {PAPERCTRL.get(), DETAILAREA.get()}) {
    const std::int32_t x = roundToDesignUnit(item->XPOS, PAPERSCALE);
    const std::int32_t y = roundToDesignUnit(item->YPOS, PAPERSCALE);
    const std::int32_t width = roundToDesignUnit(item->WIDTH, PAPERSCALE);
    const std::int32_t height = roundToDesignUnit(item->HEIGHT, PAPERSCALE);
    item->SetScreenControlPosition(0, 0, x, y, width, height, 0, 0);
  }
  // A step in thousandths stays a multiple of 10: 1 mm gives 40, 3 mm 120.
  STEPSIZE = roundToDesignUnit(STEPSIZE, PAPERSCALE, toMillimetres ? 1 : 10);
  for (const auto& band : *BANDS)
    band->ConvertBandUnits(PAPERSCALE);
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
