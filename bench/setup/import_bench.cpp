// Importing a report-structure file of 5,000 controls (its 40 variables and its layout) as the
// import window does, against a design database in a temporary folder. Reported: the whole import
// of the file, and the longest stretch of it that runs without a pause for the window (target:
// under 100 ms, so that the window never stops answering for longer); without pauses that stretch
// is the whole import.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "frame/design_database.h"
#include "frame/global_data.h"
#include "platform/ui/test_runtime.h"
#include "setup/font_color_equates.h"
#include "setup/import_paper_sizes.h"
#include "setup/import_variables.h"
#include "tests/support/scratch_files.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kControls = 5000;
constexpr int kVariables = 40;
constexpr int kDetails = 4;

// The structure file: its variables, then page header, footer and four detail bands with the
// controls spread over them, half of them bound to the variables.
std::string structureFile(const std::string& layout) {
  std::string text;
  for (int v = 0; v < kVariables; ++v)
    text += "\"BENCH\",\"PrintBench\",\"Bench\",\"" + layout + "\",\"Variable " + std::to_string(v) +
            "\",\"VAR:" + std::to_string(v) + "\",\"FIELD\",\"L\",\"@s20\"\n";
  text += "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\nReportType: Bench\nLayoutName: " + layout + "\n";
  text += "Report REPORT,AT(500,1000,7500,9000),FONT('Arial',10),THOUS\n";
  const int bands = 2 + kDetails;
  for (int b = 0; b < bands; ++b) {
    text += b == 0   ? "         HEADER,AT(500,500,7500,500)\n"
            : b == 1 ? "         FOOTER,AT(500,10000,7500,500)\n"
                     : "Detail" + std::to_string(b - 1) + "  DETAIL,AT(,,7500,3000),USE(?Detail" +
                           std::to_string(b - 1) + ")\n";
    for (int c = b; c < kControls; c += bands) {
      const std::string at =
          ",AT(" + std::to_string(c % 70 * 100) + "," + std::to_string(c / 70 % 40 * 70) + ",90,60)";
      text +=
          c % 2 ? "           STRING(@s20)" + at + ",USE(VAR:" + std::to_string(c % kVariables) + "),RIGHT\n"
                : "           STRING('Text " + std::to_string(c) + "')" + at + ",FONT('Arial',8)\n";
    }
    text += "         END\n";
  }
  text += "       END\nDETAILS AND NUMBERS\n";
  for (int d = 1; d <= kDetails; ++d)
    text += "  " + std::to_string(d) + " ?Detail" + std::to_string(d) + "\n";
  return text;
}

void BM_ImportStructureOf5000Controls(benchmark::State& state) {
  ui::test::TestRuntime runtime;
  testsupport::ScratchDir dir;
  frame::InitGlobalData();
  Glo_RptDes1_Name.assign(dir.file("main.db"));
  Glo_Layoutfile_Name.assign(dir.file("layout.db"));
  SETRPTDESFILENAMES();
  for (store::Table* table :
       std::initializer_list<store::Table*>{&R_Types.get(), &R_Fields.get(), &R_FonT.get(), &R_BonTypes.get(),
                                            &R_Design.get(), &R_Content.get(), &R_StdDes.get()}) {
    if (!table->create() || !table->open()) {
      state.SkipWithError("the design database could not be made");
      return;
    }
  }
  setup::BindFontAndColorEquates();
  setup::ImportPaperQueue papers;
  setup::FillPaperSizes(papers);
  setup::ImportOptions options;
  options.importLayouts = true;
  setup::ParsedReportStructure parse;
  setup::ImportLog log;

  std::vector<double> longestBlocks;  // of each import
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string layout = "Layout" + std::to_string(++run);
    const std::string path = dir.file("BENCH" + std::to_string(run) + ".RDF");
    testsupport::writeFile(path, structureFile(layout));
    state.ResumeTiming();
    double longestBlock = 0;
    Clock::time_point last = Clock::now();
    auto pause = [&] {
      const Clock::time_point now = Clock::now();
      longestBlock = std::max(longestBlock, std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
    };
    const setup::ImportFileResult result =
        setup::ImportReportFile({path, "BENCH.RDF", layout}, options, papers, parse, log, pause);
    pause();
    longestBlocks.push_back(longestBlock);
    if (!result.isComplete()) state.SkipWithError("the file was not imported whole");
  }
  // The median import's longest block, and the worst of all (a commit's wait for the disk counts).
  std::sort(longestBlocks.begin(), longestBlocks.end());
  if (!longestBlocks.empty()) {
    state.counters["longest_block_ms"] = longestBlocks[longestBlocks.size() / 2];
    state.counters["worst_block_ms"] = longestBlocks.back();
  }
  for (store::Table* table : AllDesignTables())
    table->close();
  frame::FreeGlobalData();
}
BENCHMARK(BM_ImportStructureOf5000Controls)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace

BENCHMARK_MAIN();
