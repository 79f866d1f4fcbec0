// A small design for the canvas tests, with every band present and a few string controls at known
// places, so that a test can point the mouse at each item. Test helper of tests/designer.
#pragma once

#include "designer/designer_object.h"
#include "tests/designer/sample_design.h"

namespace designer::test {

// The window control numbers of the sample's controls.
struct CanvasSample {
  std::int32_t A = 0, B = 0, C = 0;  // in Lines
  std::int32_t H = 0;                // in the page header
  std::int32_t F = 0;                // on the page form
};

// Fills a design begun with linesAndTotalsBands() and shown (every band present). On the canvas, in
// thousandths of an inch:
//   page header  800..7700 x  800..1000   H at  900..1300 x  820..920
//   Lines        800..7700 x 1000..1400   A at  900..1400 x 1020..1200
//                                         B at 1800..2000 x 1020..1200
//                                         C at 2800..2830 x 1200..1380
//   Totals       800..7700 x 1400..1700   no controls
//   detail area  800..7700 x 1000..10700; paper 0..8500 x 0..11700
//   page form    800..7700 x  800..10900  F at  900..1200 x  900..1000 (page-form view only)
// The controls' heights differ from the natural height of their text by more than the placing
// tolerance, so the window takes them as they are.
inline CanvasSample fillCanvasSample(DesignerClass& designer) {
  designer.band(4)->CTRL->HEIGHT = 400;
  designer.band(5)->CTRL->HEIGHT = 300;
  CanvasSample sample;
  sample.A = addSampleControl(designer, 4, StringControl, 100, 20, 500, 180, "A").CTRL->CTRLNO;
  sample.B = addSampleControl(designer, 4, StringControl, 1000, 20, 200, 180, "B").CTRL->CTRLNO;
  sample.C = addSampleControl(designer, 4, StringControl, 2000, 200, 30, 180, "C").CTRL->CTRLNO;
  sample.H = addSampleControl(designer, 2, StringControl, 100, 20, 400, 100, "H").CTRL->CTRLNO;
  sample.F = addSampleControl(designer, 1, StringControl, 100, 100, 300, 100, "F").CTRL->CTRLNO;
  return sample;
}

// The screen control of a control of the design, nullptr when no band holds it.
inline ScreenControlClass* screenControlOf(const DesignerClass& designer, std::int32_t number) {
  for (const auto& band : *designer.BANDS) {
    for (const auto& control : *band->BANDCONTROLS) {
      if (control->CTRL && control->CTRL->CTRLNO == number) return control->CTRL.get();
    }
  }
  return nullptr;
}

}  // namespace designer::test
