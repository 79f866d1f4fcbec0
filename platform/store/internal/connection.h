// A session's SQLite connection: the database files it has attached, its transaction state, and
// the write counter that tells read-ahead buffers they are stale. Internal to platform/store.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "internal/station_locks.h"

namespace store {

class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Makes the file (an absolute path) reachable and counts one use; sets alias to its schema name.
  // create: make the file when missing. Returns an SQLite result code.
  int acquire(const std::string& path, bool create, std::string& alias);
  // Ends one use; a file without uses is let go once no transaction is open.
  void release(const std::string& path);
  // The schema name of an acquired file.
  const std::string& alias(const std::string& path) const;

  sqlite3* db() const { return db_; }
  // The operating system's error of the last failed acquire (0 when it gave none).
  int acquireErrno() const { return acquireErrno_; }
  // Changes whenever the connection is opened again; statements of an older one are stale.
  std::uint64_t generation() const { return generation_; }

  // Transactions: an outer one (STREAM or LOGOUT) with LOGOUT nested as a savepoint inside STREAM.
  // begin takes the write lock of each file named (by schema alias) at once, waiting at most
  // waitSeconds (-1: the usual wait) for each; the other files of the session join the transaction
  // only when it reads or writes them, so that a file only read is never written by its commit
  // (SQLite mends a stale header of every file it takes for writing). Nothing is held on failure.
  int begin(double waitSeconds, const std::vector<std::string>& writtenAliases);
  // The same write locks inside the open transaction (a LOGOUT nested in a STREAM).
  int lockForWriting(double waitSeconds, const std::vector<std::string>& writtenAliases);
  // COMMIT. When it fails the transaction is left to the caller, who reports the error while
  // SQLite still holds the commit's message and system error, then calls rollbackOuter().
  int commitOuter();
  void rollbackOuter();
  bool isOuterOpen() const { return outerOpen_; }
  // The outer transaction is open as far as the store knows, but SQLite has rolled it back (it does
  // so on some failures of the disk): nothing may be written until it is ended.
  bool isOuterLost() const { return outerOpen_ && db_ && sqlite3_get_autocommit(db_); }
  int streams = 0;  // tables in stream mode
  bool logoutActive = false;
  bool logoutIsSavepoint = false;
  // Lets go of files without uses once no transaction is open.
  void tidy();
  // Ends a transaction that SQLite holds open where the store keeps none (a COMMIT or RELEASE that
  // answers busy leaves it open, and every later write would go into it and be lost): rolls it
  // back, or, should that fail, opens the connection again. False in that last case.
  bool leaveTransaction();

  void setWaitSeconds(double seconds);

  // Counts every write of this process; read-ahead rows taken before the last write are dropped.
  static std::uint64_t writeCount();
  // Counts a write (or a rollback) of this connection, also in writeCount().
  void noteWrite();
  // This connection's own writes: a walk that sees the count change has met its session's writes.
  std::uint64_t ownWriteCount() const { return ownWrites_; }

  // The file's data version as the open read or write transaction sees it: it changes with every
  // commit to the file, by this connection or any other. False when SQLite cannot tell.
  bool dataVersion(const std::string& alias, unsigned& version);

  // The record locks this session's writes take (one lock handle per file, shared by the
  // session's tables): a record held by another station is not written, and a record written
  // inside a transaction stays locked until it commits or rolls back. nullptr when the file's
  // lock file cannot be opened for writing.
  detail::StationLocks* writeLocks(const std::string& path);

 private:
  struct File {
    std::string alias;
    int uses = 0;
    std::unique_ptr<detail::StationLocks> writeLocks;  // opened at the first write
  };
  void releaseWriteLocks();
  // Opens the connection again over the files in use; the others are let go.
  void reopen();
  int openMain(const std::string& path, bool create);
  int attach(const std::string& path, bool create, const std::string& alias);
  void closeDb();

  sqlite3* db_ = nullptr;
  std::string mainPath_;
  std::map<std::string, File> files_;
  std::uint64_t generation_ = 0;
  int nextAlias_ = 1;
  bool outerOpen_ = false;
  bool reopening_ = false;
  int acquireErrno_ = 0;
  std::uint64_t ownWrites_ = 0;
};

// A read transaction around several statements, so that they all see one committed state of the
// files; nothing when a transaction is already open (it holds its own state).
class ReadSnapshot {
 public:
  explicit ReadSnapshot(Connection& connection);
  ~ReadSnapshot();
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  Connection& connection_;
  bool open_ = false;  // this snapshot's transaction is open
};

// "file:" URI of a path, asking for read/write (and create) access.
std::string fileUri(const std::string& path, bool create);

}  // namespace store
