// Designs out to an exchange file and back in: 1,000 designs of 20 content records written by New
// file and by Append, and 100 of them imported one by one as the import window does, each with the
// file syncs it asks of the system (the time goes mostly to waiting for the disk). The floor: the
// same records copied through the store in one commit.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/tag_queues.h"
#include "platform/store/test_support.h"
#include "setup/design_import.h"
#include "setup/exchange_file.h"
#include "tests/support/scratch_files.h"

namespace {

constexpr int kDesigns = 1000;
constexpr int kRecordsPerDesign = 20;  // a header, bands and controls
constexpr int kImported = 100;         // designs imported one by one, one press each

struct NoProgress : setup::ExchangeProgress {
  void recordCopied(std::int32_t) override {}
  void designDone(std::int32_t) override {}
};

// A layout database of kDesigns designs, all tagged, and the exchange file's names.
class Databases {
 public:
  Databases() {
    frame::DesignerTexts.load(dir_.file("none.ini"));
    useLayoutDatabase("layout.db", true);
    R_Design->stream();
    for (std::int32_t number = 1; number <= kDesigns; ++number) {
      R_Design->clear();
      R_D->DESIGNNUMBER = number;
      R_D->TYPENUMBER = 1 + number % 7;
      R_D->DESIGNNAME.assign("Design " + std::to_string(number));
      R_Design->add();
      for (std::int32_t sequence = 1; sequence <= kRecordsPerDesign; ++sequence) {
        R_Content->clear();
        R_C->DESIGNNUMBER = number;
        R_C->SEQUENCENUMBER = sequence;
        R_C->RECORDTYPE.assign(sequence == 1 ? "A" : sequence < 5 ? "B" : "C");
        R_C->BCTYPE = static_cast<std::uint8_t>(sequence == 1 ? 0 : sequence % 9);  // bands by place
        for (std::size_t i = 0; i < R_C->THEDATA.size(); ++i)
          R_C->THEDATA.data()[i] = static_cast<char>((number + sequence + i) % 251);
        R_Content->add();
      }
    }
    R_Design->flush();
    for (std::int32_t number = 1; number <= kDesigns; ++number)
      TAG::R_D->add({number});
    GLO_EXPORTFILENAME.assign(dir_.file("designs.tps"));
    SetExchangeTableNames();
  }
  ~Databases() {
    for (store::Table* table : AllDesignTables())
      table->close();
  }

  // Opens the design and content tables of a layout database in the folder; make: made empty first.
  void useLayoutDatabase(const std::string& name, bool make) {
    R_Design->close();
    R_Content->close();
    Glo_R_Design_Name.assign(dir_.file(name) + "\\!Layouts");
    Glo_R_Content_Name.assign(dir_.file(name) + "\\!Contents");
    if (make) {
      R_Design->create();
      R_Content->create();
    }
    R_Design->open();
    R_Content->open();
  }
  void removeExchangeFile() {
    E_Design->close();
    E_Content->close();
    E_Design->remove();
  }

 private:
  testsupport::ScratchDir dir_;
};

// Counts from before the first connection opens: a connection keeps the file layer it opened with.
store::testing::SyncCounter& syncCounter() {
  static store::testing::SyncCounter counter;
  return counter;
}

Databases& databases() {
  syncCounter();
  static Databases made;
  return made;
}

// The syncs since the last call.
long syncsSince() {
  static long before = 0;
  const long now = syncCounter().syncs();
  const long since = now - before;
  before = now;
  return since;
}

void reportSyncs(benchmark::State& state, long syncs, int designs) {
  state.counters["syncs"] = static_cast<double>(syncs) / static_cast<double>(state.iterations());
  state.counters["syncs/design"] =
      static_cast<double>(syncs) / static_cast<double>(state.iterations() * designs);
}

void ExportToNewFile(benchmark::State& state) {
  databases();
  NoProgress progress;
  syncsSince();
  for (auto _ : state)
    benchmark::DoNotOptimize(setup::WriteDesignsToNewExchangeFile(progress));
  reportSyncs(state, syncsSince(), kDesigns);
}

void AppendToFile(benchmark::State& state) {
  Databases& d = databases();
  NoProgress progress;
  long syncs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    d.removeExchangeFile();
    E_Design->create();
    E_Content->create();
    syncsSince();
    state.ResumeTiming();
    benchmark::DoNotOptimize(setup::AppendDesignsToExchangeFile(progress));
    syncs += syncsSince();
  }
  reportSyncs(state, syncs, kDesigns);
}

// The floor: every record of the designs copied into a new exchange file in one commit.
void CopyInOneCommit(benchmark::State& state) {
  Databases& d = databases();
  long syncs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    d.removeExchangeFile();
    syncsSince();
    state.ResumeTiming();
    E_Design->create();
    E_Content->create();
    E_Design->open();
    E_Content->open();
    E_Design->stream();
    R_Design->set(R_D_DESIGNNUMBERKEY);
    while (R_Design->next()) {
      *E_D = *R_D;
      E_Design->add();
    }
    R_Content->set(R_C_DESIGNNUMBERSEQ);
    while (R_Content->next()) {
      *E_C = *R_C;
      E_Content->add();
    }
    E_Design->flush();
    E_Design->close();
    E_Content->close();
    syncs += syncsSince();
  }
  reportSyncs(state, syncs, kDesigns);
}

// The import window's copy, once per design as each press of Import does, into an empty layout
// database.
void ImportOneByOne(benchmark::State& state) {
  Databases& d = databases();
  NoProgress progress;
  long syncs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    setup::WriteDesignsToNewExchangeFile(progress);
    d.useLayoutDatabase("imported.db", true);
    E_Design->open(store::ReadOnlyDenyNone);
    E_Content->open(store::ReadOnlyDenyNone);
    syncsSince();
    state.ResumeTiming();
    E_Design->set(E_D_DESIGNNUMBERKEY);
    for (int n = 0; n < kImported && E_Design->next(); ++n)
      benchmark::DoNotOptimize(setup::CopyExchangeDesign("", progress));
    syncs += syncsSince();
    state.PauseTiming();
    E_Design->close();
    E_Content->close();
    d.useLayoutDatabase("layout.db", false);
    state.ResumeTiming();
  }
  reportSyncs(state, syncs, kImported);
}

}  // namespace

BENCHMARK(ExportToNewFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AppendToFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CopyInOneCommit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportOneByOne)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
