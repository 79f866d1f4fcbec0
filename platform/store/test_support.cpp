// Test-only damage to a stored table's keys, another station's read, and a plain connection opened
// as the store opens its files. Layer: platform/store; never called by the program.
#include "platform/store/test_support.h"

#include <sqlite3.h>

#include "internal/connection.h"
#include "internal/latin1.h"
#include "internal/schema.h"

namespace store::testing {

namespace {

// Runs sql on the database file of nameText with the table's name bound as ?1; true when it
// changed a row.
bool withTable(const std::string& nameText, const std::string& sql) {
  const std::size_t bang = nameText.rfind("\\!");
  if (bang == std::string::npos) return false;
  const std::string path = nameText.substr(0, bang);
  const std::string table = nameText.substr(bang + 2);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* stmt = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(stmt) == SQLITE_DONE && sqlite3_changes(db) > 0;
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return ok;
}

// The store's key collation.
int collate(void*, int aSize, const void* a, int bSize, const void* b) {
  return detail::compareNoCase(static_cast<const unsigned char*>(a), static_cast<std::size_t>(aSize),
                               static_cast<const unsigned char*>(b), static_cast<std::size_t>(bSize));
}

}  // namespace

bool dropOneKey(const std::string& nameText) {
  // The index is found by name (no collation is needed to drop it).
  const std::size_t bang = nameText.rfind("\\!");
  if (bang == std::string::npos) return false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(nameText.substr(0, bang).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  std::string index;
  sqlite3_prepare_v2(db,
                     "SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=?1 AND sql IS NOT NULL",
                     -1, &stmt, nullptr);
  const std::string table = nameText.substr(bang + 2);
  sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(stmt) == SQLITE_ROW) index = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  const bool ok = !index.empty() && sqlite3_exec(db, ("DROP INDEX " + detail::quoteName(index)).c_str(),
                                                 nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

bool markKeysBuiltWithOtherCollation(const std::string& nameText) {
  return withTable(nameText, std::string("UPDATE ") + detail::MetadataTable +
                                 " SET collation='another collation' WHERE name=?1");
}

bool damageWithSql(const std::string& path, const std::string& sql, std::string* error) {
  sqlite3* db = nullptr;
  char* message = nullptr;
  bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_busy_timeout(db, 5000);
    sqlite3_create_collation(db, detail::CollationName, SQLITE_UTF8, nullptr, collate);
    ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  }
  if (!ok && error) *error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  sqlite3_close(db);
  return ok;
}

ReadInProgress::ReadInProgress(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return;
  sqlite3_busy_timeout(db_, 5000);
  // A read transaction holds the file's shared lock from its first read until it ends.
  reading_ =
      sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ReadInProgress::~ReadInProgress() {
  if (reading_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
}

sqlite3* openAsTheStoreDoes(const std::string& path) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  std::string uri = fileUri(path, false);
  uri.erase(uri.rfind('?'));
  if (sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 5000);
  sqlite3_create_collation_v2(db, detail::CollationName, SQLITE_UTF8, nullptr, collate, nullptr);
  return db;
}

}  // namespace store::testing
