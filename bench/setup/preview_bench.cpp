// The print preview of a 1,000-page report on a real (offscreen) window of the runtime: opening it,
// the next page, zooming to 200 %, the next page at 200 %, the 10 x 10 grid of thumbnails and the
// next hundred pages in it, each from the command until the window is painted and waits again (the
// test runtime runs until then, Qt's paint events included). Target: each under 50 ms,
// and the images held bounded by the pages shown, whatever the report's length. Beside them, the
// floor: painting the same pages at the same sizes into images alone.
// The grid and its Next Page(s) also on a dense report (twelve columns, 50 rows a page, as a host's
// list prints): target under 60 ms each.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "bench/report/twelve_column_report.h"
#include "platform/report/page_spool.h"
#include "platform/report/render_outputs.h"
#include "platform/report/report_job.h"
#include "platform/ui/events.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "resources/text_file_report.h"
#include "setup/report_columns.h"
#include "setup/report_preview.h"

namespace {

using ui::Event;
using ui::Prop;

constexpr int kPages = 1000;
constexpr int kZoomedPage = 100;  // the preview's controls made at run time
constexpr int kFirstImage = 204;

// A report of kPages pages as printing a text file makes it: a line of fixed-pitch text per detail.
report::PageSpool& longReport() {
  static report::PageSpool* spool = [] {
    auto* made = new report::PageSpool;
    resources::TextFileReport layout = resources::textFileReport();
    const std::size_t columns = setup::fixedPitchColumns(layout.report, layout.textLine);
    std::string printed(columns, ' ');
    layout.report.attachText(layout.textLine, printed.data(), printed.size());
    report::ReportJob job(layout.report, made);
    auto print = [&](int line) {
      const std::string text = std::to_string(line) + "  The quick brown fox jumps over the lazy dog, " +
                               "and the report goes on to the end of its line.";
      printed.assign(columns, ' ');
      printed.replace(0, std::min(text.size(), columns), text, 0, columns);
      job.print(layout.detail);
    };
    // The first page is finished when a line no longer fits on it: every page holds that many.
    int line = 0;
    while (made->pageCount() == 0)
      print(++line);
    const int perPage = line - 1;
    while (line < perPage * kPages)
      print(++line);
    job.finish();
    made->finish();
    return made;
  }();
  return *spool;
}

// A report of kPages pages of twelve columns: ten texts and two lines a row, 50 rows a page.
report::PageSpool& denseReport() {
  static report::PageSpool* spool = [] {
    auto* made = new report::PageSpool;
    bench_report::EngineReport layout;
    report::ReportJob job(layout.report, made);
    layout.printRows(job, 50 * kPages);
    job.finish();
    made->finish();
    return made;
  }();
  return *spool;
}

// The report a benchmark previews: 0 the text file, 1 the dense one.
report::PageSpool& reportOf(std::int64_t kind) {
  return kind == 1 ? denseReport() : longReport();
}

void labelReport(benchmark::State& state, std::int64_t kind) {
  if (reportOf(kind).pageCount() != kPages) state.SkipWithError("the report has not the pages it should");
  state.SetLabel(kind == 1 ? "dense report" : "text file");
}

// The preview of a long report, open on a window of about 1,400 x 900 pixels.
class OpenPreview {
 public:
  explicit OpenPreview(ui::test::TestRuntime& rt, report::PageSpool& pages = longReport()) : rt_(rt) {
    thread_ = rt_.start([&pages] { setup::ReportPreview(pages); });
    rt_.resizeWindow(thread_, 900, 560);
  }
  ~OpenPreview() {
    if (rt_.window(thread_)) rt_.post(Event::Accepted, "?EXIT", thread_);
  }
  ui::Window& window() { return *rt_.window(thread_); }
  void choose(const char* use) { rt_.post(Event::Accepted, use, thread_); }
  void showPage(int page) {
    window().setProperty("?CURRENTPAGE", Prop::Text, page);
    rt_.post(Event::Accepted, "?CURRENTPAGE", thread_);
  }
  void setGrid(int across, int down) {
    for (auto [use, value] : {std::pair{"?PAGESACROSS", across}, std::pair{"?PAGESDOWN", down}}) {
      if (window().property(use, Prop::Text).number() == value) continue;
      window().setProperty(use, Prop::Text, value);
      rt_.post(Event::NewSelection, use, thread_);
    }
  }
  int current() { return int(window().property("?CURRENTPAGE", Prop::Text).number()); }
  // The bytes of the page images the window holds now, and how many.
  std::pair<long, int> imagesHeld() {
    long bytes = 0;
    int count = 0;
    for (int control : {kZoomedPage}) {
      const QImage image = window().image(control);
      if (!image.isNull()) bytes += long(image.sizeInBytes()), ++count;
    }
    for (int k = 0; k < 100; ++k) {
      const QImage image = window().image(kFirstImage + k);
      if (!image.isNull()) bytes += long(image.sizeInBytes()), ++count;
    }
    return {bytes, count};
  }

 private:
  ui::test::TestRuntime& rt_;
  int thread_ = 0;
};

// Each timed action goes through here, so that a profiler counts the actions alone
// (valgrind --tool=callgrind --toggle-collect='*timedAction*').
[[gnu::noinline]] void timedAction(const std::function<void()>& action) {
  action();
}

void reportImages(benchmark::State& state, OpenPreview& preview) {
  const auto [bytes, count] = preview.imagesHeld();
  state.counters["images held"] = count;
  state.counters["MB held"] = double(bytes) / (1 << 20);
}

void BM_PreviewOpen(benchmark::State& state) {
  ui::test::TestRuntime rt;
  if (longReport().pageCount() != kPages) state.SkipWithError("the report has not the pages it should");
  { OpenPreview warm(rt); }  // once untimed: what only the first opening meets (fonts loaded ...)
  for (auto _ : state) {
    std::unique_ptr<OpenPreview> preview;
    timedAction([&] { preview = std::make_unique<OpenPreview>(rt); });
    state.PauseTiming();
    reportImages(state, *preview);
    preview.reset();
    state.ResumeTiming();
  }
}

// From the grid to the page at 200 %.
void BM_PreviewZoom200(benchmark::State& state) {
  ui::test::TestRuntime rt;
  OpenPreview preview(rt);
  preview.choose("?ZOOM200");
  for (auto _ : state) {
    state.PauseTiming();
    preview.choose("?ZOOMNOZOOM");
    state.ResumeTiming();
    timedAction([&] { preview.choose("?ZOOM200"); });
  }
  reportImages(state, preview);
}

// From one thumbnail across to ten: the 10 x 10 grid made and filled. range(0): the report.
void BM_PreviewGrid10x10(benchmark::State& state) {
  ui::test::TestRuntime rt;  // before the report: laying it out needs the application's fonts
  labelReport(state, state.range(0));
  OpenPreview preview(rt, reportOf(state.range(0)));
  preview.setGrid(10, 10);
  for (auto _ : state) {
    state.PauseTiming();
    preview.setGrid(1, 10);
    state.ResumeTiming();
    timedAction([&] { preview.setGrid(10, 10); });
  }
  reportImages(state, preview);
}

// Next Page(s): range(0) 0 with one thumbnail shown (the preview as it opens), 1 with the page
// at 200 %, 2 on the 10 x 10 grid (the next hundred pages); range(1): the report.
void BM_PreviewNext(benchmark::State& state) {
  ui::test::TestRuntime rt;
  labelReport(state, state.range(1));
  OpenPreview preview(rt, reportOf(state.range(1)));
  const int view = static_cast<int>(state.range(0));
  if (view == 1) preview.choose("?ZOOM200");
  if (view == 2) preview.setGrid(10, 10);
  const int step = view == 2 ? 100 : 1;
  preview.choose("?NEXT");
  for (auto _ : state) {
    if (preview.current() + step > kPages) {
      state.PauseTiming();
      preview.showPage(1);
      state.ResumeTiming();
    }
    timedAction([&] { preview.choose("?NEXT"); });
  }
  reportImages(state, preview);
}

// The floor: the pages one action shows, painted at the sizes it shows them, into images alone.
// range(0): 0 the thumbnail as the preview opens, 1 the page at 200 %, 2 a 10 x 10 grid;
// range(1): the report.
void BM_PaintOnly(benchmark::State& state) {
  double dpi = 0;
  int pages = 1;
  {
    ui::test::TestRuntime rt;
    labelReport(state, state.range(1));
    OpenPreview preview(rt, reportOf(state.range(1)));
    int control = kFirstImage;
    if (state.range(0) == 1) preview.choose("?ZOOM200"), control = kZoomedPage;
    if (state.range(0) == 2) preview.setGrid(10, 10), pages = 100;
    const QImage natural = report::renderPageImage(*reportOf(state.range(1)).page(0), 96);
    dpi = 96.0 * preview.window().image(control).width() / natural.width();
  }
  report::PageSpool& spool = reportOf(state.range(1));
  report::PageImagePainter painter;
  int first = 0;
  for (auto _ : state) {
    timedAction([&] {
      for (int k = 0; k < pages; ++k)
        benchmark::DoNotOptimize(painter.paint(*spool.page(first + k), dpi));
    });
    first = (first + pages) % (kPages - pages);
  }
  state.counters["dpi"] = dpi;
}

BENCHMARK(BM_PreviewOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewNext)->Args({0, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOnly)->Args({0, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewZoom200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewNext)->Args({1, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOnly)->Args({1, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewGrid10x10)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewNext)->Args({2, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOnly)->Args({2, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewGrid10x10)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewNext)->Args({2, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOnly)->Args({2, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
