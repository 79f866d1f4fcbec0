// Access-mode and record locks as Linux open-file-description (OFD) locks on "<database>-locks".
// Internal to platform/store; no SQLite here. A separate file is used because closing any
// descriptor of the database itself would drop SQLite's own POSIX locks on it.
//
// Byte ranges of the lock file (locks may lie beyond its end; the file stays empty):
//   0                      "file in use": every open holds it shared; REMOVE takes it exclusive
//   16 + slot*16 + 0       "writer": shared by an open that writes while allowing others to
//                          write; exclusive by one that denies others writing (22h) or all (12h)
//   16 + slot*16 + 1       "reader": shared by every open; exclusive when others are denied all
//   2^40 + slot*2^32 + rid a held record (exclusive); slots up to 2^20 - 1 and record ids up to
//                          2^32 - 1 keep every range apart and below the largest file offset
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

bool isPermissionError(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

bool StationLocks::open(const std::string& databasePath) {
  close();
  const std::string path = lockFilePath(databasePath);
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ >= 0 || !isPermissionError(errno)) return fd_ >= 0;
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ >= 0) {
    readOnly_ = true;
    return true;
  }
  if (errno != ENOENT) return false;
  absent_ = true;
  return true;
}

void StationLocks::close() {
  if (fd_ >= 0) ::close(fd_);  // drops every lock of this handle
  fd_ = -1;
  readOnly_ = absent_ = false;
}

bool StationLocks::lock(long long start, long long length, short type) {
  if (fd_ < 0 || (readOnly_ && type == F_WRLCK)) {
    // Without a lock file nothing is shared with others, so a shared lock or an unlock holds
    // trivially; an exclusive lock cannot be had.
    errno = EACCES;
    return absent_ && type != F_WRLCK;
  }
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
  if (slot < 0 || slot > MaxSlot || rid < 1 || rid > MaxRecordId) {
    errno = EINVAL;
    return false;
  }
  return lock(recordByte(slot, rid), 1, F_WRLCK);
}

void StationLocks::releaseRecord(long long slot, long long rid) {
  if (slot >= 0 && slot <= MaxSlot && rid >= 1 && rid <= MaxRecordId) lock(recordByte(slot, rid), 1, F_UNLCK);
}

void StationLocks::releaseRecords(long long slot) {
  lock(recordByte(slot, 0), 1LL << 32, F_UNLCK);
}

bool StationLocks::isHeldElsewhere(long long slot, long long rid) const {
  if (fd_ < 0) return false;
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
