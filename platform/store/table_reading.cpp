// Reading a table: SET, NEXT, PREVIOUS, GET, POSITION, REGET, RESET, DUPLICATE.
// Layer: platform/store. A walk reads ahead a batch of rows per query and reads one committed
// state of the file (table_state.h says how, and how the read position survives writes); GET,
// REGET and a HOLD always read the file afresh.
#include <cstring>
#include <limits>
#include <optional>

#include "internal/latin1.h"
#include "internal/table_state.h"

namespace store {

namespace {

constexpr std::size_t FirstBatch = 4;  // a walk that reads one record asks for little; then 16, 64 ...
// A long walk's query reads this many rows, so that its searches and its read transaction cost
// little per row (half a megabyte of the design database's largest records).
constexpr std::size_t LargestBatch = 1024;
constexpr char PositionMark = 'P';
constexpr std::size_t PositionHeader = 10;  // mark, order, 8-byte record id
// Reads of a record that HOLD finds changed between reading and locking it, before giving up.
constexpr int HoldAttempts = 16;

bool keyBelongs(const Table& table, const Key& key) {
  return key.table == &table.declaration() && key.index >= 0 &&
         key.index < static_cast<int>(table.declaration().keys.size());
}

// The walk's digest of the rows it has passed: each record id and revision, made one number (record
// ids stay below 2^32, revisions there in any use one can foresee), is mixed into the running value
// by splitmix64's finalizer, so that any other sequence of rows differs.
[[gnu::always_inline]] inline std::uint64_t mixRow(std::uint64_t digest, long long rid, long long rev) {
  std::uint64_t x = digest ^ (static_cast<std::uint64_t>(rid) + (static_cast<std::uint64_t>(rev) << 32));
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Where the rows of one read go: the first `skip` rows (rows the walk has passed already) only
// feed the digest; the rest go to the read-ahead, up to `limit` rows in all.
struct RowSink {
  std::size_t limit = 0;
  std::size_t skip = 0;
  std::size_t skipped = 0;
  std::uint64_t digest = 0;
  std::size_t taken(const ReadAhead& ahead) const { return skipped + ahead.count; }
};

// Appends the rows of a bound statement to the read-ahead. A row that the record cannot hold as
// it is stored, or whose record id lies outside the store's range, ends the read with
// ahead.damage saying why; the rows before it are kept.
int collect(sqlite3_stmt* stmt, TableState& s, RowSink& sink) {
  const detail::CompiledDeclaration& c = *s.compiled;
  ReadAhead& ahead = s.ahead;
  const std::size_t size = c.declaration->recordSize;
  // Room for every row the sink may keep, made once rather than row by row.
  const std::size_t most = sink.limit - sink.skip;
  if (ahead.rids.size() < most) {
    ahead.rows.resize(most * size);
    ahead.rids.resize(most);
    ahead.revs.resize(most);
  }
  int rc = SQLITE_DONE;
  while (sink.taken(ahead) < sink.limit && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const long long rid = sqlite3_column_int64(stmt, 0);
    const long long rev = sqlite3_column_int64(stmt, 1);
    if (rid < 1 || rid > detail::StationLocks::MaxRecordId) {
      ahead.damage = s.table + " holds a record id out of range (" + std::to_string(rid) + ")";
      break;
    }
    if (sink.skipped < sink.skip) {
      sink.digest = mixRow(sink.digest, rid, rev);
      ++sink.skipped;
      continue;
    }
    const int damaged = detail::readRecord(stmt, c, 2, ahead.rows.data() + ahead.count * size);
    if (damaged >= 0) {
      ahead.damage = "record " + std::to_string(rid) + " of " + s.table + ": " +
                     detail::describeDamage(stmt, c, 2, damaged);
      break;
    }
    ahead.rids[ahead.count] = rid;
    ahead.revs[ahead.count] = rev;
    ++ahead.count;
  }
  sqlite3_reset(stmt);
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Reads rows beyond a cursor in one direction into the sink. Returns an SQLite result code.
int readRows(Table& table, const Cursor& cur, bool forward, RowSink& sink) {
  TableState& s = table.state();
  const detail::CompiledDeclaration& c = *s.compiled;
  ReadAhead& ahead = s.ahead;

  if (cur.order < 0) {
    sqlite3_stmt* stmt = detail::statement(table, forward ? StorageAfter : StorageBefore);
    if (!stmt) return SQLITE_ERROR;
    long long from = forward ? 0 : std::numeric_limits<long long>::max();
    if (cur.kind == Cursor::AtRecord) from = forward ? cur.rid - 1 : cur.rid + 1;
    if (cur.kind == Cursor::AfterRecord) from = cur.rid;
    sqlite3_bind_int64(stmt, 1, from);
    sqlite3_bind_int64(stmt, 2, static_cast<long long>(sink.limit));
    return collect(stmt, s, sink);
  }

  const int key = cur.order;
  const detail::CompiledKey& k = c.keys[key];
  const int ridParam = static_cast<int>(k.fields.size()) + 1;
  const int limitParam = ridParam + 1;
  // Runs a statement of the key: bound to the position's values unless it starts at an end, to a
  // record id when it reads within a group of equal values, and to the rows still wanted unless it
  // has no limit.
  auto runStatement = [&](sqlite3_stmt* stmt, bool fromEnd, std::optional<long long> rid, bool limited) {
    if (!stmt) return SQLITE_ERROR;
    if (!fromEnd) detail::bindKey(stmt, c, key, cur.image.data(), s.scratch);
    if (rid) sqlite3_bind_int64(stmt, ridParam, *rid);
    if (limited) sqlite3_bind_int64(stmt, limitParam, static_cast<long long>(sink.limit - sink.taken(ahead)));
    return collect(stmt, s, sink);
  };
  auto run = [&](KeyStatement which, std::optional<long long> rid = std::nullopt) {
    return runStatement(detail::keyStatement(table, key, which), which == KeyFirst || which == KeyLast, rid,
                        true);
  };
  switch (cur.kind) {
    case Cursor::FromStart:
      return run(forward ? KeyFirst : KeyLast);
    case Cursor::AtValues:
      return run(forward ? KeyAtOrAfter : KeyAtOrBefore);
    case Cursor::AtRecord:
    case Cursor::AfterRecord: {
      const bool inclusive = cur.kind == Cursor::AtRecord;
      int rc = SQLITE_OK;
      if (!k.withRid && inclusive) return run(forward ? KeyAtOrAfter : KeyAtOrBefore);
      // Equal key values are ordered by record id: first the rest of the record's own group.
      if (k.withRid)
        rc = run(forward ? KeyGroupAfter : KeyGroupBefore,
                 forward ? (inclusive ? cur.rid - 1 : cur.rid) : (inclusive ? cur.rid + 1 : cur.rid));
      // Then the values beyond the record's, one index range per key field from the last one on,
      // none of them scanning the rows it does not give.
      for (int field = static_cast<int>(k.fields.size()) - 1; field >= 0; --field) {
        if (rc != SQLITE_OK || sink.taken(ahead) >= sink.limit || !ahead.damage.empty()) break;
        rc = runStatement(detail::beyondStatement(table, key, field, forward), false, std::nullopt, false);
      }
      return rc;
    }
  }
  return SQLITE_OK;
}

// Notes the file's version that the walk's rows were read in.
void noteVersion(Walk& walk, Connection& c, const std::string& alias) {
  walk.knownVersion = c.dataVersion(alias, walk.dataVersion);
  walk.generation = c.generation();
}

bool versionUnchanged(const Walk& walk, Connection& c, const std::string& alias) {
  unsigned version = 0;
  return walk.knownVersion && walk.generation == c.generation() && c.dataVersion(alias, version) &&
         version == walk.dataVersion;
}

// Fills the read-ahead with the walk's next rows, inside one read transaction. False with the
// session's error set when the read fails, or (RecordChanged) when another station changed the
// rows the walk has passed.
bool refill(Table& table, bool forward) {
  TableState& s = table.state();
  Session& session = table.session();
  Connection& c = session.connection();
  ReadAhead& ahead = s.ahead;
  Walk& walk = s.walk;
  ahead.clear();
  ahead.forward = forward;
  ahead.writeCount = Connection::writeCount();
  if (!s.quickScan)
    ahead.batch = 1;
  else
    ahead.batch = ahead.batch == 0 ? FirstBatch : std::min(ahead.batch * 4, LargestBatch);
  auto failed = [&](int rc) {
    ahead.clear();
    if (session.errorCode() == NoError || rc != SQLITE_ERROR) detail::reportSqlite(session, rc, c.db());
    return false;
  };

  ReadSnapshot snapshot(c);
  const std::string& alias = c.alias(s.path);
  RowSink sink;
  sink.limit = ahead.batch;
  if (!walk.started || walk.ownWrites != c.ownWriteCount()) {
    // A new segment where the walk stands.
    walk.started = true;
    walk.forward = forward;
    walk.start = s.cursor;
    walk.passed = walk.digest = 0;
    walk.ownWrites = c.ownWriteCount();
    if (int rc = readRows(table, s.cursor, forward, sink); rc != SQLITE_OK) return failed(rc);
    noteVersion(walk, c, alias);
    return true;
  }
  if (int rc = readRows(table, s.cursor, forward, sink); rc != SQLITE_OK) return failed(rc);
  if (versionUnchanged(walk, c, alias)) return true;

  // Another station has committed since the walk's rows were read: in this new state, read the
  // segment again from its start. The walk goes on only when it has passed exactly those rows.
  ahead.clear();
  RowSink again;
  again.limit = static_cast<std::size_t>(walk.passed) + ahead.batch;
  again.skip = static_cast<std::size_t>(walk.passed);
  if (int rc = readRows(table, walk.start, forward, again); rc != SQLITE_OK) return failed(rc);
  if (again.skipped != walk.passed || again.digest != walk.digest) {
    ahead.clear();
    // The caller learns that the walk cannot go on in one state; should it read on all the
    // same, it reads the new state from where it stands.
    walk.started = false;
    session.setError(RecordChanged);
    return false;
  }
  noteVersion(walk, c, alias);
  return true;
}

// Copies the bytes of a record that keys use (all that positions need); a few bytes in one range,
// as most keys have, without a call.
[[gnu::always_inline]] inline void copyKeyBytes(unsigned char* to, const unsigned char* from,
                                                const detail::CompiledDeclaration& c) {
  if (c.keyRanges.size() == 1) {
    const auto [offset, size] = c.keyRanges.front();
    if (size >= 8 && size <= 16) {
      std::uint64_t head, tail;
      std::memcpy(&head, from + offset, 8);
      std::memcpy(&tail, from + offset + size - 8, 8);
      std::memcpy(to + offset, &head, 8);
      std::memcpy(to + offset + size - 8, &tail, 8);
      return;
    }
  }
  for (const auto& [offset, size] : c.keyRanges)
    std::memcpy(to + offset, from + offset, size);
}

[[gnu::always_inline]] inline void makeCurrent(TableState& s, const unsigned char* record, long long rid,
                                               long long rev) {
  s.currentRid = rid;
  s.currentRev = rev;
  copyKeyBytes(s.currentImage.data(), record, *s.compiled);
}

// The read-ahead has no row for the walk: reads the next ones. False at either end
// (RecordNotAvailable) or on an error, with the session's error set. Kept apart from the walk's
// path through rows already read ahead, which it would only slow down.
[[gnu::noinline]] bool readAhead(Table& table, bool forward, bool current) {
  TableState& s = table.state();
  Session& session = table.session();
  ReadAhead& ahead = s.ahead;
  if (current && !ahead.damage.empty()) {
    // The rows before a damaged one have been given; the walk stops there, and a further NEXT
    // meets the damage again.
    detail::reportDamage(session, ahead.damage);
    ahead.clear();
    return false;
  }
  if (!current) ahead.batch = 0;
  if (!refill(table, forward)) return false;
  if (ahead.count == 0) {
    if (ahead.damage.empty())
      session.setError(RecordNotAvailable);
    else
      detail::reportDamage(session, ahead.damage);
    ahead.clear();
    return false;
  }
  return true;
}

// Makes sure the read-ahead holds the walk's next row. False at either end (RecordNotAvailable)
// or on an error, with the session's error set.
inline bool aheadRow(Table& table, bool forward) {
  const ReadAhead& ahead = table.state().ahead;
  const bool current = ahead.forward == forward && ahead.writeCount == Connection::writeCount();
  return (current && ahead.next < ahead.count) || readAhead(table, forward, current);
}

// Compares the key values of two records in a key's order, as the file's index orders them.
int compareKeyValues(const detail::CompiledKey& key, const unsigned char* a, const unsigned char* b) {
  for (const detail::KeyPart& part : key.parts) {
    const unsigned char* x = a + part.offset;
    const unsigned char* y = b + part.offset;
    int order = 0;
    switch (part.type) {
      case FieldType::Long: {
        std::int32_t u, v;
        std::memcpy(&u, x, 4);
        std::memcpy(&v, y, 4);
        order = (u > v) - (u < v);
        break;
      }
      case FieldType::Short: {
        std::int16_t u, v;
        std::memcpy(&u, x, 2);
        std::memcpy(&v, y, 2);
        order = (u > v) - (u < v);
        break;
      }
      case FieldType::Byte:
        order = (*x > *y) - (*x < *y);
        break;
      case FieldType::String:
      case FieldType::Binary:
        // Equal bytes first: a walk meets the same text row after row within a group.
        if (part.size == 1 ? *x != *y : std::memcmp(x, y, part.size) != 0)
          order = detail::compareLatin1NoCase(reinterpret_cast<const char*>(x), part.size,
                                              reinterpret_cast<const char*>(y), part.size);
        break;
    }
    if (order != 0) return order;
  }
  return 0;
}

// Whether two records hold the same bytes in a key's fields (so equal values), where the key's
// bytes lie close together: a few instructions, without the comparison field by field.
[[gnu::always_inline]] inline bool sameKeyBytes(const detail::CompiledKey& key, const unsigned char* a,
                                                const unsigned char* b) {
  std::uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, a + key.windowOffset, 8);
  std::memcpy(&a1, a + key.windowOffset + 8, 8);
  std::memcpy(&b0, b + key.windowOffset, 8);
  std::memcpy(&b1, b + key.windowOffset + 8, 8);
  return (((a0 ^ b0) & key.windowMask[0]) | ((a1 ^ b1) & key.windowMask[1])) == 0;
}

// Whether a row read for the walk lies beyond its read position in the walk's direction, as
// every row the file gives for it must. A row that does not comes from a damaged index.
bool liesAhead(const TableState& s, const unsigned char* row, long long rid, bool forward) {
  const Cursor& cur = s.cursor;
  if (cur.kind == Cursor::FromStart) return true;
  const int sign = forward ? 1 : -1;
  const int byRid = sign * ((rid > cur.rid) - (rid < cur.rid));
  if (cur.order < 0) return cur.kind == Cursor::AtRecord ? byRid >= 0 : byRid > 0;
  const detail::CompiledKey& key = s.compiled->keys[static_cast<std::size_t>(cur.order)];
  const int byValues = key.keyWindow && sameKeyBytes(key, row, cur.image.data())
                           ? 0
                           : compareKeyValues(key, row, cur.image.data());
  if (byValues != 0) return sign * byValues > 0;
  if (cur.kind == Cursor::AtValues) return true;
  if (!key.withRid) return cur.kind == Cursor::AtRecord;
  return cur.kind == Cursor::AtRecord ? byRid >= 0 : byRid > 0;
}

// The walk moves past the read-ahead's next row: the read position goes beyond it.
[[gnu::always_inline]] inline void passRow(TableState& s, const unsigned char* row, long long rid,
                                           long long rev) {
  copyKeyBytes(s.cursor.image.data(), row, *s.compiled);
  s.cursor.kind = Cursor::AfterRecord;
  s.cursor.rid = rid;
  Walk& walk = s.walk;
  ++walk.passed;
  walk.digest = mixRow(walk.digest, rid, rev);
  if (s.cursor.order >= 0) walk.passedRids.insert(rid);
  ++s.ahead.next;
}

// The revision of a record as the file holds it now; -1 when it is gone, -2 (error reported) when
// the read fails.
long long revisionNow(Table& table, long long rid) {
  sqlite3_stmt* stmt = detail::statement(table, SelectByRid);
  if (!stmt) return -2;
  sqlite3_bind_int64(stmt, 1, rid);
  const int rc = sqlite3_step(stmt);
  const long long rev = rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 1) : -1;
  sqlite3_reset(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    detail::reportSqlite(table.session(), rc, table.session().connection().db());
    return -2;
  }
  return rev;
}

// Takes the record lock that an armed HOLD asks for, before the record is read. heldBefore tells
// whether this instance held it already (so that giving up must not let it go).
bool lockForHold(TableState& s, Session& session, long long rid, bool& heldBefore) {
  heldBefore = s.holds(rid);
  if (s.locks.holdRecord(s.slot, rid)) return true;
  session.setError(RecordHeld);
  return false;
}

// After a read under an armed HOLD: the lock stays (found) or goes again.
void settleHold(TableState& s, long long rid, bool heldBefore, bool found) {
  if (found) {
    s.holdArmed = false;
    if (!heldBefore) s.heldRids.push_back(rid);
  } else if (!heldBefore) {
    s.locks.releaseRecord(s.slot, rid);
  }
}

// What an armed HOLD makes of the walk's next row.
enum class HoldOutcome { Locked, ReadAgain, Failed };

// The record is locked first and then looked at again in the file: a row read ahead may be older
// than the record that the lock now protects. When it is, the read-ahead is dropped and the walk
// reads on from the file (ReadAgain), up to HoldAttempts times.
[[gnu::noinline]] HoldOutcome holdRow(Table& table, long long rid, long long rev, int& attempts) {
  TableState& s = table.state();
  Session& session = table.session();
  bool heldBefore = false;
  if (!lockForHold(s, session, rid, heldBefore)) {
    s.ahead.clear();
    return HoldOutcome::Failed;
  }
  const long long now = revisionNow(table, rid);
  if (now == rev) {
    settleHold(s, rid, heldBefore, true);
    return HoldOutcome::Locked;
  }
  settleHold(s, rid, heldBefore, false);
  s.ahead.clear();
  if (now == -2) return HoldOutcome::Failed;
  if (++attempts == HoldAttempts) {
    session.setError(RecordChanged);
    return HoldOutcome::Failed;
  }
  return HoldOutcome::ReadAgain;
}

[[gnu::noinline]] bool keysOutOfOrder(TableState& s, Session& session) {
  s.ahead.clear();
  detail::reportDamage(session, "the keys of " + s.table + " are out of order");
  return false;
}

bool readNext(Table& table, bool forward) {
  TableState& s = table.state();
  Session& session = table.session();
  if (!s.open) {
    session.setError(FileNotOpen);
    return false;
  }
  ReadAhead& ahead = s.ahead;
  if (s.walk.started && s.walk.forward != forward) s.walk.reset();  // it turned: a new walk from here
  const std::size_t size = table.declaration().recordSize;
  for (int attempts = 0;;) {
    if (!aheadRow(table, forward)) return false;
    const unsigned char* row = ahead.rows.data() + ahead.next * size;
    const long long rid = ahead.rids[ahead.next];
    const long long rev = ahead.revs[ahead.next];
    if (!liesAhead(s, row, rid, forward)) return keysOutOfOrder(s, session);
    if (s.cursor.order >= 0 && s.walk.passedRids.contains(rid)) {
      passRow(s, row, rid, rev);  // given once already, before a write moved it along the key
      continue;
    }
    if (s.holdArmed) {
      const HoldOutcome outcome = holdRow(table, rid, rev, attempts);
      if (outcome == HoldOutcome::Failed) return false;
      if (outcome == HoldOutcome::ReadAgain) continue;
    }
    std::memcpy(table.buffer(), row, size);
    makeCurrent(s, row, rid, rev);
    passRow(s, row, rid, rev);
    session.setError(NoError);
    return true;
  }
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
  s.walk.reset();
  table.session().setError(NoError);
  return true;
}

// Reads the row a stepped statement stands on into the buffer and makes it current; a damaged
// row is refused (FileSystemError) and leaves no current record.
bool takeRow(Table& table, sqlite3_stmt* stmt, long long rid) {
  TableState& s = table.state();
  const int damaged = detail::readRecord(stmt, *s.compiled, 2, table.buffer());
  if (damaged >= 0) {
    s.currentRid = 0;
    detail::reportDamage(table.session(), "record " + std::to_string(rid) + " of " + s.table + ": " +
                                              detail::describeDamage(stmt, *s.compiled, 2, damaged));
    return false;
  }
  makeCurrent(s, table.buffer(), rid, sqlite3_column_int64(stmt, 1));
  table.session().setError(NoError);
  return true;
}

// Reads one record by its id into the buffer and makes it current.
bool readByRid(Table& table, long long rid) {
  TableState& s = table.state();
  Session& session = table.session();
  sqlite3_stmt* stmt = detail::statement(table, SelectByRid);
  if (!stmt) return false;
  const bool holding = s.holdArmed;
  bool heldBefore = false;
  if (holding && !lockForHold(s, session, rid, heldBefore)) {
    s.currentRid = 0;
    return false;
  }
  sqlite3_bind_int64(stmt, 1, rid);
  const int rc = sqlite3_step(stmt);
  const bool found = rc == SQLITE_ROW && takeRow(table, stmt, rid);
  sqlite3_reset(stmt);
  if (holding) settleHold(s, rid, heldBefore, found);
  if (rc != SQLITE_ROW) {
    s.currentRid = 0;
    if (rc == SQLITE_DONE)
      session.setError(RecordNotFound);
    else
      detail::reportSqlite(session, rc, session.connection().db());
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
  if (rid < 1 || rid > detail::StationLocks::MaxRecordId) return false;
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
  // Under HOLD the record found is locked and the search made again, until the search finds the
  // record that is locked: what comes back is the record as the lock found it.
  const bool holding = s.holdArmed;
  long long locked = 0;
  bool heldBefore = false;
  int rc = SQLITE_DONE;
  for (int attempts = 0;; ++attempts) {
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) break;
    const long long rid = sqlite3_column_int64(stmt, 0);
    if (!holding || rid == locked) {
      const bool taken = takeRow(*this, stmt, rid);
      sqlite3_reset(stmt);
      if (holding) settleHold(s, rid, heldBefore, taken);
      return taken;
    }
    sqlite3_reset(stmt);
    if (locked != 0) settleHold(s, locked, heldBefore, false);
    locked = 0;
    if (attempts == HoldAttempts) {
      s.currentRid = 0;
      session_->setError(RecordChanged);
      return false;
    }
    if (!lockForHold(s, *session_, rid, heldBefore)) {
      s.currentRid = 0;
      return false;
    }
    locked = rid;
  }
  sqlite3_reset(stmt);
  if (locked != 0) settleHold(s, locked, heldBefore, false);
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
