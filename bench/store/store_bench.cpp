// The keyed-file store beside raw prepared SQLite on the content table's layout: ADD in stream
// mode and GETs by the unique key at 10,000 and 100,000 records, and a full SET/NEXT walk by the
// duplicates key at 10,000, 100,000 and 1,000,000. Benchmark only; the raw side uses SQLite
// directly on purpose, as the yardstick. Each walk's floor is the raw walk over the very file the
// store walks, opened as the store opens it; the store's walk is to stay within 1.2 times it. A
// second floor also reads each row's record id and revision, as every row of the store's walk must.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "platform/store/table.h"
#include "platform/store/test_support.h"
#include "tests/support/scratch_files.h"

namespace {

#pragma pack(push, 1)
struct ContentRecord {
  std::int32_t DESIGNNUMBER;
  std::int32_t SEQUENCENUMBER;
  store::FixedString<1> RECORDTYPE;
  std::uint8_t BCTYPE;
  store::FixedString<500> THEDATA;
};
#pragma pack(pop)

const store::TableDeclaration& contentDeclaration() {
  static const store::TableDeclaration declaration{
      "R_Content",
      "R_C",
      "Contents",
      sizeof(ContentRecord),
      {{"DESIGNNUMBER", store::FieldType::Long, offsetof(ContentRecord, DESIGNNUMBER), 4},
       {"SEQUENCENUMBER", store::FieldType::Long, offsetof(ContentRecord, SEQUENCENUMBER), 4},
       {"RECORDTYPE", store::FieldType::String, offsetof(ContentRecord, RECORDTYPE), 1},
       {"BCTYPE", store::FieldType::Byte, offsetof(ContentRecord, BCTYPE), 1},
       {"THEDATA", store::FieldType::Binary, offsetof(ContentRecord, THEDATA), 500}},
      {{"DESIGNNUMBERKEY", {"DESIGNNUMBER", "RECORDTYPE", "BCTYPE"}, false, false, true},
       {"DESIGNNUMBERSEQ", {"DESIGNNUMBER", "SEQUENCENUMBER"}, true, true, false}},
  };
  return declaration;
}
const store::Key DesignNumberKey{&contentDeclaration(), 0};
const store::Key DesignNumberSeq{&contentDeclaration(), 1};

constexpr int PerDesign = 100;  // content records per design

// The i-th record of a test set: designs of 100 records, a header, 9 bands, 90 controls.
void fill(ContentRecord& r, int i) {
  r.DESIGNNUMBER = i / PerDesign + 1;
  r.SEQUENCENUMBER = i % PerDesign + 1;
  const int within = i % PerDesign;
  r.RECORDTYPE = within == 0 ? "A" : within < 10 ? "B" : "C";
  r.BCTYPE = static_cast<std::uint8_t>(within == 0 ? 0 : within < 10 ? 7 : 1 + within % 8);
  for (int k = 0; k < 500; ++k)
    r.THEDATA.data()[k] = static_cast<char>((i + k) & 0xFF);
}

std::string tempDir() {
  static const testsupport::ScratchDir dir;  // removed with its files when the program ends
  return dir.path().string();
}

// --- the store ---

std::string storeFile(int n) {
  return tempDir() + "/store-" + std::to_string(n) + ".db";
}

void storeFill(int n, const std::string& path) {
  store::Session session;
  store::NameVariable name = path + "\\!Contents";
  store::TypedTable<ContentRecord> t(session, contentDeclaration(), &name);
  t.create();
  t.open();
  t.stream();
  for (int i = 0; i < n; ++i) {
    fill(t.record(), i);
    t.add();
  }
  t.flush();
}

void BM_StoreAddStreamed(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = tempDir() + "/store-add.db";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
    storeFill(n, path);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

const std::string& storeData(int n) {
  static std::map<int, std::string> made;
  if (!made.count(n)) {
    made[n] = storeFile(n);
    storeFill(n, made[n]);
  }
  return made[n];
}

// One whole walk by the key; answers the records met. Not inlined, so that a profiler can count
// the walk alone (valgrind --tool=callgrind --toggle-collect='*storeWalk*').
[[gnu::noinline]] int storeWalk(store::TypedTable<ContentRecord>& t, long long& sum) {
  t.set(DesignNumberKey);
  int count = 0;
  while (t.next()) {
    sum += t.record().SEQUENCENUMBER;
    ++count;
  }
  return count;
}

void BM_StoreScanByKey(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  store::Session session;
  store::NameVariable name = storeData(n) + "\\!Contents";
  store::TypedTable<ContentRecord> t(session, contentDeclaration(), &name);
  t.open();
  long long sum = 0;
  for (auto _ : state)
    if (storeWalk(t, sum) != n) state.SkipWithError("scan missed records");
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_StoreGetByKey(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  store::Session session;
  store::NameVariable name = storeData(n) + "\\!Contents";
  store::TypedTable<ContentRecord> t(session, contentDeclaration(), &name);
  t.open();
  std::mt19937 random(7);
  for (auto _ : state) {
    const int i = static_cast<int>(random() % n);
    t.record().DESIGNNUMBER = i / PerDesign + 1;
    t.record().SEQUENCENUMBER = i % PerDesign + 1;
    if (!t.get(DesignNumberSeq)) state.SkipWithError("get failed");
  }
  state.SetItemsProcessed(state.iterations());
}

// --- raw SQLite: the same table shape, prepared statements, one transaction ---

void rawCreate(sqlite3* db) {
  sqlite3_exec(
      db,
      "CREATE TABLE c(_rid INTEGER PRIMARY KEY AUTOINCREMENT, _rev INTEGER NOT NULL DEFAULT 0,"
      " DESIGNNUMBER INTEGER, SEQUENCENUMBER INTEGER, RECORDTYPE TEXT COLLATE NOCASE, BCTYPE INTEGER,"
      " THEDATA BLOB);"
      "CREATE INDEX c_key ON c(DESIGNNUMBER, RECORDTYPE, BCTYPE, _rid)"
      " WHERE NOT(DESIGNNUMBER=0 AND RECORDTYPE='' AND BCTYPE=0);"
      "CREATE UNIQUE INDEX c_seq ON c(DESIGNNUMBER, SEQUENCENUMBER);",
      nullptr, nullptr, nullptr);
}

void rawFill(int n, const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  rawCreate(db);
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(
      db, "INSERT INTO c(DESIGNNUMBER, SEQUENCENUMBER, RECORDTYPE, BCTYPE, THEDATA) VALUES(?,?,?,?,?)", -1,
      &insert, nullptr);
  ContentRecord r;
  for (int i = 0; i < n; ++i) {
    fill(r, i);
    sqlite3_bind_int(insert, 1, r.DESIGNNUMBER);
    sqlite3_bind_int(insert, 2, r.SEQUENCENUMBER);
    sqlite3_bind_text(insert, 3, r.RECORDTYPE.data(), 1, SQLITE_STATIC);
    sqlite3_bind_int(insert, 4, r.BCTYPE);
    sqlite3_bind_blob(insert, 5, r.THEDATA.data(), 500, SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void BM_RawAddInTransaction(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = tempDir() + "/raw-add.db";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
    rawFill(n, path);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

const std::string& rawData(int n) {
  static std::map<int, std::string> made;
  if (!made.count(n)) {
    made[n] = tempDir() + "/raw-" + std::to_string(n) + ".db";
    rawFill(n, made[n]);
  }
  return made[n];
}

// Reads a row into a record the way a caller of the raw API would, from column `first` on.
void rawRead(sqlite3_stmt* stmt, ContentRecord& r, int first = 0) {
  r.DESIGNNUMBER = sqlite3_column_int(stmt, first);
  r.SEQUENCENUMBER = sqlite3_column_int(stmt, first + 1);
  r.RECORDTYPE = reinterpret_cast<const char*>(sqlite3_column_text(stmt, first + 2));
  r.BCTYPE = static_cast<std::uint8_t>(sqlite3_column_int(stmt, first + 3));
  std::memcpy(r.THEDATA.data(), sqlite3_column_blob(stmt, first + 4), 500);
}

// One whole walk of the statement (as storeWalk).
[[gnu::noinline]] int rawWalk(sqlite3_stmt* scan, ContentRecord& r, long long& sum) {
  int count = 0;
  while (sqlite3_step(scan) == SQLITE_ROW) {
    rawRead(scan, r);
    sum += r.SEQUENCENUMBER;
    ++count;
  }
  sqlite3_reset(scan);
  return count;
}

// The raw walk of the records and the record id and revision of each, which every row of the
// store's walk carries (for positions, HOLD, WATCH and the walk's check that it reads one state of
// the file): the part of the floor that no walk carrying record ids can avoid.
[[gnu::noinline]] int rawWalkWithIds(sqlite3_stmt* scan, ContentRecord& r, long long& sum) {
  int count = 0;
  while (sqlite3_step(scan) == SQLITE_ROW) {
    sum += sqlite3_column_int64(scan, 0) ^ sqlite3_column_int64(scan, 1);
    rawRead(scan, r, 2);
    sum += r.SEQUENCENUMBER;
    ++count;
  }
  sqlite3_reset(scan);
  return count;
}

// The floor of a walk: one prepared statement stepping through the store's own file in the key's
// order (its index, its collation), each row read into a record; with `ids`, also each row's
// record id and revision.
void rawScanByKey(benchmark::State& state, bool ids) {
  const int n = static_cast<int>(state.range(0));
  sqlite3* db = store::testing::openAsTheStoreDoes(storeData(n));
  sqlite3_stmt* scan = nullptr;
  const std::string sql = std::string("SELECT ") + (ids ? "_rid, _rev, " : "") +
                          "DESIGNNUMBER, SEQUENCENUMBER, RECORDTYPE, BCTYPE, THEDATA FROM Contents"
                          " WHERE NOT(DESIGNNUMBER=0 AND RECORDTYPE='' AND BCTYPE=0)"
                          " ORDER BY DESIGNNUMBER, RECORDTYPE, BCTYPE, _rid";
  sqlite3_prepare_v2(db, sql.c_str(), -1, &scan, nullptr);
  if (!scan) state.SkipWithError("the store's file cannot be read");
  ContentRecord r;
  long long sum = 0;
  for (auto _ : state)
    if ((ids ? rawWalkWithIds(scan, r, sum) : rawWalk(scan, r, sum)) != n)
      state.SkipWithError("scan missed records");
  benchmark::DoNotOptimize(sum);
  sqlite3_finalize(scan);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_RawScanByKey(benchmark::State& state) {
  rawScanByKey(state, false);
}

void BM_RawScanByKeyWithIds(benchmark::State& state) {
  rawScanByKey(state, true);
}

void BM_RawGetByKey(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  sqlite3* db = nullptr;
  sqlite3_open(rawData(n).c_str(), &db);
  sqlite3_stmt* get = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT DESIGNNUMBER, SEQUENCENUMBER, RECORDTYPE, BCTYPE, THEDATA FROM c"
                     " WHERE DESIGNNUMBER=?1 AND SEQUENCENUMBER=?2",
                     -1, &get, nullptr);
  std::mt19937 random(7);
  ContentRecord r;
  for (auto _ : state) {
    const int i = static_cast<int>(random() % n);
    sqlite3_bind_int(get, 1, i / PerDesign + 1);
    sqlite3_bind_int(get, 2, i % PerDesign + 1);
    if (sqlite3_step(get) != SQLITE_ROW) state.SkipWithError("get failed");
    rawRead(get, r);
    sqlite3_reset(get);
  }
  sqlite3_finalize(get);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_StoreAddStreamed)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAddInTransaction)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreScanByKey)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawScanByKey)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawScanByKeyWithIds)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreGetByKey)->Arg(10000)->Arg(100000);
BENCHMARK(BM_RawGetByKey)->Arg(10000)->Arg(100000);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
