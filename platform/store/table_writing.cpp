// Writing a table: ADD, PUT, DELETE, WATCH, HOLD, RELEASE, STREAM, FLUSH.
// Layer: platform/store. Each write is one SQL statement, so a refused write (duplicate key,
// changed record) leaves the file exactly as it was.
#include <algorithm>
#include <cstring>

#include "internal/table_state.h"

namespace store {

namespace {

bool checkOpen(Table& table) {
  if (table.state().open) return true;
  table.session().setError(FileNotOpen);
  return false;
}

// A table opened for reading only does not write. A write outside a transaction of the caller's
// commits by itself, so SQLite must hold no transaction then: one left open would take the write
// in, answer success and lose it when rolled back. Inside the caller's transaction, SQLite must
// still hold it.
bool checkWritable(Table& table) {
  if (!checkOpen(table)) return false;
  if ((table.state().mode & 0x0F) == 0) {
    table.session().setError(AccessDenied);
    return false;
  }
  Connection& c = table.session().connection();
  if (c.isOuterLost()) {
    // A write now would be committed alone, outside the transaction the caller still counts on.
    table.session().setError(TransactionFailed);
    return false;
  }
  if (!c.isOuterOpen()) c.leaveTransaction();
  return true;
}

// The current record, locked for the session's write: refused (RecordHeld) while another station
// holds it, or writes it inside a transaction of its own. A record that this instance holds is
// locked already. The lock is the session's (locks then names its handle): it ends with the write,
// or, inside a transaction, when the transaction commits or rolls back, so that nobody can hold
// the record and read it as it was before the transaction's change.
bool lockCurrent(Table& table, detail::StationLocks*& locks) {
  TableState& s = table.state();
  locks = nullptr;
  if (s.currentRid == 0) {
    table.session().setError(RecordNotAvailable);
    return false;
  }
  if (s.holds(s.currentRid)) return true;
  locks = table.session().connection().writeLocks(s.path);
  if (!locks) {
    table.session().setError(AccessDenied);
    return false;
  }
  if (locks->holdRecord(s.slot, s.currentRid)) return true;
  locks = nullptr;
  table.session().setError(RecordHeld);
  return false;
}

void unlockAfterWrite(Table& table, detail::StationLocks* locks, long long rid) {
  if (locks && !table.session().connection().isOuterOpen()) locks->releaseRecord(table.state().slot, rid);
}

}  // namespace

bool TableState::holds(long long rid) const {
  return std::find(heldRids.begin(), heldRids.end(), rid) != heldRids.end();
}

bool Table::add() {
  if (!checkWritable(*this)) return false;
  TableState& s = *state_;
  // Whatever was current is not the record being added: a refused ADD leaves none current, so
  // that DUPLICATE then compares the buffer with every record.
  s.currentRid = 0;
  sqlite3_stmt* stmt = detail::statement(*this, InsertRecord);
  if (!stmt) return false;
  detail::bindRecord(stmt, *s.compiled, buffer_, 1, s.scratch);
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3* db = session_->connection().db();
  if (detail::reportSqlite(*session_, rc, db) != NoError) return false;
  session_->connection().noteWrite();
  s.currentRid = sqlite3_last_insert_rowid(db);
  s.currentRev = 0;
  std::memcpy(s.currentImage.data(), buffer_, declaration_->recordSize);
  return true;
}

bool Table::put() {
  detail::StationLocks* locks = nullptr;
  if (!checkWritable(*this) || !lockCurrent(*this, locks)) return false;
  TableState& s = *state_;
  const long long rid = s.currentRid;
  const bool watched = s.watchArmed;
  sqlite3_stmt* stmt = detail::statement(*this, watched ? UpdateWatched : UpdateRecord);
  if (!stmt) {
    unlockAfterWrite(*this, locks, rid);
    return false;
  }
  const int n = static_cast<int>(declaration_->fields.size());
  detail::bindRecord(stmt, *s.compiled, buffer_, 1, s.scratch);
  sqlite3_bind_int64(stmt, n + 1, rid);
  if (watched) sqlite3_bind_int64(stmt, n + 2, s.currentRev);
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3* db = session_->connection().db();
  const int changes = sqlite3_changes(db);
  unlockAfterWrite(*this, locks, rid);
  if (detail::reportSqlite(*session_, rc, db) != NoError) return false;
  if (changes == 0) {
    // Nothing written: the record is gone, or (watched) another station changed it.
    bool exists = false;
    if (sqlite3_stmt* probe = detail::statement(*this, SelectByRid)) {
      sqlite3_bind_int64(probe, 1, s.currentRid);
      exists = sqlite3_step(probe) == SQLITE_ROW;
      sqlite3_reset(probe);
    }
    session_->setError(exists && watched ? RecordChanged : RecordNotAvailable);
    return false;
  }
  session_->connection().noteWrite();
  s.watchArmed = false;
  ++s.currentRev;
  std::memcpy(s.currentImage.data(), buffer_, declaration_->recordSize);
  return true;
}

bool Table::erase() {
  detail::StationLocks* locks = nullptr;
  if (!checkWritable(*this) || !lockCurrent(*this, locks)) return false;
  TableState& s = *state_;
  const long long rid = s.currentRid;
  sqlite3_stmt* stmt = detail::statement(*this, DeleteRecord);
  if (!stmt) {
    unlockAfterWrite(*this, locks, rid);
    return false;
  }
  sqlite3_bind_int64(stmt, 1, rid);
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3* db = session_->connection().db();
  const bool deleted = sqlite3_changes(db) > 0;
  unlockAfterWrite(*this, locks, rid);
  if (detail::reportSqlite(*session_, rc, db) != NoError) return false;
  s.currentRid = 0;
  session_->connection().noteWrite();
  if (!deleted) session_->setError(RecordNotAvailable);
  return deleted;
}

void Table::watch() {
  state_->watchArmed = true;
  session_->setError(NoError);
}

bool Table::hold() {
  if (!checkOpen(*this)) return false;
  state_->holdArmed = true;
  session_->setError(NoError);
  return true;
}

void Table::release() {
  TableState& s = *state_;
  s.holdArmed = false;
  s.heldRids.clear();
  if (s.open) s.locks.releaseRecords(s.slot);
  session_->setError(NoError);
}

bool Table::stream() {
  if (!checkOpen(*this)) return false;
  TableState& s = *state_;
  if (s.streaming) {
    session_->setError(NoError);
    return true;
  }
  Connection& c = session_->connection();
  if (!c.isOuterOpen()) {
    std::vector<std::string> written;
    if ((s.mode & 0x0F) != 0) written.push_back(c.alias(s.path));  // a table only read writes nothing
    if (int rc = c.begin(-1, written); rc != SQLITE_OK) {
      detail::reportSqlite(*session_, rc, c.db());
      return false;
    }
  }
  ++c.streams;
  s.streaming = true;
  session_->setError(NoError);
  return true;
}

bool Table::flush() {
  TableState& s = *state_;
  if (!s.streaming) {
    session_->setError(NoError);
    return true;
  }
  s.streaming = false;
  Connection& c = session_->connection();
  if (--c.streams == 0 && !c.logoutActive && c.isOuterOpen()) {
    if (int rc = c.commitOuter(); rc != SQLITE_OK) {
      detail::reportSqlite(*session_, rc, c.db());
      c.rollbackOuter();
      return false;
    }
  }
  session_->setError(NoError);
  return true;
}

}  // namespace store
