// The inner state of a table instance: open state, station locks, cached statements, current
// record, read position and read-ahead rows. Internal to platform/store; only table_*.cpp use it.
#pragma once

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "internal/connection.h"
#include "internal/schema.h"
#include "internal/station_locks.h"
#include "platform/store/table.h"

namespace store {

// Where the next NEXT or PREVIOUS starts. The read position is held as the key values and record
// id of a record (a copy of the record as it was read), never as a live SQLite cursor: no lock is
// held between reads, and writes to the record (a PUT that changes its key fields, a DELETE) do
// not move the position, so a walk that renumbers or deletes what it reads still meets every
// record that stood after it exactly once.
struct Cursor {
  enum Kind {
    FromStart,    // after SET(key) or SET(table): NEXT gives the first, PREVIOUS the last record
    AtValues,     // after SET(key, key): at or after (NEXT), at or before (PREVIOUS) the values
    AtRecord,     // after RESET: that record first, in either direction
    AfterRecord,  // after a read: strictly beyond that record in the direction of reading
  };
  Kind kind = FromStart;
  int order = -1;                    // key index, or -1 for storage order
  std::vector<unsigned char> image;  // record bytes holding the key values (other bytes unused)
  long long rid = 0;
};

// Rows read ahead in one query so that a walk costs one index search per batch, not per record.
// They are dropped on any write by this process and whenever the position is set again (SEND
// "QUICKSCAN=off" reads one record per query). GET, REGET, HOLD and every write always go to the
// file.
struct ReadAhead {
  std::vector<unsigned char> rows;  // count records of recordSize bytes
  std::vector<long long> rids, revs;
  std::size_t count = 0, next = 0;
  bool forward = true;
  std::uint64_t writeCount = 0;
  std::size_t batch = 0;  // rows asked for by the next query; grows while a walk goes on
  std::string damage;     // not empty: the row after the last one read is damaged, and this says how
  void clear() {
    count = next = 0;
    damage.clear();
  }
};

// Record ids: a bit each while they stay below BitLimit (8 MB of bits at most), a hash set beyond.
class RidSet {
 public:
  void clear() {
    bits_.clear();
    large_.clear();
  }
  bool contains(long long rid) const {
    if (rid >= BitLimit) return large_.count(rid) != 0;
    const auto word = static_cast<std::size_t>(rid >> 6);
    return rid >= 0 && word < bits_.size() && (bits_[word] >> (rid & 63) & 1) != 0;
  }
  void insert(long long rid) {
    if (rid < 0 || rid >= BitLimit) {
      large_.insert(rid);
      return;
    }
    const auto word = static_cast<std::size_t>(rid >> 6);
    if (word >= bits_.size()) bits_.resize(word + 1, 0);
    bits_[word] |= std::uint64_t{1} << (rid & 63);
  }

 private:
  static constexpr long long BitLimit = 1LL << 26;
  std::vector<std::uint64_t> bits_;
  std::unordered_set<long long> large_;
};

// A walk: the NEXTs (or PREVIOUSes) from where the read position was set, or from where the walk
// turned. It reads one committed state of the file: its rows since its segment began are counted
// and digested (record ids and revisions, in order), and when another station commits while the
// walk goes on, the segment's rows are read again from its start; the walk goes on in the new
// state only when the rows it has passed are exactly those, and fails with RecordChanged
// otherwise. A write by the walk's own session begins a new segment where the walk stands, since
// a session sees its own writes. In key order a walk never gives a record twice, also when its
// own writes move a record it has passed further along the key.
struct Walk {
  bool started = false;  // a segment has begun: rows have been read since the position was set
  bool forward = true;
  Cursor start;                 // where the segment began
  std::uint64_t passed = 0;     // rows given or passed over since then
  std::uint64_t digest = 0;     // of their record ids and revisions, in order
  std::uint64_t ownWrites = 0;  // the session's write count when the segment began
  std::uint64_t generation = 0;
  unsigned dataVersion = 0;  // the file's version the segment's rows were read in
  bool knownVersion = false;
  RidSet passedRids;  // key order only: records given since the position was set

  // Forgets everything: the position was set again, or the walk turned.
  void reset() {
    started = false;
    passed = digest = 0;
    passedRids.clear();
  }
};

enum Statement {
  SelectByRid,
  InsertRecord,
  UpdateRecord,
  UpdateWatched,
  DeleteRecord,
  CountRecords,
  StorageAfter,
  StorageBefore,
  StatementCount
};
enum KeyStatement {
  KeyGet,
  KeyFirst,
  KeyLast,
  KeyAtOrAfter,
  KeyAtOrBefore,
  KeyGroupAfter,
  KeyGroupBefore,
  KeyDuplicate,
  KeyStatementCount
};

struct TableState {
  std::shared_ptr<const detail::CompiledDeclaration> compiled;  // shared with the declaration's other tables
  bool open = false;
  int mode = 0;
  std::string path;   // absolute path of the database file
  std::string table;  // the table's name in the file
  long long slot = -1;
  detail::StationLocks locks;

  std::uint64_t generation = 0;  // connection generation the statements belong to
  std::array<sqlite3_stmt*, StatementCount> statements{};
  std::vector<std::array<sqlite3_stmt*, KeyStatementCount>> keyStatements;
  std::vector<std::vector<sqlite3_stmt*>> beyondStatements;  // per key: beyondStatement()'s

  long long currentRid = 0;  // 0: no current record
  long long currentRev = 0;
  std::vector<unsigned char> currentImage;  // key bytes of the current record as last read or written

  bool watchArmed = false;
  bool holdArmed = false;
  std::vector<long long> heldRids;  // records this instance holds (HOLD) until RELEASE
  bool streaming = false;
  bool quickScan = true;  // read ahead during walks
  bool fullBuild = false;

  Cursor cursor;
  ReadAhead ahead;
  Walk walk;
  std::vector<std::string> scratch;  // UTF-8 forms of string fields while binding

  void finalizeStatements();
  bool holds(long long rid) const;
};

namespace detail {

// Binds every field of a record as parameters first..first+n-1.
void bindRecord(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, const unsigned char* record,
                int first, std::vector<std::string>& scratch);
// Binds a key's fields from a record as parameters 1..m.
void bindKey(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, int key, const unsigned char* record,
             std::vector<std::string>& scratch);
// Reads the field columns, starting at column first, into a record. Returns the index of the
// first field whose stored value the record cannot hold as it is (a number field holding
// something else or a number out of its range, a text that is too long, not text, or has
// characters beyond Latin-1: a damaged file), or -1 when every value fits. The fields from a
// damaged one on are left as they happen to be.
int readRecord(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, int first, unsigned char* record);
// What a damaged field holds, for the file error text ("does not hold a number" ...).
std::string describeDamage(sqlite3_stmt* stmt, const CompiledDeclaration& compiled, int first, int field);
// Whether all of a key's fields in a record are zero or blank.
bool keyIsEmpty(const CompiledDeclaration& compiled, int key, const unsigned char* record);
// Sets every field of a record to zero/blank (0), lowest (-1) or highest (+1) values.
void clearRecord(const TableDeclaration& declaration, unsigned char* record, int direction);

// The table's prepared statements, made on first use for the current connection; nullptr (with
// the error reported) when SQLite refuses one.
sqlite3_stmt* statement(Table& table, Statement which);
sqlite3_stmt* keyStatement(Table& table, int key, KeyStatement which);
// The records beyond the bound key values in a key's order (forward: after them, else before
// them) whose first `field` key fields equal the bound ones: the field after those lies beyond its
// bound value. Parameters: the key fields 1..m, as keyStatement's; no row limit. A walk goes on
// beyond a record with these from the key's last field down to its first: each is a plain index
// range, where one comparison of all the fields at once would be made again on every row.
sqlite3_stmt* beyondStatement(Table& table, int key, int field, bool forward);

// Maps an SQLite result to the store's error in the session; returns the store's code.
int reportSqlite(Session& session, int rc, sqlite3* db);
// A damaged file: FileSystemError with SQLite's code for a damaged database and the reason.
int reportDamage(Session& session, const std::string& reason);
// The same for a file the connection could not open or attach.
int reportAcquire(Session& session, int rc);

}  // namespace detail
}  // namespace store
