// Files that a process ending in the middle of a commit leaves beside a database and SQLite will
// not use again, and the files the store makes for a database. Internal to platform/store.
#pragma once

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

namespace store::detail {

// Removes what crashes left beside the connection's files, given as (schema alias, path) pairs:
// journals that SQLite did not roll back (so will never use), and the super-journals of commits
// across files that no journal names any more. Done only while the connection keeps every other
// writer off its files, so that nothing of a live commit is touched; skipped when that lock is
// not free at once, and for a file that is not writable. Never removes a hot journal: SQLite
// rolls those back before it grants the lock. Returns an SQLite result code: not SQLITE_OK only
// when the lock could not be given back, the connection then being left inside a transaction.
int removeCrashLeftovers(sqlite3* db, const std::vector<std::pair<std::string, std::string>>& files);

// REMOVE: deletes the database file and every file the store made beside it (its journal, its
// lock file and the super-journals no journal names). The caller has made sure nobody has the
// file open. Returns 0, or the operating system's error of deleting the database itself.
int removeDatabaseFiles(const std::string& path);

}  // namespace store::detail
