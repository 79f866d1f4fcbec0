// A session's error state and its transactions (LOGOUT, COMMIT, ROLLBACK).
// Layer: platform/store; SQL only through the session's Connection.
#include "platform/store/session.h"

#include <algorithm>
#include <cstring>

#include "internal/connection.h"
#include "internal/schema.h"
#include "internal/table_state.h"
#include "platform/store/errors.h"
#include "platform/store/table.h"

namespace store {

// Each session owns its own Connection for its whole life.
Session::Session() : connection_(std::make_unique<Connection>()) {}

Session::~Session() = default;

// Only errorCode_ is used, so the OS code and text kept by setFileError do not appear here.
std::string Session::errorText() const {
  return std::string(store::errorText(errorCode_));
}

// errorCode_ is left as it is; only the OS details are cleared.
void Session::clearFileError() {
  fileErrorCode_ = 0;
  fileErrorText_.clear();
}

// Recording OS details always sets the error code to FileSystemError as well.
void Session::setFileError(int osCode, std::string osText) {
  errorCode_ = FileSystemError;
  fileErrorCode_ = osCode;
  fileErrorText_ = std::move(osText);
}

Connection& Session::connection() {
  return *connection_;
}

// This is true only while a LOGOUT is open, not for a STREAM's transaction alone.
bool Session::inTransaction() const {
  return connection_->logoutActive;
}

bool Session::logout(double seconds, std::initializer_list<Table*> tables) {
  return logout(seconds, std::vector<Table*>(tables));
}

bool Session::logout(double seconds, const std::vector<Table*>& tables) {
  Connection& c = *connection_;
  // A nested LOGOUT fails before any table is checked.
  if (c.logoutActive) {
    setError(TransactionActive);
    return false;
  }
  for (Table* table : tables) {
    // A null table, a closed one, or one opened by another session is refused.
    if (!table || !table->isOpen() || &table->session() != this) {
      setError(FileNotOpen);
      return false;
    }
  }
  // The files the transaction writes: those of the tables open for writing (a file only read stays
  // out of it).
  std::vector<std::string> written;
  for (Table* table : tables) {
    const TableState& s = table->state();
    const std::string& alias = c.alias(s.path);
    // A table counts as written when any of the low four mode bits is set. Two tables in the same
    // file add that file's alias only once.
    if ((s.mode & 0x0F) != 0 && std::find(written.begin(), written.end(), alias) == written.end())
      written.push_back(alias);
  }
  if (c.isOuterLost()) {  // the stream's transaction is gone: a savepoint would begin another
    setError(TransactionFailed);
    return false;
  }
  if (c.isOuterOpen()) {  // inside STREAM: the transaction is already there
    // If taking the write locks fails, rolling back to the savepoint and releasing it leaves the
    // stream's transaction as it was before.
    int rc = detail::exec(c.db(), "SAVEPOINT logout");
    if (rc == SQLITE_OK && (rc = c.lockForWriting(seconds, written)) != SQLITE_OK) {
      detail::exec(c.db(), "ROLLBACK TO logout");
      detail::exec(c.db(), "RELEASE logout");
    }
    if (rc != SQLITE_OK) {
      detail::reportSqlite(*this, rc, c.db());
      return false;
    }
    // Commit and rollback read this flag to know which path to undo.
    c.logoutIsSavepoint = true;
  } else {
    if (int rc = c.begin(seconds, written); rc != SQLITE_OK) {
      detail::reportSqlite(*this, rc, c.db());
      return false;
    }
    c.logoutIsSavepoint = false;
  }
  c.logoutActive = true;
  setError(NoError);
  return true;
}

bool Session::commit() {
  Connection& c = *connection_;
  if (!c.logoutActive) {
    setError(TransactionFailed);
    return false;
  }
  // The flag is cleared before any step, so a failed commit also ends the LOGOUT and cannot be
  // repeated.
  c.logoutActive = false;
  int rc = SQLITE_OK;
  bool committing = true;
  if (c.logoutIsSavepoint) {
    rc = detail::exec(c.db(), "RELEASE logout");
    // Releasing the savepoint moves its writes into the outer transaction. That transaction is
    // committed only when no stream is open: with streams at 1, the writes wait for the stream.
    committing = rc == SQLITE_OK && c.streams == 0;
  }
  if (rc == SQLITE_OK && committing) rc = c.commitOuter();
  if (rc != SQLITE_OK) {
    detail::reportSqlite(*this, rc, c.db());
    // The outer transaction is rolled back only when its commit was attempted; a failed release
    // leaves it alone.
    if (committing) c.rollbackOuter();
    // A lock failure during commit is reported as TransactionFailed, not as FileLocked.
    if (errorCode_ == FileLocked) setError(TransactionFailed);
    return false;
  }
  setError(NoError);
  return true;
}

bool Session::rollback() {
  Connection& c = *connection_;
  if (!c.logoutActive) {
    setError(TransactionFailed);
    return false;
  }
  c.logoutActive = false;
  if (c.logoutIsSavepoint) {
    // Inside STREAM. Should the savepoint not roll back, the stream's transaction goes with it
    // rather than let the stream commit what the LOGOUT wrote.
    if (detail::exec(c.db(), "ROLLBACK TO logout") != SQLITE_OK) {
      detail::reportSqlite(*this, sqlite3_extended_errcode(c.db()), c.db());
      c.rollbackOuter();
      return false;
    }
    detail::exec(c.db(), "RELEASE logout");
    c.noteWrite();
    // With no stream left open, the outer transaction is committed here, and rolled back if that
    // fails.
    if (c.streams == 0 && c.commitOuter() != SQLITE_OK) c.rollbackOuter();
  } else {
    c.rollbackOuter();
  }
  setError(NoError);
  return true;
}

namespace detail {

int reportSqlite(Session& session, int rc, sqlite3* db) {
  // Extended codes are reduced to their primary low byte: SQLITE_CONSTRAINT_UNIQUE (2067) becomes
  // SQLITE_CONSTRAINT (19).
  const int primary = rc & 0xFF;
  switch (primary) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      session.setError(NoError);
      return NoError;
    case SQLITE_CONSTRAINT:
      // Only unique and primary-key violations become DuplicateKey. Others, such as NOT NULL,
      // become FileSystemError with SQLite's text.
      session.setError(rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY
                           ? DuplicateKey
                           : FileSystemError);
      if (session.errorCode() == FileSystemError) session.setFileError(rc, sqlite3_errstr(rc));
      return session.errorCode();
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      session.setError(FileLocked);
      return FileLocked;
    default:
      break;
  }
  // Anything else is a file-system level failure: give the operating system's code and text when
  // it left one, else SQLite's.
  const bool osLevel = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL ||
                       primary == SQLITE_PERM || primary == SQLITE_READONLY;
  // The OS errno is read only for I/O, open, full, permission and read-only codes, and only when a
  // db is given. A zero falls back to SQLite's message, or to sqlite3_errstr without a db.
  const int os = db && osLevel ? sqlite3_system_errno(db) : 0;
  if (os != 0)
    session.setFileError(os, std::strerror(os));
  else
    session.setFileError(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  return FileSystemError;
}

int reportDamage(Session& session, const std::string& reason) {
  // The file error code is SQLITE_CORRUPT, and the reason follows "damaged file: ".
  session.setFileError(SQLITE_CORRUPT, "damaged file: " + reason);
  return FileSystemError;
}

int reportAcquire(Session& session, int rc) {
  const int os = session.connection().acquireErrno();
  // A busy result always becomes FileLocked, whatever errno the acquire left. Otherwise that errno
  // is preferred over SQLite's report.
  if ((rc & 0xFF) == SQLITE_BUSY) return reportSqlite(session, rc, nullptr);
  if (os != 0) {
    session.setFileError(os, std::strerror(os));
    return FileSystemError;
  }
  return reportSqlite(session, rc, session.connection().db());
}

}  // namespace detail
}  // namespace store
