// Puts a stored table into states that tests need and that normal use does not make: keys that
// are missing or were built with another collation (OPEN then answers 46 until BUILD), and any
// other damage a test spells out in SQL; another station caught in the middle of a read; and a
// plain connection for measuring the store against SQLite itself; and a count of the file syncs a
// piece of work asks for.
// Layer: platform/store, in the test-only library platform_store_test; never linked into the program.
#pragma once

#include <string>

struct sqlite3;

namespace store::testing {

// nameText: "path\!TableName". Each returns false when the file or table is not there.
bool dropOneKey(const std::string& nameText);
bool markKeysBuiltWithOtherCollation(const std::string& nameText);
// Runs SQL statements on a database file, with the store's key collation; false with SQLite's
// message in error when one fails.
bool damageWithSql(const std::string& path, const std::string& sql, std::string* error = nullptr);
// A plain SQLite connection to a database file, opened as a session opens its first file (the same
// flags, wait and key collation), for measuring the store against SQLite itself; nullptr when the
// file cannot be opened. The caller closes it with sqlite3_close.
sqlite3* openAsTheStoreDoes(const std::string& path);

// Counts the file syncs SQLite asks of the system (of databases and journals, and of their folder
// when a journal is deleted) from construction to destruction, on connections opened meanwhile:
// for benchmarks that show how often a piece of work waits for the disk. One at a time.
class SyncCounter {
 public:
  SyncCounter();
  ~SyncCounter();
  SyncCounter(const SyncCounter&) = delete;
  SyncCounter& operator=(const SyncCounter&) = delete;
  long syncs() const;
};

// Another station in the middle of a read of a database file, as while its query runs: from
// construction until destruction the file is being read, so that a commit to it must wait.
class ReadInProgress {
 public:
  explicit ReadInProgress(const std::string& path);
  ~ReadInProgress();
  ReadInProgress(const ReadInProgress&) = delete;
  ReadInProgress& operator=(const ReadInProgress&) = delete;
  // Whether the read has begun (false when the file could not be read).
  bool isReading() const { return reading_; }

 private:
  sqlite3* db_ = nullptr;
  bool reading_ = false;
};

}  // namespace store::testing
