// Reading a table: SET, NEXT, PREVIOUS, GET, POSITION, REGET, RESET, DUPLICATE.
// Layer: platform/store. A walk reads ahead a batch of rows per query (table_state.h says how the
// read position survives writes); GET and REGET always read the file afresh.
#include <cstring>
#include <limits>

#include "internal/table_state.h"

namespace store {

namespace {

constexpr std::size_t FirstBatch = 4;  // a walk that reads one record asks for little
constexpr std::size_t LargestBatch = 256;
constexpr char PositionMark = 'P';
constexpr std::size_t PositionHeader = 10;  // mark, order, 8-byte record id

bool keyBelongs(const Table& table, const Key& key) {
  return key.table == &table.declaration() && key.index >= 0 &&
         key.index < static_cast<int>(table.declaration().keys.size());
}

// Appends the rows of a stepped statement to the read-ahead, at most limit rows.
int collect(sqlite3_stmt* stmt, const detail::CompiledDeclaration& c, ReadAhead& ahead, std::size_t limit) {
  const std::size_t size = c.declaration->recordSize;
  int rc;
  while (ahead.count < limit && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (ahead.rows.size() < (ahead.count + 1) * size) ahead.rows.resize((ahead.count + 1) * size);
    if (ahead.rids.size() <= ahead.count) {
      ahead.rids.resize(ahead.count + 1);
      ahead.revs.resize(ahead.count + 1);
    }
    ahead.rids[ahead.count] = sqlite3_column_int64(stmt, 0);
    ahead.revs[ahead.count] = sqlite3_column_int64(stmt, 1);
    detail::readRecord(stmt, c, 2, ahead.rows.data() + ahead.count * size);
    ++ahead.count;
  }
  if (ahead.count >= limit) rc = SQLITE_DONE;
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Fills the read-ahead from the cursor in one direction. Returns an SQLite result code.
int refill(Table& table, bool forward) {
  TableState& s = table.state();
  const detail::CompiledDeclaration& c = *s.compiled;
  ReadAhead& ahead = s.ahead;
  ahead.clear();
  ahead.forward = forward;
  ahead.writeCount = Connection::writeCount();
  if (!s.quickScan)
    ahead.batch = 1;
  else
    ahead.batch = ahead.batch == 0 ? FirstBatch : std::min(ahead.batch * 2, LargestBatch);
  const std::size_t limit = ahead.batch;
  const Cursor& cur = s.cursor;

  if (cur.order < 0) {
    sqlite3_stmt* stmt = detail::statement(table, forward ? StorageAfter : StorageBefore);
    if (!stmt) return SQLITE_ERROR;
    long long from = forward ? 0 : std::numeric_limits<long long>::max();
    if (cur.kind == Cursor::AtRecord) from = forward ? cur.rid - 1 : cur.rid + 1;
    if (cur.kind == Cursor::AfterRecord) from = cur.rid;
    sqlite3_bind_int64(stmt, 1, from);
    sqlite3_bind_int64(stmt, 2, static_cast<long long>(limit));
    return collect(stmt, c, ahead, limit);
  }

  const int key = cur.order;
  const detail::CompiledKey& k = c.keys[key];
  const int ridParam = static_cast<int>(k.fields.size()) + 1;
  const int limitParam = ridParam + 1;
  auto run = [&](KeyStatement which, long long rid) {
    sqlite3_stmt* stmt = detail::keyStatement(table, key, which);
    if (!stmt) return SQLITE_ERROR;
    if (which != KeyFirst && which != KeyLast) detail::bindKey(stmt, c, key, cur.image.data(), s.scratch);
    if (which == KeyGroupAfter || which == KeyGroupBefore) sqlite3_bind_int64(stmt, ridParam, rid);
    sqlite3_bind_int64(stmt, limitParam, static_cast<long long>(limit - ahead.count));
    return collect(stmt, c, ahead, limit);
  };
  switch (cur.kind) {
    case Cursor::FromStart:
      return run(forward ? KeyFirst : KeyLast, 0);
    case Cursor::AtValues:
      return run(forward ? KeyAtOrAfter : KeyAtOrBefore, 0);
    case Cursor::AtRecord:
    case Cursor::AfterRecord: {
      const bool inclusive = cur.kind == Cursor::AtRecord;
      if (!k.withRid)
        return run(forward ? (inclusive ? KeyAtOrAfter : KeyAfter) : (inclusive ? KeyAtOrBefore : KeyBefore),
                   0);
      // Equal key values are ordered by record id: first the rest of the record's own group,
      // then the groups beyond it (two index searches, neither scanning the group).
      const long long rid =
          forward ? (inclusive ? cur.rid - 1 : cur.rid) : (inclusive ? cur.rid + 1 : cur.rid);
      int rc = run(forward ? KeyGroupAfter : KeyGroupBefore, rid);
      if (rc == SQLITE_OK && ahead.count < limit) rc = run(forward ? KeyAfter : KeyBefore, 0);
      return rc;
    }
  }
  return SQLITE_OK;
}

// Copies the bytes of a record that keys use (all that positions need).
inline void copyKeyBytes(unsigned char* to, const unsigned char* from, const detail::CompiledDeclaration& c) {
  for (const auto& [offset, size] : c.keyRanges)
    std::memcpy(to + offset, from + offset, size);
}

void makeCurrent(TableState& s, const unsigned char* record, long long rid, long long rev) {
  s.currentRid = rid;
  s.currentRev = rev;
  copyKeyBytes(s.currentImage.data(), record, *s.compiled);
}

bool readNext(Table& table, bool forward) {
  TableState& s = table.state();
  Session& session = table.session();
  if (!s.open) {
    session.setError(FileNotOpen);
    return false;
  }
  ReadAhead& ahead = s.ahead;
  if (ahead.next >= ahead.count || ahead.forward != forward || ahead.writeCount != Connection::writeCount()) {
    if (ahead.forward != forward || ahead.writeCount != Connection::writeCount()) ahead.batch = 0;
    if (int rc = refill(table, forward); rc != SQLITE_OK) {
      ahead.clear();
      if (session.errorCode() == NoError || rc != SQLITE_ERROR)
        detail::reportSqlite(session, rc, session.connection().db());
      return false;
    }
    if (ahead.count == 0) {
      session.setError(RecordNotAvailable);
      return false;
    }
  }
  const std::size_t size = table.declaration().recordSize;
  const unsigned char* row = ahead.rows.data() + ahead.next * size;
  const long long rid = ahead.rids[ahead.next];
  if (s.holdArmed) {
    if (!s.locks.holdRecord(s.slot, rid)) {
      ahead.clear();
      session.setError(RecordHeld);
      return false;
    }
    s.holdArmed = false;
  }
  std::memcpy(table.buffer(), row, size);
  copyKeyBytes(s.cursor.image.data(), row, *s.compiled);
  s.cursor.kind = Cursor::AfterRecord;
  s.cursor.rid = rid;
  makeCurrent(s, row, rid, ahead.revs[ahead.next]);
  ++ahead.next;
  session.setError(NoError);
  return true;
}

bool startAt(Table& table, int order, Cursor::Kind kind, const unsigned char* image, long long rid) {
  TableState& s = table.state();
  if (!s.open) {
    table.session().setError(FileNotOpen);
    return false;
  }
  s.cursor.order = order;
  s.cursor.kind = kind;
  s.cursor.rid = rid;
  if (image) std::memcpy(s.cursor.image.data(), image, table.declaration().recordSize);
  s.ahead.clear();
  s.ahead.batch = 0;
  table.session().setError(NoError);
  return true;
}

// Reads one record by its id into the buffer and makes it current.
bool readByRid(Table& table, long long rid) {
  TableState& s = table.state();
  Session& session = table.session();
  sqlite3_stmt* stmt = detail::statement(table, SelectByRid);
  if (!stmt) return false;
  sqlite3_bind_int64(stmt, 1, rid);
  const int rc = sqlite3_step(stmt);
  bool found = false;
  if (rc == SQLITE_ROW) {
    if (s.holdArmed && !s.locks.holdRecord(s.slot, rid)) {
      sqlite3_reset(stmt);
      s.currentRid = 0;
      session.setError(RecordHeld);
      return false;
    }
    s.holdArmed = false;
    detail::readRecord(stmt, *s.compiled, 2, table.buffer());
    makeCurrent(s, table.buffer(), rid, sqlite3_column_int64(stmt, 1));
    found = true;
  }
  sqlite3_reset(stmt);
  if (!found) {
    s.currentRid = 0;
    if (rc == SQLITE_DONE)
      session.setError(RecordNotFound);
    else
      detail::reportSqlite(session, rc, session.connection().db());
  } else {
    session.setError(NoError);
  }
  return found;
}

// A position: mark, order (0 storage, key + 1), record id, then the key's field bytes.
Position makePosition(const Table& table, int order) {
  const TableState& s = const_cast<Table&>(table).state();
  Position position;
  if (s.currentRid == 0) return position;
  char* p = position.data();
  p[0] = PositionMark;
  p[1] = static_cast<char>(order + 1);
  std::memcpy(p + 2, &s.currentRid, 8);
  std::size_t at = PositionHeader;
  if (order >= 0) {
    for (int i : s.compiled->keys[order].fields) {
      const FieldDeclaration& f = table.declaration().fields[i];
      std::memcpy(p + at, s.currentImage.data() + f.offset, f.size);
      at += f.size;
    }
  }
  return position;
}

// Decodes a position taken in the given order; false when it belongs to another order.
bool readPosition(const Table& table, int order, const Position& position, long long& rid,
                  std::vector<unsigned char>& image) {
  const char* p = position.data();
  if (p[0] != PositionMark || p[1] != static_cast<char>(order + 1)) return false;
  std::memcpy(&rid, p + 2, 8);
  if (rid <= 0) return false;
  std::size_t at = PositionHeader;
  if (order >= 0) {
    const TableState& s = const_cast<Table&>(table).state();
    for (int i : s.compiled->keys[order].fields) {
      const FieldDeclaration& f = table.declaration().fields[i];
      std::memcpy(image.data() + f.offset, p + at, f.size);
      at += f.size;
    }
  }
  return true;
}

// REGET: reads the record a position taken in the given order (-1: record order) points at.
bool regetAt(Table& table, int order, const Position& position) {
  TableState& s = table.state();
  if (!s.open) {
    table.session().setError(FileNotOpen);
    return false;
  }
  long long rid = 0;
  std::vector<unsigned char> image(table.declaration().recordSize);
  if (!readPosition(table, order, position, rid, image)) {
    s.currentRid = 0;
    table.session().setError(RecordNotFound);
    return false;
  }
  return readByRid(table, rid);
}

}  // namespace

bool Table::set() {
  return startAt(*this, -1, Cursor::FromStart, nullptr, 0);
}

bool Table::set(const Key& key) {
  if (!keyBelongs(*this, key)) {
    session_->setError(RecordNotFound);
    return false;
  }
  return startAt(*this, key.index, Cursor::FromStart, nullptr, 0);
}

bool Table::setFromBuffer(const Key& key) {
  if (!keyBelongs(*this, key)) {
    session_->setError(RecordNotFound);
    return false;
  }
  return startAt(*this, key.index, Cursor::AtValues, buffer_, 0);
}

bool Table::next() {
  return readNext(*this, true);
}

bool Table::previous() {
  return readNext(*this, false);
}

bool Table::get(const Key& key) {
  TableState& s = *state_;
  if (!s.open) {
    session_->setError(FileNotOpen);
    return false;
  }
  if (!keyBelongs(*this, key)) {
    session_->setError(RecordNotFound);
    return false;
  }
  const detail::CompiledKey& k = s.compiled->keys[key.index];
  if (k.omitEmpty && detail::keyIsEmpty(*s.compiled, key.index, buffer_)) {
    s.currentRid = 0;
    session_->setError(RecordNotFound);
    return false;
  }
  sqlite3_stmt* stmt = detail::keyStatement(*this, key.index, KeyGet);
  if (!stmt) return false;
  detail::bindKey(stmt, *s.compiled, key.index, buffer_, s.scratch);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const long long rid = sqlite3_column_int64(stmt, 0);
    if (s.holdArmed && !s.locks.holdRecord(s.slot, rid)) {
      sqlite3_reset(stmt);
      s.currentRid = 0;
      session_->setError(RecordHeld);
      return false;
    }
    s.holdArmed = false;
    detail::readRecord(stmt, *s.compiled, 2, buffer_);
    makeCurrent(s, buffer_, rid, sqlite3_column_int64(stmt, 1));
    sqlite3_reset(stmt);
    session_->setError(NoError);
    return true;
  }
  sqlite3_reset(stmt);
  s.currentRid = 0;
  if (rc == SQLITE_DONE)
    session_->setError(RecordNotFound);
  else
    detail::reportSqlite(*session_, rc, session_->connection().db());
  return false;
}

void Table::getNone() {
  state_->currentRid = 0;
  session_->setError(NoError);
}

Position Table::position(const Key& key) const {
  if (!keyBelongs(*this, key)) return Position();
  return makePosition(*this, key.index);
}

Position Table::position() const {
  return makePosition(*this, -1);
}

bool Table::reget(const Key& key, const Position& position) {
  if (state_->open && !keyBelongs(*this, key)) {
    state_->currentRid = 0;
    session_->setError(RecordNotFound);
    return false;
  }
  return regetAt(*this, key.index, position);
}

bool Table::reget(const Position& position) {
  return regetAt(*this, -1, position);
}

bool Table::reset(const Key& key, const Position& position) {
  long long rid = 0;
  std::vector<unsigned char> image(declaration_->recordSize, 0);
  if (!keyBelongs(*this, key) || !readPosition(*this, key.index, position, rid, image)) {
    session_->setError(RecordNotFound);
    return false;
  }
  return startAt(*this, key.index, Cursor::AtRecord, image.data(), rid);
}

bool Table::reset(const Position& position) {
  long long rid = 0;
  std::vector<unsigned char> image(declaration_->recordSize, 0);
  if (!readPosition(*this, -1, position, rid, image)) {
    session_->setError(RecordNotFound);
    return false;
  }
  return startAt(*this, -1, Cursor::AtRecord, image.data(), rid);
}

bool Table::duplicate(const Key& key) {
  TableState& s = *state_;
  if (!s.open || !keyBelongs(*this, key)) return false;
  const detail::CompiledKey& k = s.compiled->keys[key.index];
  if (!k.unique || (k.omitEmpty && detail::keyIsEmpty(*s.compiled, key.index, buffer_))) return false;
  sqlite3_stmt* stmt = detail::keyStatement(*this, key.index, KeyDuplicate);
  if (!stmt) return false;
  detail::bindKey(stmt, *s.compiled, key.index, buffer_, s.scratch);
  sqlite3_bind_int64(stmt, static_cast<int>(k.fields.size()) + 1, s.currentRid);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_reset(stmt);
  return found;
}

}  // namespace store
