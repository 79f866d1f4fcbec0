// Table instances: naming, OPEN, CREATE, CLOSE, CLEAR, BUILD, SEND, RECORDS, BYTES, NAME, REMOVE,
// and the statements each instance prepares once. Layer: platform/store; reading and writing
// records are in table_reading.cpp and table_writing.cpp.
#include <strings.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "internal/crash_leftovers.h"
#include "internal/table_state.h"

namespace store {

namespace {

std::atomic<bool> createRestricted{false};

// Runs work, which returns an SQLite code, inside the savepoint name: kept when everything
// succeeds, undone as a whole when anything fails. Returns the first failing code. Outside a
// transaction the savepoint is the transaction and its RELEASE the commit, which answers busy
// while another station reads the file and leaves the transaction open: it is rolled back whole.
template <class Work>
int inSavepoint(Connection& c, const std::string& name, Work work) {
  sqlite3* db = c.db();
  const bool outermost = sqlite3_get_autocommit(db) != 0;
  int rc = detail::exec(db, "SAVEPOINT " + name);
  if (rc != SQLITE_OK) return rc;
  rc = work();
  if (rc == SQLITE_OK) rc = detail::exec(db, "RELEASE " + name);
  if (rc == SQLITE_OK) return rc;
  if (outermost) {
    c.leaveTransaction();
  } else if (detail::exec(db, "ROLLBACK TO " + name) == SQLITE_OK) {
    detail::exec(db, "RELEASE " + name);  // inside the caller's transaction: commits nothing
  }
  return rc;
}

struct TableName {
  std::string path;  // absolute
  std::string table;
};

// "path\!Table" -> the absolute path and the table's name; the declaration's default name when
// the text holds no "\!". False when the name is blank or unusable.
bool parseName(const NameVariable* name, const TableDeclaration& declaration, TableName& out) {
  if (!name) return false;
  const std::string text(name->clipped());
  const std::size_t bang = text.rfind("\\!");
  const std::string_view whole(text);
  const std::string path(clip(bang == std::string::npos ? whole : whole.substr(0, bang)));
  out.table = bang == std::string::npos ? declaration.defaultName : text.substr(bang + 2);
  if (path.empty() || out.table.empty()) return false;
  if (strncasecmp(out.table.c_str(), "sqlite_", 7) == 0 ||
      strncasecmp(out.table.c_str(), "_tolmerin", 9) == 0)
    return false;
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  if (ec) return false;
  p = std::filesystem::weakly_canonical(p, ec);
  if (ec) return false;
  out.path = p.string();
  return true;
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Names an existing table's file and attaches it to the session's connection; false, with the
// session's error set, when the file is not there or cannot be reached.
bool attachExisting(Session& session, const NameVariable* name, const TableDeclaration& declaration,
                    TableName& where, std::string& alias) {
  if (!parseName(name, declaration, where) || !fileExists(where.path)) {
    session.setError(FileNotFound);
    return false;
  }
  if (int rc = session.connection().acquire(where.path, false, alias); rc != SQLITE_OK) {
    detail::reportAcquire(session, rc);
    return false;
  }
  return true;
}

bool failLockFile(Session& session) {
  const int os = errno;
  session.setFileError(os, std::strerror(os));
  return false;
}

// A lock that could not be had: another holder has it (FileLocked), or it is exclusive and the
// lock file is not writable here (AccessDenied).
bool failLock(Session& session) {
  session.setError(errno == EACCES ? AccessDenied : FileLocked);
  return false;
}

// Reports what a catalogue step answered: the damage it found, or SQLite's error.
int reportCatalogue(Session& session, int rc, sqlite3* db, const std::string& damage) {
  return damage.empty() ? detail::reportSqlite(session, rc, db) : detail::reportDamage(session, damage);
}

// Whether this process can write the database: SQLite has the file open for writing (it falls
// back to reading silently where it may not write), and the folder takes the journal that every
// write makes beside the file.
bool isWritable(Connection& c, const std::string& alias, const std::string& path) {
  if (sqlite3_db_readonly(c.db(), alias.c_str()) != 0) return false;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return ::access(folder.c_str(), W_OK) == 0;
}

// What OPEN and CREATE both refuse before touching the file: an instance already open, and a
// declaration the store could not compile.
bool mayOpen(Session& session, const TableState& s) {
  if (s.open) {
    session.setError(FileAlreadyOpen);
    return false;
  }
  if (!s.compiled->error.empty()) {
    session.setError(InvalidRecordDeclaration);
    return false;
  }
  return true;
}

}  // namespace

void setCreateRestricted(bool restricted) {
  createRestricted = restricted;
}

void TableState::finalizeStatements() {
  for (sqlite3_stmt*& s : statements) {
    sqlite3_finalize(s);
    s = nullptr;
  }
  for (auto& set : keyStatements)
    for (sqlite3_stmt*& s : set) {
      sqlite3_finalize(s);
      s = nullptr;
    }
  for (auto& set : beyondStatements)
    for (sqlite3_stmt*& s : set) {
      sqlite3_finalize(s);
      s = nullptr;
    }
}

Table::Table(Session& session, const TableDeclaration& declaration, const NameVariable* name, void* buffer)
    : session_(&session),
      declaration_(&declaration),
      name_(name),
      buffer_(static_cast<unsigned char*>(buffer)),
      state_(std::make_unique<TableState>()) {
  state_->compiled = detail::compile(declaration);
  state_->keyStatements.resize(declaration.keys.size());
  for (const KeyDeclaration& key : declaration.keys)
    state_->beyondStatements.emplace_back(2 * key.fields.size(), nullptr);
  state_->currentImage.assign(declaration.recordSize, 0);
  state_->cursor.image.assign(declaration.recordSize, 0);
}

Table::~Table() {
  close();
}

bool Table::isOpen() const {
  return state_->open;
}

void Table::clear(int direction) {
  detail::clearRecord(*declaration_, buffer_, direction);
}

std::string Table::name() const {
  return name_ ? std::string(name_->clipped()) : std::string();
}

bool Table::open(int mode) {
  TableState& s = *state_;
  if (!mayOpen(*session_, s)) return false;
  TableName where;
  std::string alias;
  if (!attachExisting(*session_, name_, *declaration_, where, alias)) return false;
  Connection& c = session_->connection();
  detail::TableCheck check;
  long long slot = -1;
  std::string damage;
  const int rc = detail::checkTable(c.db(), alias, where.table, *s.compiled, check, slot, damage);
  bool ok = false;
  if (rc != SQLITE_OK)
    reportCatalogue(*session_, rc, c.db(), damage);
  else if (check == detail::TableCheck::Missing)
    session_->setError(FileNotFound);
  else if (check == detail::TableCheck::LayoutDiffers)
    session_->setError(InvalidRecordDeclaration);
  else if (check == detail::TableCheck::KeysNeedBuild)
    session_->setError(KeysMustBeRebuilt);
  else if (!s.locks.open(where.path))
    failLockFile(*session_);
  else if ((mode & 0x0F) != 0 && (s.locks.isReadOnly() || !isWritable(c, alias, where.path)))
    session_->setError(AccessDenied);  // opening for writing asks for write access
  else if (!s.locks.lockMode(slot, mode))
    failLock(*session_);
  else
    ok = true;
  if (!ok) {
    s.locks.close();
    c.release(where.path);
    return false;
  }
  s.open = true;
  s.mode = mode;
  s.path = where.path;
  s.table = where.table;
  s.slot = slot;
  s.currentRid = 0;
  s.watchArmed = s.holdArmed = s.streaming = s.fullBuild = false;
  s.heldRids.clear();
  s.cursor = Cursor{};
  s.cursor.image.assign(declaration_->recordSize, 0);
  s.ahead.clear();
  s.walk.reset();
  session_->setError(NoError);
  return true;
}

void Table::close() {
  TableState& s = *state_;
  if (!s.open) return;
  if (s.streaming) flush();
  s.finalizeStatements();
  s.locks.close();  // also releases held records
  s.heldRids.clear();
  s.open = false;
  s.currentRid = 0;
  s.ahead.clear();
  // The error state is left as it was, so that a failure is still there to be shown after the
  // tables have been closed on the way out.
  session_->connection().release(s.path);
}

bool Table::create() {
  TableState& s = *state_;
  if (createRestricted && !declaration_->alwaysCreatable) {
    session_->setError(NoCreateAttribute);
    return false;
  }
  if (!mayOpen(*session_, s)) return false;
  TableName where;
  if (!parseName(name_, *declaration_, where)) {
    session_->setError(FileNotFound);
    return false;
  }
  Connection& c = session_->connection();
  std::string alias;
  if (int rc = c.acquire(where.path, true, alias); rc != SQLITE_OK) {
    detail::reportAcquire(*session_, rc);
    return false;
  }
  detail::StationLocks locks;
  long long slot = -1;
  std::string damage;
  int rc = detail::tableSlot(c.db(), alias, where.table, slot, damage);
  bool ok = rc == SQLITE_OK;
  if (!ok) {
    reportCatalogue(*session_, rc, c.db(), damage);
  } else if (!locks.open(where.path)) {
    ok = failLockFile(*session_);
  } else if (slot >= 0 && !locks.lockTableExclusive(slot)) {
    ok = failLock(*session_);
  }
  if (ok) {
    rc = inSavepoint(c, "create_table", [&] {
      return detail::createTable(c.db(), alias, where.table, *s.compiled, slot, damage);
    });
    ok = reportCatalogue(*session_, rc, c.db(), damage) == NoError;
    c.noteWrite();
  }
  locks.close();
  c.release(where.path);
  return ok;
}

bool Table::build() {
  TableState& s = *state_;
  Connection& c = session_->connection();
  if (s.open) {
    const int rc = inSavepoint(
        c, "build_keys", [&] { return detail::buildKeys(c.db(), c.alias(s.path), s.table, *s.compiled); });
    s.finalizeStatements();  // the indexes changed under them
    c.noteWrite();
    return detail::reportSqlite(*session_, rc, c.db()) == NoError;
  }
  // A closed table is opened for this alone, with nobody else allowed in, and closed again.
  TableName where;
  std::string alias;
  if (!attachExisting(*session_, name_, *declaration_, where, alias)) return false;
  detail::TableCheck check;
  long long slot = -1;
  std::string damage;
  int rc = detail::checkTable(c.db(), alias, where.table, *s.compiled, check, slot, damage);
  bool ok = false;
  if (rc != SQLITE_OK) {
    reportCatalogue(*session_, rc, c.db(), damage);
  } else if (check == detail::TableCheck::Missing) {
    session_->setError(FileNotFound);
  } else if (check == detail::TableCheck::LayoutDiffers) {
    session_->setError(InvalidRecordDeclaration);
  } else if (!s.locks.open(where.path)) {
    failLockFile(*session_);
  } else if (!s.locks.lockTableExclusive(slot)) {
    failLock(*session_);
  } else {
    s.open = true;
    s.path = where.path;
    s.table = where.table;
    s.slot = slot;
    ok = build();
    s.finalizeStatements();
    s.open = false;
  }
  s.locks.close();
  c.release(where.path);
  return ok;
}

bool Table::send(std::string_view option) {
  std::string text(option);
  for (char& ch : text)
    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  TableState& s = *state_;
  if (text == "FULLBUILD=ON") s.fullBuild = true;
  if (text == "QUICKSCAN=ON") s.quickScan = true;
  if (text == "QUICKSCAN=OFF") s.quickScan = false;
  // "RECOVER=n": lock state of a process that ended is released by the kernel with the process,
  // and an unfinished transaction is rolled back by the next reader from its journal, so there is
  // nothing left to clear and a live holder is never broken.
  session_->setError(NoError);
  return true;
}

long Table::records() {
  if (!state_->open) {
    session_->setError(FileNotOpen);
    return 0;
  }
  sqlite3_stmt* stmt = detail::statement(*this, CountRecords);
  if (!stmt) return 0;
  long count = 0;
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) count = static_cast<long>(sqlite3_column_int64(stmt, 0));
  sqlite3_reset(stmt);
  detail::reportSqlite(*session_, rc, session_->connection().db());
  return count;
}

long long Table::bytes() {
  return static_cast<long long>(records()) * static_cast<long long>(declaration_->recordSize);
}

bool Table::remove() {
  TableName where;
  if (!parseName(name_, *declaration_, where) || !fileExists(where.path)) {
    session_->setError(FileNotFound);
    return false;
  }
  detail::StationLocks locks;
  if (!locks.open(where.path)) return failLockFile(*session_);
  if (!locks.lockFileExclusive()) return failLock(*session_);
  if (!session_->connection().alias(where.path).empty()) {
    session_->setError(FileLocked);
    return false;
  }
  if (const int os = detail::removeDatabaseFiles(where.path); os != 0) {
    session_->setFileError(os, std::strerror(os));
    return false;
  }
  session_->setError(NoError);
  return true;
}

namespace detail {

namespace {

std::string target(Table& table) {
  TableState& s = table.state();
  return quoteName(table.session().connection().alias(s.path)) + "." + quoteName(s.table);
}

std::string selectColumns(const CompiledDeclaration& c) {
  return "SELECT _rid,_rev," + c.columns + " FROM ";
}

bool refreshGeneration(Table& table) {
  TableState& s = table.state();
  const std::uint64_t generation = table.session().connection().generation();
  if (s.generation != generation) {
    s.finalizeStatements();
    s.generation = generation;
  }
  return true;
}

sqlite3_stmt* prepared(Table& table, sqlite3_stmt*& slot, const std::string& sql) {
  if (slot) return slot;
  sqlite3* db = table.session().connection().db();
  const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &slot, nullptr);
  if (rc != SQLITE_OK) {
    reportSqlite(table.session(), rc, db);
    slot = nullptr;
  }
  return slot;
}

}  // namespace

sqlite3_stmt* statement(Table& table, Statement which) {
  refreshGeneration(table);
  TableState& s = table.state();
  if (s.statements[which]) return s.statements[which];
  const CompiledDeclaration& c = *s.compiled;
  const std::string t = target(table);
  const std::size_t n = c.declaration->fields.size();
  std::string sql;
  switch (which) {
    case SelectByRid:
      sql = selectColumns(c) + t + " WHERE _rid=?1";
      break;
    case InsertRecord: {
      sql = "INSERT INTO " + t + "(" + c.columns + ") VALUES(";
      for (std::size_t i = 0; i < n; ++i)
        sql += (i ? ",?" : "?") + std::to_string(i + 1);
      sql += ")";
      break;
    }
    case UpdateRecord:
    case UpdateWatched: {
      sql = "UPDATE " + t + " SET ";
      for (std::size_t i = 0; i < n; ++i)
        sql += quoteName(c.declaration->fields[i].name) + "=?" + std::to_string(i + 1) + ",";
      sql += "_rev=_rev+1 WHERE _rid=?" + std::to_string(n + 1);
      if (which == UpdateWatched) sql += " AND _rev=?" + std::to_string(n + 2);
      break;
    }
    case DeleteRecord:
      sql = "DELETE FROM " + t + " WHERE _rid=?1";
      break;
    case CountRecords:
      sql = "SELECT count(*) FROM " + t;
      break;
    case StorageAfter:
      sql = selectColumns(c) + t + " WHERE _rid>?1 ORDER BY _rid LIMIT ?2";
      break;
    case StorageBefore:
      sql = selectColumns(c) + t + " WHERE _rid<?1 ORDER BY _rid DESC LIMIT ?2";
      break;
    case StatementCount:
      break;
  }
  return prepared(table, s.statements[which], sql);
}

sqlite3_stmt* keyStatement(Table& table, int key, KeyStatement which) {
  refreshGeneration(table);
  TableState& s = table.state();
  sqlite3_stmt*& slot = s.keyStatements[key][which];
  if (slot) return slot;
  const CompiledDeclaration& c = *s.compiled;
  const CompiledKey& k = c.keys[key];
  const std::string m = std::to_string(k.fields.size());
  const std::string rid = "?" + std::to_string(k.fields.size() + 1);
  const std::string limit = " LIMIT ?" + std::to_string(k.fields.size() + 2);
  const std::string from = selectColumns(c) + target(table) + " WHERE " + k.filter + " AND ";
  const std::string up = " ORDER BY " + k.columns + (k.withRid ? ",_rid" : "");
  const std::string down = " ORDER BY " + k.columnsDesc + (k.withRid ? ",_rid DESC" : "");
  const std::string tuple = "(" + k.columns + ")";
  const std::string values = "(" + k.placeholders + ")";
  std::string sql;
  switch (which) {
    case KeyGet:
      sql = from + k.equal + (k.withRid ? " ORDER BY _rid" : "") + " LIMIT 1";
      break;
    case KeyFirst:
      sql = from + "1" + up + limit;
      break;
    case KeyLast:
      sql = from + "1" + down + limit;
      break;
    case KeyAtOrAfter:
      sql = from + tuple + ">=" + values + up + limit;
      break;
    case KeyAtOrBefore:
      sql = from + tuple + "<=" + values + down + limit;
      break;
    case KeyGroupAfter:
      sql = from + k.equal + " AND _rid>" + rid + " ORDER BY _rid" + limit;
      break;
    case KeyGroupBefore:
      sql = from + k.equal + " AND _rid<" + rid + " ORDER BY _rid DESC" + limit;
      break;
    case KeyDuplicate:
      sql = "SELECT _rid FROM " + target(table) + " WHERE " + k.filter + " AND " + k.equal + " AND _rid<>" +
            rid + " LIMIT 1";
      break;
    case KeyStatementCount:
      break;
  }
  (void)m;
  return prepared(table, slot, sql);
}

sqlite3_stmt* beyondStatement(Table& table, int key, int field, bool forward) {
  refreshGeneration(table);
  TableState& s = table.state();
  sqlite3_stmt*& slot = s.beyondStatements[key][2 * static_cast<std::size_t>(field) + (forward ? 0 : 1)];
  if (slot) return slot;
  const CompiledDeclaration& c = *s.compiled;
  const CompiledKey& k = c.keys[key];
  std::string sql = selectColumns(c) + target(table) + " WHERE " + k.filter;
  for (int j = 0; j <= field; ++j) {
    const std::string column = quoteName(c.declaration->fields[k.fields[j]].name);
    sql += " AND " + column + (j < field ? "=" : forward ? ">" : "<") + "?" + std::to_string(j + 1);
  }
  // No LIMIT: the walk stops stepping when it has the rows it wants, and a limit would cost a
  // step of its own on every row.
  sql += forward ? " ORDER BY " + k.columns + (k.withRid ? ",_rid" : "")
                 : " ORDER BY " + k.columnsDesc + (k.withRid ? ",_rid DESC" : "");
  return prepared(table, slot, sql);
}

}  // namespace detail
}  // namespace store
