// A session's connection over its database files. Internal to platform/store.
// The first file a session opens is the connection's main database and the others are attached to
// it, so one transaction spans every file of a session and commits atomically across them (SQLite
// writes a super-journal; that needs the rollback journal and a main database on disk, which is why
// the main file is a real one and the connection is opened again when the main file is let go).
#include "internal/connection.h"

#include <utility>
#include <vector>

#include "internal/crash_leftovers.h"
#include "internal/latin1.h"
#include "internal/schema.h"

namespace store {

namespace {

std::uint64_t writes = 0;
constexpr int DefaultWaitMs = 5000;

int collate(void*, int aSize, const void* a, int bSize, const void* b) {
  return detail::compareNoCase(static_cast<const unsigned char*>(a), static_cast<std::size_t>(aSize),
                               static_cast<const unsigned char*>(b), static_cast<std::size_t>(bSize));
}

}  // namespace

std::string fileUri(const std::string& path, bool create) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7F) {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + (create ? "?mode=rwc" : "?mode=rw");
}

std::uint64_t Connection::writeCount() {
  return writes;
}
void Connection::noteWrite() {
  ++writes;
  ++ownWrites_;
}

bool Connection::dataVersion(const std::string& alias, unsigned& version) {
  return db_ && sqlite3_file_control(db_, alias.c_str(), SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK;
}

detail::StationLocks* Connection::writeLocks(const std::string& path) {
  auto found = files_.find(path);
  if (found == files_.end()) return nullptr;
  File& file = found->second;
  if (!file.writeLocks) {
    auto locks = std::make_unique<detail::StationLocks>();
    if (!locks->open(path) || locks->isReadOnly()) return nullptr;
    file.writeLocks = std::move(locks);
  }
  return file.writeLocks.get();
}

void Connection::releaseWriteLocks() {
  for (auto& [path, file] : files_)
    if (file.writeLocks) file.writeLocks->unlockAll();
}

ReadSnapshot::ReadSnapshot(Connection& connection) : connection_(connection) {
  sqlite3* db = connection.db();
  open_ = db && sqlite3_get_autocommit(db) && detail::exec(db, "BEGIN") == SQLITE_OK;
}

ReadSnapshot::~ReadSnapshot() {
  if (open_ && detail::exec(connection_.db(), "COMMIT") != SQLITE_OK) connection_.leaveTransaction();
}

Connection::~Connection() {
  if (outerOpen_) rollbackOuter();
  closeDb();
}

void Connection::closeDb() {
  if (db_) sqlite3_close_v2(db_);  // waits for statements still held by tables to be finalized
  db_ = nullptr;
  files_.clear();
  mainPath_.clear();
  ++generation_;
}

int Connection::openMain(const std::string& path, bool create) {
  // A mode in the main file's URI would become the limit of every later ATTACH, so the main file
  // is opened without one (callers have checked that a file to open exists) and the flags allow
  // creating, which attached files may ask for.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  std::string uri = fileUri(path, create);
  uri.erase(uri.rfind('?'));
  int rc = sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    acquireErrno_ = db_ ? sqlite3_system_errno(db_) : 0;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    return rc;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, DefaultWaitMs);
  sqlite3_create_collation_v2(db_, detail::CollationName, SQLITE_UTF8, nullptr, collate, nullptr);
  ++generation_;
  mainPath_ = path;
  files_[path].alias = "main";
  return SQLITE_OK;
}

int Connection::attach(const std::string& path, bool create, const std::string& alias) {
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = "ATTACH DATABASE ?1 AS " + detail::quoteName(alias);
  int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  const std::string uri = fileUri(path, create);
  sqlite3_bind_text(stmt, 1, uri.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    acquireErrno_ = sqlite3_system_errno(db_);
    return rc == SQLITE_ERROR ? sqlite3_extended_errcode(db_) : rc;
  }
  files_[path].alias = alias;
  return SQLITE_OK;
}

int Connection::acquire(const std::string& path, bool create, std::string& alias) {
  acquireErrno_ = 0;
  auto found = files_.find(path);
  if (found == files_.end()) {
    int rc;
    if (!db_) {
      rc = openMain(path, create);
    } else {
      if (outerOpen_) return SQLITE_BUSY;  // files cannot join inside a transaction
      rc = attach(path, create, "f" + std::to_string(nextAlias_++));
    }
    if (rc != SQLITE_OK) return rc;
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [filePath, file] : files_)
      files.emplace_back(file.alias, filePath);
    rc = detail::removeCrashLeftovers(db_, files);
    setWaitSeconds(-1);
    if (rc != SQLITE_OK) {
      // Not taken on: a connection left inside a transaction would keep every later write of the
      // session from reaching the files.
      if (!reopening_) reopen();
      return rc;
    }
    found = files_.find(path);
  }
  ++found->second.uses;
  alias = found->second.alias;
  return SQLITE_OK;
}

const std::string& Connection::alias(const std::string& path) const {
  static const std::string none;
  auto found = files_.find(path);
  return found == files_.end() ? none : found->second.alias;
}

void Connection::release(const std::string& path) {
  auto found = files_.find(path);
  if (found == files_.end()) return;
  if (found->second.uses > 0) --found->second.uses;
  tidy();
}

void Connection::tidy() {
  if (!db_ || outerOpen_) return;
  bool reopenNeeded = false;
  for (auto it = files_.begin(); it != files_.end();) {
    if (it->second.uses > 0) {
      ++it;
    } else if (it->first == mainPath_) {
      reopenNeeded = true;
      ++it;
    } else if (detail::exec(db_, "DETACH DATABASE " + detail::quoteName(it->second.alias)) != SQLITE_OK) {
      reopenNeeded = true;  // still attached: it goes with the connection
      ++it;
    } else {
      it = files_.erase(it);
    }
  }
  // The main file has no use left, or a file would not go: open the connection again over the
  // files still in use, so that nothing keeps a file open that its tables have closed (it may be
  // removed and made anew) and files never pile up attached.
  if (reopenNeeded) reopen();
}

void Connection::reopen() {
  std::map<std::string, int> keep;
  for (const auto& [path, file] : files_)
    if (file.uses > 0) keep[path] = file.uses;
  closeDb();
  reopening_ = true;
  for (const auto& [path, uses] : keep) {
    std::string alias;
    if (acquire(path, false, alias) == SQLITE_OK) files_[path].uses = uses;
  }
  reopening_ = false;
}

bool Connection::leaveTransaction() {
  if (!db_ || sqlite3_get_autocommit(db_)) return true;
  detail::exec(db_, "ROLLBACK");
  if (sqlite3_get_autocommit(db_)) return true;
  reopen();  // closing the connection ends whatever it held
  return false;
}

void Connection::setWaitSeconds(double seconds) {
  if (db_) sqlite3_busy_timeout(db_, seconds < 0 ? DefaultWaitMs : static_cast<int>(seconds * 1000));
}

int Connection::begin(double waitSeconds, const std::vector<std::string>& writtenAliases) {
  if (!db_) return SQLITE_MISUSE;
  int rc = detail::exec(db_, "BEGIN");
  if (rc != SQLITE_OK) return rc;
  rc = lockForWriting(waitSeconds, writtenAliases);
  if (rc != SQLITE_OK) {
    leaveTransaction();
    return rc;
  }
  outerOpen_ = true;
  return rc;
}

int Connection::lockForWriting(double waitSeconds, const std::vector<std::string>& writtenAliases) {
  setWaitSeconds(waitSeconds);
  int rc = SQLITE_OK;
  // A write that changes nothing takes the file's write lock for the rest of the transaction.
  for (const std::string& alias : writtenAliases) {
    rc = detail::exec(
        db_, "UPDATE " + detail::quoteName(alias) + "." + detail::MetadataTable + " SET name=name WHERE 0");
    if (rc != SQLITE_OK) break;
  }
  setWaitSeconds(-1);
  return rc;
}

int Connection::commitOuter() {
  const int rc = detail::exec(db_, "COMMIT");
  if (rc != SQLITE_OK) return rc;  // still open: the caller reports, then rolls back
  outerOpen_ = false;
  releaseWriteLocks();
  tidy();
  return rc;
}

void Connection::rollbackOuter() {
  outerOpen_ = false;
  leaveTransaction();
  noteWrite();
  releaseWriteLocks();
  tidy();
}

}  // namespace store
