// Test-only count of the file syncs SQLite asks for: a layer over the default file system layer
// that passes every call on and counts the syncs. Layer: platform/store; never in the program.
#include <sqlite3.h>

#include <atomic>
#include <cstring>

#include "platform/store/test_support.h"

namespace store::testing {

namespace {

// Set while a counter is installed, and checked by the constructor so that a second counter does
// not wrap its own layer.
sqlite3_vfs* below = nullptr;  // the layer counted over
// A copy of the lower layer's entries with only opening and deleting replaced, so every other
// file-system call goes straight to the lower layer.
sqlite3_vfs counting;
// Atomic because connections on different threads may sync at the same time.
std::atomic<long> syncCount{0};

// A file of the counting layer: its methods, then the file of the layer below.
struct CountedFile {
  // Must stay first: SQLite hands back a pointer to it, and real() casts that pointer to the whole
  // CountedFile.
  sqlite3_file base;
  // Points into the same allocation, just past this struct, where the lower layer's file lives.
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<CountedFile*>(file)->real;
}

int countedClose(sqlite3_file* f) {
  return real(f)->pMethods->xClose(real(f));
}
int countedRead(sqlite3_file* f, void* into, int amount, sqlite3_int64 at) {
  return real(f)->pMethods->xRead(real(f), into, amount, at);
}
int countedWrite(sqlite3_file* f, const void* from, int amount, sqlite3_int64 at) {
  return real(f)->pMethods->xWrite(real(f), from, amount, at);
}
int countedTruncate(sqlite3_file* f, sqlite3_int64 size) {
  return real(f)->pMethods->xTruncate(real(f), size);
}
// Counts every sync, whatever its flags.
int countedSync(sqlite3_file* f, int flags) {
  ++syncCount;
  return real(f)->pMethods->xSync(real(f), flags);
}
int countedFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return real(f)->pMethods->xFileSize(real(f), size);
}
int countedLock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xLock(real(f), level);
}
int countedUnlock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xUnlock(real(f), level);
}
int countedCheckReservedLock(sqlite3_file* f, int* out) {
  return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int countedFileControl(sqlite3_file* f, int op, void* arg) {
  return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int countedSectorSize(sqlite3_file* f) {
  return real(f)->pMethods->xSectorSize(real(f));
}
int countedDeviceCharacteristics(sqlite3_file* f) {
  return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int countedShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int countedShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void countedShmBarrier(sqlite3_file* f) {
  real(f)->pMethods->xShmBarrier(real(f));
}
int countedShmUnmap(sqlite3_file* f, int deleteFlag) {
  return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int countedFetch(sqlite3_file* f, sqlite3_int64 at, int amount, void** out) {
  return real(f)->pMethods->xFetch(real(f), at, amount, out);
}
int countedUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
  return real(f)->pMethods->xUnfetch(real(f), at, p);
}

// Version 3 makes SQLite use the shared-memory and memory-map entries, each passed straight down.
const sqlite3_io_methods countedMethods = {
    3,
    countedClose,
    countedRead,
    countedWrite,
    countedTruncate,
    countedSync,
    countedFileSize,
    countedLock,
    countedUnlock,
    countedCheckReservedLock,
    countedFileControl,
    countedSectorSize,
    countedDeviceCharacteristics,
    countedShmMap,
    countedShmLock,
    countedShmBarrier,
    countedShmUnmap,
    countedFetch,
    countedUnfetch,
};

int countedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* counted = reinterpret_cast<CountedFile*>(file);
  // The space behind this struct exists because szOsFile was grown by the lower layer's size: with
  // a 16-byte CountedFile and a lower size of N, SQLite allocates 16 + N bytes.
  counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
  const int rc = below->xOpen(below, name, counted->real, flags, outFlags);
  // A null pMethods tells SQLite the open left nothing to close, so the lower layer's answer is
  // copied through.
  counted->base.pMethods = counted->real->pMethods ? &countedMethods : nullptr;
  return rc;
}

// Deleting a journal with syncDir set syncs its folder.
int countedDelete(sqlite3_vfs*, const char* name, int syncDir) {
  // The folder sync is counted as one sync.
  if (syncDir) ++syncCount;
  return below->xDelete(below, name, syncDir);
}

}  // namespace

SyncCounter::SyncCounter() {
  if (below) return;  // one counter at a time
  below = sqlite3_vfs_find(nullptr);
  counting = *below;
  counting.zName = "tolmerin-sync-counter";
  counting.szOsFile = static_cast<int>(sizeof(CountedFile)) + below->szOsFile;
  counting.pNext = nullptr;
  counting.xOpen = countedOpen;
  counting.xDelete = countedDelete;
  // Registering it as the default means only connections opened after construction are counted.
  sqlite3_vfs_register(&counting, 1);
  syncCount = 0;
}

SyncCounter::~SyncCounter() {
  sqlite3_vfs_unregister(&counting);
  // Makes the lower layer the default again; clearing below then lets a later counter install
  // itself.
  sqlite3_vfs_register(below, 1);
  below = nullptr;
}

long SyncCounter::syncs() const {
  return syncCount;
}

}  // namespace store::testing
