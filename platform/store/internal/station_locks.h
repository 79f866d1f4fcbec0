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

  // Opens (creating) the lock file of a database; false with errno set on failure.
  bool open(const std::string& databasePath);
  void close();
  bool isOpen() const { return fd_ >= 0; }

  // Takes the locks of an access mode on a table slot, without waiting: false when another
  // holder's mode conflicts. Each open also marks the file as in use.
  bool lockMode(long long slot, int mode);
  // Exclusive use of a table slot (CREATE, BUILD of a closed table) or of the whole file (REMOVE).
  bool lockTableExclusive(long long slot);
  bool lockFileExclusive();
  void unlockAll();

  // Record locks (HOLD): held by this handle until released.
  bool holdRecord(long long slot, long long rid);
  void releaseRecords(long long slot);
  // Whether another handle holds the record.
  bool isHeldElsewhere(long long slot, long long rid) const;

  static std::string lockFilePath(const std::string& databasePath) { return databasePath + "-locks"; }

 private:
  bool lock(long long start, long long length, short type);
  int fd_ = -1;
};

}  // namespace store::detail
