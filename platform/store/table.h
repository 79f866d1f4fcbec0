// One instance of a keyed table: a record buffer, an open state, a current record and a read
// position, bound to a declaration, a name variable ("path\!TableName") and a Session.
// Layer: platform/store; the only SQL of the program lives behind this interface.
//
// Every operation sets the session's error state (0 on success) and returns whether it succeeded.
// Each logical thread keeps its own instance of every table; instances never share buffers,
// positions or statements, so two instances of one table behave like two stations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/fixed_string.h"
#include "platform/store/declaration.h"
#include "platform/store/errors.h"
#include "platform/store/session.h"

namespace store {

// Access modes for open(): low nibble access (0 read, 1 write, 2 read/write), high nibble what
// others may do (10h nothing, 20h read only, 40h anything). Held between instances and between
// processes on one machine.
inline constexpr int ReadWriteDenyNone = 0x42;
inline constexpr int ReadWriteDenyWrite = 0x22;
inline constexpr int ReadOnlyDenyNone = 0x40;

// A record position (POSITION): at most 512 bytes, blank for none. Valid for the table and key
// (or storage order) it was taken in.
using Position = FixedString<512>;

// The name variable type: STRING(255) holding "path\!TableName".
using NameVariable = FixedString<255>;

struct TableState;

class Table {
 public:
  // buffer: the record buffer of declaration.recordSize bytes, owned by the caller and living as
  // long as the table (TypedTable holds it).
  Table(Session& session, const TableDeclaration& declaration, const NameVariable* name, void* buffer);
  virtual ~Table();  // closes
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const TableDeclaration& declaration() const { return *declaration_; }
  Session& session() const { return *session_; }
  unsigned char* buffer() { return buffer_; }
  const unsigned char* buffer() const { return buffer_; }

  // The session's error state, for convenience.
  int errorCode() const { return session_->errorCode(); }

  // OPEN: FileNotFound when the file or table is missing, FileAlreadyOpen when this instance is
  // open, FileLocked when the access mode conflicts with another holder, InvalidRecordDeclaration,
  // KeysMustBeRebuilt, AccessDenied when the mode writes and this process cannot write the file
  // or its folder (a table opened for reading only opens there, and refuses ADD, PUT and DELETE
  // with AccessDenied). Opening resets the read position to storage order from the start.
  bool open(int mode = ReadWriteDenyNone);
  // CREATE: an empty table (an existing one is emptied), creating the file when missing.
  // NoCreateAttribute when restricted (declaration.h); the instance stays closed.
  bool create();
  // CLOSE: also flushes stream mode and releases held records; leaves the error state alone.
  void close();
  bool isOpen() const;

  // CLEAR: 0 zero numbers and blank strings; -1 lowest and +1 highest values (sentinels for SET).
  void clear(int direction = 0);

  // SET by table: storage order from the start.
  bool set();
  // SET(key): key order from the start (NEXT gives the first, PREVIOUS the last record).
  bool set(const Key& key);
  // SET(key, key): from the buffer's key values: NEXT gives the first record at or after them,
  // PREVIOUS the last record at or before them.
  bool setFromBuffer(const Key& key);

  // NEXT/PREVIOUS: the record in the buffer and made current; RecordNotAvailable past either end
  // (buffer unchanged). A walk (the NEXTs or PREVIOUSes from where the position was set) reads one
  // committed state of the file: when another station's commit changed records it has passed,
  // the next read fails with RecordChanged instead of mixing the two (its own session's writes
  // are seen as they happen). In key order a walk gives no record twice. A damaged file stops a
  // walk with FileSystemError (fileErrorText() says what is damaged); it never runs on forever.
  bool next();
  bool previous();

  // GET(key): exact match on the key's fields in the buffer (the first added among duplicates).
  bool get(const Key& key);
  // GET(table, 0): leaves no current record.
  void getNone();

  // ADD makes the new record current; PUT and DELETE act on the current record.
  bool add();
  bool put();
  bool erase();

  // POSITION of the current record in a key's order, or in storage order.
  Position position(const Key& key) const;
  Position position() const;
  // REGET: reads the record at a position again (fails with no current record left).
  bool reget(const Key& key, const Position& position);
  bool reget(const Position& position);
  // RESET: the next NEXT (or PREVIOUS) starts at that position, giving that record first.
  bool reset(const Key& key, const Position& position);
  bool reset(const Position& position);

  // WATCH: the next PUT fails with RecordChanged when another instance changed the record since
  // this instance read it.
  void watch();
  // HOLD: the next record read is locked against other stations' writes and holds until RELEASE;
  // it is read from the file once locked, so it is the record as it stands. RecordHeld when
  // another station holds it or is writing it inside a transaction. PUT and DELETE of a record
  // that another station holds fail with RecordHeld.
  bool hold();
  void release();

  // STREAM/FLUSH: writes between them go to disk in one commit.
  bool stream();
  bool flush();

  // BUILD: rebuilds every key (repairs KeysMustBeRebuilt). An open instance rebuilds in place; a
  // closed one (as after OPEN answered 46) is opened for this alone, FileLocked while anyone else
  // has the table open. DuplicateKey when the records break a unique key (keys stay as they were).
  bool build();
  // SEND: "FULLBUILD=ON", "Recover=10" (clears lock state left by processes that no longer
  // exist; never breaks a live holder), "QUICKSCAN=on"/"off". Other options are ignored.
  bool send(std::string_view option);

  // RECORDS, BYTES: count and size (grows with the content); 0 when closed.
  long records();
  long long bytes();
  // NAME: the name variable's text without trailing blanks.
  std::string name() const;
  // REMOVE: deletes the database file that the name variable names (FileLocked while anyone has
  // a table of it open).
  bool remove();
  // DUPLICATE(key): the buffer would duplicate another record in that unique key (the current
  // record itself not counted). Always false for a key with duplicates.
  bool duplicate(const Key& key);

  // Internal state, defined in the implementation.
  TableState& state() { return *state_; }

 private:
  Session* session_;
  const TableDeclaration* declaration_;
  const NameVariable* name_;
  unsigned char* buffer_;
  std::unique_ptr<TableState> state_;
};

// A table whose record buffer is a packed struct matching the declaration's layout byte for byte,
// so that fields read and write by name: table.record().TYPENAME = "x".
template <class Record>
class TypedTable : public Table {
 public:
  TypedTable(Session& session, const TableDeclaration& declaration, const NameVariable* name)
      : Table(session, declaration, name, &record_) {
    if (sizeof(Record) != declaration.recordSize)
      throw std::logic_error("record type does not match " + declaration.label);
    clear();
  }
  Record& record() { return record_; }
  const Record& record() const { return record_; }

 private:
  Record record_;
};

}  // namespace store
