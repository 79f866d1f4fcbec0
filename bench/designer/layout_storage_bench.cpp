// Saving and loading a design of 200 to 20,000 controls spread over 10 bands, against a layout
// database in a temporary folder; the design is shown on an in-memory canvas, and for the load and
// the close also on a real (offscreen) window of the runtime, so that the two stand side by side.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include "bench/designer/large_design.h"
#include "bench/designer/paint_counter.h"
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

// Makes the layout database in dir, opens it on this thread and stores in it, as kDesign, a design
// of that many controls over details, made by designer on canvas and closed again.
void storeDesign(const testsupport::ScratchDir& dir, DesignerClass& designer, RuntimeCanvas& canvas,
                 const std::vector<DetailBandDefinition>& details, int controls) {
  Glo_R_Content_Name.assign(dir.file("layout.db") + "\\!Contents");
  R_Content->create();
  R_Content->open();
  designer.InitDesign(canvas, details);
  fillDesign(designer, controls);
  designer.SaveLayout(kDesign);
  designer.DisposeDesign();
}

// A design of n controls stored, and shown on a real window of the runtime (offscreen) whose client
// area draws the controls as items, as the designer's does: measure(designer, canvas, details) runs
// on the window's thread.
template <class Measure>
void onWindow(benchmark::State& state, Measure measure) {
  ui::test::TestRuntime rt;
  testsupport::ScratchDir dir;
  rt.start([&] {
    ui::WindowSpec spec;
    spec.unit = ui::Unit::Thous;
    spec.itemView = true;
    ui::Window window(spec);
    window.open();
    RuntimeCanvas canvas(window);
    const std::vector<DetailBandDefinition> details = sevenDetailBands();
    DesignerClass designer;
    storeDesign(dir, designer, canvas, details, static_cast<int>(state.range(0)));
    measure(designer, canvas, details);
    R_Content->close();
  });
  state.SetComplexityN(state.range(0));
}

// What the event loop does next with the window: paint what came, delete the widgets that went. It belongs to
// the time a person waits.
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

// Runs the event loop as the program does until the window has painted and nothing more is
// waiting to be painted: the screen shows the design.
void runUntilPainted(const PaintCounter& counter) {
  QElapsedTimer waited;
  waited.start();
  for (long before = -1; counter.paints != before && waited.elapsed() < 10000;) {
    before = counter.paints;
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);  // longer than a repaint waits to be made
    loop.exec();
  }
}

// The designer's canvas as a person sees it: a shown window that scrolls, of a maximized
// designer's size, whose procedure opens the stored design when posted kOpenDesign and closes it on
// kCloseDesign; the benchmark's own stack runs the event loop between, as the program's does.
constexpr int kOpenDesign = ui::Event::User + 1;
constexpr int kCloseDesign = ui::Event::User + 2;

void BM_OpenDesignPainted(benchmark::State& state) {
  ui::test::TestRuntime rt;
  testsupport::ScratchDir dir;
  const int controls = static_cast<int>(state.range(0));
  const int thread = rt.start([&] {
    ui::WindowSpec spec;
    spec.caption = "Designer";
    spec.unit = ui::Unit::Thous;
    spec.width = 15000;
    spec.height = 9000;
    spec.scrolled = true;
    spec.itemView = true;
    spec.fontName = "Arial";
    spec.statusZones = {2000, 0};
    ui::Window window(spec);
    window.open();
    RuntimeCanvas canvas(window);
    const std::vector<DetailBandDefinition> details = sevenDetailBands();
    DesignerClass designer;
    storeDesign(dir, designer, canvas, details, controls);
    while (window.accept()) {
      if (window.event() == kOpenDesign) {
        designer.InitDesign(canvas, details);
        designer.LoadLayout(kDesign);
      } else if (window.event() == kCloseDesign) {
        designer.DisposeDesign();
      }
    }
    R_Content->close();
  });
  PaintCounter counter;
  long loads = 0;
  for (auto _ : state) {
    // From the command to the end of the last paint: the quiet wait that shows painting is over
    // does not count.
    const qint64 commanded = counter.now();
    rt.post(kOpenDesign, 0, thread);
    runUntilPainted(counter);
    state.SetIterationTime(static_cast<double>(counter.paintedAt - commanded) / 1e9);
    state.PauseTiming();
    ++loads;
    const long painted = counter.paints;
    rt.post(kCloseDesign, 0, thread);
    runUntilPainted(counter);
    counter.paints = painted;
    state.ResumeTiming();
  }
  state.counters["paints/load"] =
      benchmark::Counter(static_cast<double>(counter.paints) / static_cast<double>(loads));
  rt.window(thread)->close();
  rt.runUntilIdle();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenDesignPainted)
    ->UseManualTime()
    ->Arg(200)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Closing a loaded design on the window: every control goes.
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
