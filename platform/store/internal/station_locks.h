// Locks between table instances and between processes ("stations"): access modes and held
// records, as open-file-description locks on a "-locks" file beside the database.
// Internal to platform/store; plain POSIX calls, no SQLite here.
#pragma once

#include <string>

namespace store::detail {

// One table instance's handle on the lock file. Locks belong to this handle alone, so two handles
// in one process conflict like two processes; the kernel drops them when a process ends.
class StationLocks {
 public:
  StationLocks() = default;
  ~StationLocks() { close(); }
  StationLocks(const StationLocks&) = delete;
  StationLocks& operator=(const StationLocks&) = delete;

  // Opens (creating) the lock file of a database. Where the process may not write it (a read-only
  // folder or file) it is opened for reading, or, when it is not there and cannot be made, not at
  // all: the handle can then take only shared locks, which is all that reading without denying
  // others needs. False, with errno set, on any other failure.
  bool open(const std::string& databasePath);
  void close();
  bool isOpen() const { return fd_ >= 0 || absent_; }
  // Only shared locks can be taken (see open()).
  bool isReadOnly() const { return readOnly_ || absent_; }

  // Takes the locks of an access mode on a table slot, without waiting: false when another
  // holder's mode conflicts (errno EAGAIN), or when the mode needs an exclusive lock that a
  // read-only handle cannot take (errno EACCES). Each open also marks the file as in use.
  bool lockMode(long long slot, int mode);
  // Exclusive use of a table slot (CREATE, BUILD of a closed table) or of the whole file (REMOVE).
  bool lockTableExclusive(long long slot);
  bool lockFileExclusive();
  void unlockAll();

  // Record locks (HOLD, and writes): held by this handle until released. Record ids run from 1
  // to MaxRecordId; holdRecord refuses others.
  static constexpr long long MaxRecordId = (1LL << 32) - 1;
  static constexpr long long MaxSlot = (1LL << 20) - 1;
  bool holdRecord(long long slot, long long rid);
  void releaseRecord(long long slot, long long rid);
  void releaseRecords(long long slot);
  // Whether another handle holds the record.
  bool isHeldElsewhere(long long slot, long long rid) const;

  static std::string lockFilePath(const std::string& databasePath) { return databasePath + "-locks"; }

 private:
  bool lock(long long start, long long length, short type);
  int fd_ = -1;
  bool readOnly_ = false;  // the lock file is open for reading only
  bool absent_ = false;    // no lock file: only shared locks, which then guard nothing
};

}  // namespace store::detail
