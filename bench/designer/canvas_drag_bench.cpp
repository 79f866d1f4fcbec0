// One step of a drag on the designer's canvas, from the mouse move to the repainted window, on a
// real (offscreen) window of the runtime showing a design of 500 to 2,000 controls: the selected
// control alone, and with 50 or all of its band's other controls tagged so they follow it; a whole
// drag and drop; a click that selects another control; an arrow key that moves the selected one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <tuple>

#include "bench/designer/large_design.h"
#include "bench/designer/paint_counter.h"
#include "frame/designer_texts.h"
#include "tests/designer/design_on_window.h"
#include "tests/designer/sample_design.h"

namespace designer {
namespace {

// Controls of every type in a grid over the detail bands (places 4 to 10), 130 x 60 apart: 50 a
// row, rows filling one band after another.
void fillGrid(DesignerClass& designer, int controls) {
  const int perBand = (controls + 6) / 7;
  for (std::size_t place = 4; place <= 10; ++place)
    designer.band(place)->CTRL->HEIGHT = 60 * ((perBand + 49) / 50) + 100;
  for (int i = 0; i < controls; ++i) {
    const int inBand = i % perBand;
    const auto type = static_cast<std::uint8_t>(1 + i % 8);
    ReportControlClass& control =
        test::addSampleControl(designer, 4 + static_cast<std::size_t>(i / perBand), type, 130 * (inBand % 50),
                               60 * (inBand / 50), 120, 50, type == FieldControl ? "@n-10.2" : "Sample");
    control.FIELDNAME.assign("FLD:F" + std::to_string(i));
  }
}

// range(0): controls in the design; range(1): controls tagged besides the selected one.
void BM_CanvasDragStep(benchmark::State& state) {
  frame::DesignerTexts.load("none.ini");
  ui::test::TestRuntime rt;
  const int controls = static_cast<int>(state.range(0));
  test::DesignOnWindow design(rt, sevenDetailBands(), [&](DesignerClass& d) { fillGrid(d, controls); });
  DesignerClass& designer = design.designer();
  // The first control of the first detail band is selected; Ctrl+click on each further control
  // tags the one selected and selects it, so the last one clicked is dragged with the tags.
  const BandClass& first = *designer.band(4);
  const auto tagged = std::min(static_cast<std::size_t>(state.range(1)), first.BANDCONTROLS->records() - 1);
  auto middle = [](const ScreenControlClass& c) { return std::make_pair(c.WINXPOS + 60, c.WINYPOS + 25); };
  auto [x, y] = middle(*first.BANDCONTROLS->at(1)->CTRL);
  design.click(x, y);
  for (std::size_t place = 2; place <= tagged + 1; ++place) {
    std::tie(x, y) = middle(*first.BANDCONTROLS->at(place)->CTRL);
    design.click(x, y, ui::Key::Ctrl | ui::Key::LeftButton);
  }
  if (designer.CountTaggedControls() != static_cast<std::int32_t>(tagged))
    state.SkipWithError("the controls were not tagged");

  // Down on the selected control's outline and past the drag threshold.
  const int outline = designer.SELECTEDTAG->BOXCTRL->CTRLNO;
  rt.mouseDown(design.thread, outline, 60, 25);
  rt.moveMouse(design.thread, 0, x + 100, y + 100);
  if (!(designer.ISDRAGGING & DragCounts)) state.SkipWithError("the drag did not start");

  PaintCounter painted;
  long steps = 0;
  for (auto _ : state) {
    // Back and forth, so that every step moves the outlines.
    const int offset = (steps++ % 2 == 0) ? 200 : 100;
    rt.moveMouse(design.thread, 0, x + offset, y + offset);
  }
  state.counters["paints/step"] =
      benchmark::Counter(static_cast<double>(painted.paints) / static_cast<double>(steps));
  rt.mouseUp(design.thread, 0, x + 100, y + 100);
}
BENCHMARK(BM_CanvasDragStep)
    ->Args({500, 0})
    ->Args({2000, 0})
    ->Args({500, 50})
    ->Args({2000, 50})
    ->Args({500, 1000})
    ->Unit(benchmark::kMillisecond);

// A whole drag of the selected control: down on its outline, one step, and the drop, which moves
// the control and refreshes the canvas.
void BM_CanvasDragAndDrop(benchmark::State& state) {
  frame::DesignerTexts.load("none.ini");
  ui::test::TestRuntime rt;
  const int controls = static_cast<int>(state.range(0));
  test::DesignOnWindow design(rt, sevenDetailBands(), [&](DesignerClass& d) { fillGrid(d, controls); });
  DesignerClass& designer = design.designer();
  const ScreenControlClass& selected = *designer.band(4)->BANDCONTROLS->at(1)->CTRL;
  design.click(selected.WINXPOS + 60, selected.WINYPOS + 25);
  const int outline = designer.SELECTEDTAG->BOXCTRL->CTRLNO;
  long drags = 0;
  for (auto _ : state) {
    // Right and back again, so the control stays in its band.
    const int step = drags++ % 2 == 0 ? 100 : -100;
    const int x = selected.WINXPOS + 60, y = selected.WINYPOS + 25;
    rt.mouseDown(design.thread, outline, 60, 25);
    rt.moveMouse(design.thread, 0, x + step, y);
    rt.mouseUp(design.thread, 0, x + step, y);
  }
  if (designer.DESIGNCHANGED != 1) state.SkipWithError("the drop changed nothing");
}
BENCHMARK(BM_CanvasDragAndDrop)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// A click on another control of the first detail band: it becomes the selection, its handles
// move to it and the status line tells it.
void BM_CanvasClickSelect(benchmark::State& state) {
  frame::DesignerTexts.load("none.ini");
  ui::test::TestRuntime rt;
  const int controls = static_cast<int>(state.range(0));
  test::DesignOnWindow design(rt, sevenDetailBands(), [&](DesignerClass& d) { fillGrid(d, controls); });
  const BandClass& first = *design.designer().band(4);
  const ScreenControlClass* pair[] = {first.BANDCONTROLS->at(1)->CTRL.get(),
                                      first.BANDCONTROLS->at(2)->CTRL.get()};
  long clicks = 0;
  for (auto _ : state) {
    const ScreenControlClass& target = *pair[clicks++ % 2];
    design.click(target.WINXPOS + 60, target.WINYPOS + 25);
  }
  if (design.designer().CURRENTCONTROL != pair[(clicks + 1) % 2]->CTRLNO) state.SkipWithError("not selected");
}
BENCHMARK(BM_CanvasClickSelect)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// An arrow key that moves the selected control a step, right and back: the control moves, the
// canvas is refreshed.
void BM_CanvasArrowKey(benchmark::State& state) {
  frame::DesignerTexts.load("none.ini");
  ui::test::TestRuntime rt;
  const int controls = static_cast<int>(state.range(0));
  test::DesignOnWindow design(rt, sevenDetailBands(), [&](DesignerClass& d) { fillGrid(d, controls); });
  const ScreenControlClass& selected = *design.designer().band(4)->BANDCONTROLS->at(2)->CTRL;
  design.click(selected.WINXPOS + 60, selected.WINYPOS + 25);
  const std::int32_t x = selected.XPOS;
  long keys = 0;
  for (auto _ : state)
    design.press(keys++ % 2 == 0 ? ui::Key::Right : ui::Key::Left);
  if (design.designer().DESIGNCHANGED != 1 || (selected.XPOS != x && selected.XPOS != x + 40))
    state.SkipWithError("the control did not move back and forth");
}
BENCHMARK(BM_CanvasArrowKey)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace designer
