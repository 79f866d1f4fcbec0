// A 10,000-row report of a 12-control detail band printed to PDF and to page images, beside plain
// QPainter code drawing the same texts and lines at the same places into a QPdfWriter.
#include <benchmark/benchmark.h>

#include <string>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/report/twelve_column_report.h"
#include "platform/report/render_outputs.h"

namespace {

using namespace report;
using bench_report::EngineReport;

constexpr int kRows = 10000;

std::vector<Page> printAll(EngineReport& r) {
  ReportJob job(r.report);
  r.printRows(job, kRows);
  return job.finish();
}

void EngineLayout(benchmark::State& state) {
  EngineReport r;
  for (auto _ : state)
    benchmark::DoNotOptimize(printAll(r));
  state.SetLabel("pages: " + std::to_string(printAll(r).size()));
}

void EngineToPdf(benchmark::State& state) {
  EngineReport r;
  QTemporaryDir dir;
  for (auto _ : state) {
    PdfOutput pdf(dir.filePath(QStringLiteral("engine.pdf")));
    ReportJob job(r.report, &pdf);
    r.printRows(job, kRows);
    job.finish();
    benchmark::DoNotOptimize(pdf.finish());
  }
}

void EngineToPageImages(benchmark::State& state) {
  EngineReport r;
  QTemporaryDir dir;
  for (auto _ : state) {
    PageImageFiles images(dir.path(), QStringLiteral("page"), 96);
    ReportJob job(r.report, &images);
    r.printRows(job, kRows);
    job.finish();
    benchmark::DoNotOptimize(images.finish());
  }
}

// The same pages drawn by hand: the floor the engine is measured against.
void PlainQPainterToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  for (auto _ : state) {
    QPdfWriter writer(dir.filePath(QStringLiteral("plain.pdf")));
    benchmark::DoNotOptimize(bench_report::paintPlainReport(writer, kRows));
  }
}

// Building a report of 500 controls in 10 bands through the engine's calls, as a host library does.
void Build500Controls(benchmark::State& state) {
  for (auto _ : state) {
    Report r;
    r.setProperty(0, Property::Thous, 1);
    r.setProperty(0, Property::FontName, QStringLiteral("Arial"));
    int next = 100;
    for (int b = 0; b < 10; ++b) {
      const int band = r.addBand(b == 0 ? BandKind::Header : BandKind::Detail, b + 1);
      r.setProperty(band, Property::Width, 7500);
      for (int c = 0; c < 50; ++c) {
        const int number = ++next;
        r.createControl(number, c % 2 ? 1 : 2, band);
        r.setProperty(number, Property::Text, QStringLiteral("@N-12.2"));
        r.setProperty(number, Property::FontStyle, 700);
        r.setProperty(number, Property::Xpos, c * 100);
        r.setProperty(number, Property::Ypos, 0);
        r.setProperty(number, Property::Hide, 0);
      }
    }
    benchmark::DoNotOptimize(r);
  }
}

BENCHMARK(Build500Controls)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineLayout)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PlainQPainterToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EngineToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EngineToPageImages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
