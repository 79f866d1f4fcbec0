// Building a host's report from a stored design of 500 controls: RDREPORTSTART, the page set-up and
// every band call up to the last one, as a host makes them (target: under 5 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <array>

#include "frame/global_data.h"
#include "library/report_building.h"
#include "platform/report/report.h"
#include "tests/library/stored_design.h"

namespace {

using namespace testsupport;

constexpr int kControls = 500;

// Page form, header, footer and three detail bands, stored by place as earlier designer versions did
// (so that the report start also reads the type's detail bands); the controls spread over them,
// every stored type present, every other one bound to data.
std::vector<StoredRecord> largeDesign() {
  std::vector<StoredRecord> records{
      header('1', 8500, 11000), band(4, 1), band(5, 2), band(6, 3), band(7, 4), band(7, 5), band(7, 6)};
  for (int i = 0; i < kControls; ++i) {
    const std::uint8_t type = static_cast<std::uint8_t>(1 + i % 8);
    const std::uint8_t position = static_cast<std::uint8_t>(1 + i % 6);
    const bool bound = type == 6 || type == 7 || type == 8;
    records.push_back(control(type, position, bound ? "FIELD" + std::to_string(i) : std::string(),
                              type == 1 ? "" : "@N12.2", (i % 10) * 500));
  }
  return records;
}

void BM_BuildReportFrom500ControlDesign(benchmark::State& state) {
  QTemporaryDir dir;
  frame::InitGlobalData();
  Glo_RptDes1_Name.assign(dir.filePath("main.db").toStdString());
  Glo_Layoutfile_Name.assign(dir.filePath("layout.db").toStdString());
  if (!writeStoredDesigns({{"LARGE", "Design", largeDesign(), {1, 2, 3}}})) {
    state.SkipWithError("the design could not be stored");
    return;
  }
  setProgramKind(ProgramKind::Library);

  int handedBack = 0;
  for (auto _ : state) {
    report::Report r;
    library::RDREPORTSTART("LARGE", "Design");
    std::int32_t counter = 0;
    std::array<char, 32> name;
    name.fill(' ');
    library::RDREADTOREPORT(r, library::PageSetUpAction, 0, 0, counter, name);
    const std::array<std::pair<report::BandKind, std::int16_t>, 6> bands{{{report::BandKind::Form, 4},
                                                                          {report::BandKind::Header, 5},
                                                                          {report::BandKind::Footer, 6},
                                                                          {report::BandKind::Detail, 7},
                                                                          {report::BandKind::Detail, 7},
                                                                          {report::BandKind::Detail, 7}}};
    // The host's bands exist before the build, so their numbers stay apart from the controls'.
    std::array<int, bands.size()> bandNumbers{};
    for (std::size_t i = 0; i < bands.size(); ++i)
      bandNumbers[i] = r.addBand(bands[i].first);
    std::int16_t detail = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
      const int band = bandNumbers[i];
      const std::int16_t action = bands[i].second;
      if (action == 7) ++detail;
      name.fill(' ');
      while (library::RDREADTOREPORT(r, action, detail, band, counter, name) == 1)
        ++handedBack;
    }
    state.PauseTiming();
    if (counter != 100 + kControls || !r.control(100 + kControls))
      state.SkipWithError("not every control was created");
    library::RDREPORTEND();
    state.ResumeTiming();
  }
  state.counters["controls"] = kControls;
}
BENCHMARK(BM_BuildReportFrom500ControlDesign)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
