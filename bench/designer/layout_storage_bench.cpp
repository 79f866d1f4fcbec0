// Saving and loading a design of 200 to 20,000 controls spread over 10 bands, against a layout
// database in a temporary folder; the design is shown on an in-memory canvas, and for the load and
// the close also on a real (offscreen) window of the runtime, so that the two stand side by side.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include "designer/designer_object.h"
#include "designer/runtime_canvas.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "tests/designer/fake_canvas.h"
#include "tests/support/scratch_files.h"

namespace designer {
namespace {

constexpr std::int32_t kReportType = 1;
constexpr std::int32_t kDesign = 1;

// A layout and a main database with a report type of seven detail bands (ten bands in all).
class Databases {
 public:
  Databases() {
    frame::DesignerTexts.load(dir_.file("none.ini"));
    Glo_R_Content_Name.assign(dir_.file("layout.db") + "\\!Contents");
    Glo_R_BonTypes_Name.assign(dir_.file("main.db") + "\\!BonTypes");
    R_Content->create();
    R_Content->open();
    R_BonTypes->create();
    R_BonTypes->open();
    for (std::uint8_t n = 1; n <= 7; ++n) {
      R_BonTypes->clear();
      R_B->TYPENUMBER = kReportType;
      R_B->DETAILNUMBER = n;
      R_B->DETAILNAME.assign("Detail" + std::to_string(n));
      R_BonTypes->add();
    }
  }
  ~Databases() {
    R_Content->close();
    R_BonTypes->close();
  }

 private:
  testsupport::ScratchDir dir_;
};

// Fills a begun design with controls of every type, spread evenly over its ten bands.
void fillDesign(DesignerClass& designer, int controls) {
  designer.ShowAllBands();
  for (int i = 0; i < controls; ++i) {
    BandClass& band = *designer.band(1 + i % 10);
    auto control = std::make_unique<ReportControlClass>(band.window());
    control->InitReportControl();
    control->CONTROLTYPE = static_cast<std::uint8_t>(1 + i % 8);
    control->CTRL->CTRLNO = designer.NEXTCTRL++;
    control->CTRL->XPOS = 100 * (i % 50);
    control->CTRL->YPOS = 20 * (i / 50);
    control->CTRL->WIDTH = 90;
    control->CTRL->HEIGHT = 18;
    control->PICTURE.assign(control->CONTROLTYPE == FieldControl ? "@n-10.2" : "Sample " + std::to_string(i));
    control->FIELDNAME.assign("FLD:F" + std::to_string(i));
    band.BANDCONTROLS->add(std::move(control));
  }
}

void BM_SaveLayout(benchmark::State& state) {
  Databases databases;
  test::FakeCanvas canvas;
  DesignerClass designer;
  designer.InitDesign(canvas, kReportType);
  fillDesign(designer, static_cast<int>(state.range(0)));
  designer.SaveLayout(kDesign);  // later saves rewrite the stored records in place
  for (auto _ : state) {
    designer.SaveLayout(kDesign);
  }
  state.SetComplexityN(state.range(0));
  designer.DisposeDesign();
}
BENCHMARK(BM_SaveLayout)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_LoadLayout(benchmark::State& state) {
  Databases databases;
  {
    test::FakeCanvas canvas;
    DesignerClass designer;
    designer.InitDesign(canvas, kReportType);
    fillDesign(designer, static_cast<int>(state.range(0)));
    designer.SaveLayout(kDesign);
    designer.DisposeDesign();
  }
  for (auto _ : state) {
    test::FakeCanvas canvas;
    DesignerClass designer;
    designer.InitDesign(canvas, kReportType);
    designer.LoadLayout(kDesign);
    state.PauseTiming();
    designer.DisposeDesign();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadLayout)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// A design of n controls stored, and shown on a real window of the runtime (offscreen), where
// every control becomes a widget: measure(designer, canvas, details) runs on the window's thread.
template <class Measure>
void onWindow(benchmark::State& state, Measure measure) {
  ui::test::TestRuntime rt;
  testsupport::ScratchDir dir;
  rt.start([&] {
    Glo_R_Content_Name.assign(dir.file("layout.db") + "\\!Contents");
    R_Content->create();
    R_Content->open();
    ui::WindowSpec spec;
    spec.unit = ui::Unit::Thous;
    ui::Window window(spec);
    window.open();
    RuntimeCanvas canvas(window);
    std::vector<DetailBandDefinition> details(7);
    for (std::uint8_t n = 1; n <= 7; ++n) {
      details[n - 1].DETAILNUMBER = n;
      details[n - 1].DETAILNAME.assign("Detail" + std::to_string(n));
    }
    DesignerClass designer;
    designer.InitDesign(canvas, details);
    fillDesign(designer, static_cast<int>(state.range(0)));
    designer.SaveLayout(kDesign);
    designer.DisposeDesign();
    measure(designer, canvas, details);
    R_Content->close();
  });
  state.SetComplexityN(state.range(0));
}

// What the event loop does next with the window's widgets: polish and paint the new ones, delete
// those gone. It belongs to the time a person waits.
void deliverPostedEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents();
}

// Loading onto the window, beside BM_LoadLayout's load onto an in-memory canvas.
void BM_LoadLayoutOnWindow(benchmark::State& state) {
  onWindow(state, [&state](DesignerClass& designer, RuntimeCanvas& canvas,
                           const std::vector<DetailBandDefinition>& details) {
    for (auto _ : state) {
      designer.InitDesign(canvas, details);
      designer.LoadLayout(kDesign);
      deliverPostedEvents();
      state.PauseTiming();
      designer.DisposeDesign();
      deliverPostedEvents();
      state.ResumeTiming();
    }
  });
}
BENCHMARK(BM_LoadLayoutOnWindow)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Closing a loaded design on the window: every widget goes.
void BM_CloseLayoutOnWindow(benchmark::State& state) {
  onWindow(state, [&state](DesignerClass& designer, RuntimeCanvas& canvas,
                           const std::vector<DetailBandDefinition>& details) {
    for (auto _ : state) {
      state.PauseTiming();
      designer.InitDesign(canvas, details);
      designer.LoadLayout(kDesign);
      deliverPostedEvents();
      state.ResumeTiming();
      designer.DisposeDesign();
      deliverPostedEvents();
    }
  });
}
BENCHMARK(BM_CloseLayoutOnWindow)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace designer

BENCHMARK_MAIN();
