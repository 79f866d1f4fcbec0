// Writing a table: ADD, PUT, DELETE, WATCH, HOLD, RELEASE, STREAM, FLUSH.
// Layer: platform/store. Each write is one SQL statement, so a refused write (duplicate key,
// changed record) leaves the file exactly as it was.
#include <cstring>

#include "internal/table_state.h"

namespace store {

namespace {

bool checkOpen(Table& table) {
  if (table.state().open) return true;
  table.session().setError(FileNotOpen);
  return false;
}

bool checkCurrent(Table& table) {
  TableState& s = table.state();
  if (s.currentRid == 0) {
    table.session().setError(RecordNotAvailable);
    return false;
  }
  if (s.locks.isHeldElsewhere(s.slot, s.currentRid)) {
    table.session().setError(RecordHeld);
    return false;
  }
  return true;
}

}  // namespace

bool Table::add() {
  if (!checkOpen(*this)) return false;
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
  Connection::noteWrite();
  s.currentRid = sqlite3_last_insert_rowid(db);
  s.currentRev = 0;
  std::memcpy(s.currentImage.data(), buffer_, declaration_->recordSize);
  return true;
}

bool Table::put() {
  if (!checkOpen(*this) || !checkCurrent(*this)) return false;
  TableState& s = *state_;
  const bool watched = s.watchArmed;
  sqlite3_stmt* stmt = detail::statement(*this, watched ? UpdateWatched : UpdateRecord);
  if (!stmt) return false;
  const int n = static_cast<int>(declaration_->fields.size());
  detail::bindRecord(stmt, *s.compiled, buffer_, 1, s.scratch);
  sqlite3_bind_int64(stmt, n + 1, s.currentRid);
  if (watched) sqlite3_bind_int64(stmt, n + 2, s.currentRev);
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3* db = session_->connection().db();
  if (detail::reportSqlite(*session_, rc, db) != NoError) return false;
  if (sqlite3_changes(db) == 0) {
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
  Connection::noteWrite();
  s.watchArmed = false;
  ++s.currentRev;
  std::memcpy(s.currentImage.data(), buffer_, declaration_->recordSize);
  return true;
}

bool Table::erase() {
  if (!checkOpen(*this) || !checkCurrent(*this)) return false;
  TableState& s = *state_;
  sqlite3_stmt* stmt = detail::statement(*this, DeleteRecord);
  if (!stmt) return false;
  sqlite3_bind_int64(stmt, 1, s.currentRid);
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3* db = session_->connection().db();
  if (detail::reportSqlite(*session_, rc, db) != NoError) return false;
  const bool deleted = sqlite3_changes(db) > 0;
  s.currentRid = 0;
  Connection::noteWrite();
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
    if (int rc = c.begin(-1); rc != SQLITE_OK) {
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
