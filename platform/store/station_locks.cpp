// Access-mode and record locks as Linux open-file-description (OFD) locks on "<database>-locks".
// Internal to platform/store; no SQLite here. A separate file is used because closing any
// descriptor of the database itself would drop SQLite's own POSIX locks on it.
//
// Byte ranges of the lock file (locks may lie beyond its end; the file stays empty):
//   0                      "file in use": every open holds it shared; REMOVE takes it exclusive
//   16 + slot*16 + 0       "writer": shared by an open that writes while allowing others to
//                          write; exclusive by one that denies others writing (22h) or all (12h)
//   16 + slot*16 + 1       "reader": shared by every open; exclusive when others are denied all
//   2^40 + slot*2^32 + rid a held record (exclusive)
#include "internal/station_locks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace store::detail {

namespace {
constexpr long long FileInUse = 0;
long long writerByte(long long slot) {
  return 16 + slot * 16;
}
long long readerByte(long long slot) {
  return 16 + slot * 16 + 1;
}
long long recordByte(long long slot, long long rid) {
  return (1LL << 40) + slot * (1LL << 32) + rid;
}
}  // namespace

bool StationLocks::open(const std::string& databasePath) {
  close();
  fd_ = ::open(lockFilePath(databasePath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

void StationLocks::close() {
  if (fd_ >= 0) ::close(fd_);  // drops every lock of this handle
  fd_ = -1;
}

bool StationLocks::lock(long long start, long long length, short type) {
  struct flock request {};
  request.l_type = type;
  request.l_whence = SEEK_SET;
  request.l_start = start;
  request.l_len = length;
  request.l_pid = 0;
  return fcntl(fd_, F_OFD_SETLK, &request) == 0;
}

bool StationLocks::lockMode(long long slot, int mode) {
  const int access = mode & 0x0F;  // 0 read, 1 write, 2 read/write
  const int others = mode & 0xF0;  // 10h deny all, 20h deny write, 30h deny read, 40h deny none
  const bool writes = access != 0;
  if (!lock(FileInUse, 1, F_RDLCK)) return false;
  bool ok = true;
  if (others == 0x10 || others == 0x20)
    ok = lock(writerByte(slot), 1, F_WRLCK);
  else if (writes)
    ok = lock(writerByte(slot), 1, F_RDLCK);
  if (ok) ok = lock(readerByte(slot), 1, others == 0x10 || others == 0x30 ? F_WRLCK : F_RDLCK);
  if (!ok) unlockAll();
  return ok;
}

bool StationLocks::lockTableExclusive(long long slot) {
  return lock(FileInUse, 1, F_RDLCK) && lock(writerByte(slot), 2, F_WRLCK);
}

bool StationLocks::lockFileExclusive() {
  return lock(FileInUse, 1, F_WRLCK);
}

void StationLocks::unlockAll() {
  lock(0, 0, F_UNLCK);
}

bool StationLocks::holdRecord(long long slot, long long rid) {
  return lock(recordByte(slot, rid), 1, F_WRLCK);
}

void StationLocks::releaseRecords(long long slot) {
  lock(recordByte(slot, 0), 1LL << 32, F_UNLCK);
}

bool StationLocks::isHeldElsewhere(long long slot, long long rid) const {
  struct flock request {};
  request.l_type = F_WRLCK;
  request.l_whence = SEEK_SET;
  request.l_start = recordByte(slot, rid);
  request.l_len = 1;
  request.l_pid = 0;
  if (fcntl(fd_, F_OFD_GETLK, &request) != 0) return false;
  return request.l_type != F_UNLCK;
}

}  // namespace store::detail
