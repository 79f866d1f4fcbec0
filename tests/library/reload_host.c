/* A C host that loads libqosimex.so with dlopen, names the two databases, rebuilds their keys, builds
 * the table names and unloads the library again, over and over: whatever the library allocates while
 * it is loaded must go with it, so the host's heap stays as it was however often it does so.
 * Prints the heap in use after the warm-up and after the measured loads; exits 0 when it grew by no
 * more than a few bytes a load (libraries under Qt keep a little of their own at each load), 1 when
 * it grew more, 2 when the library could not be loaded.
 * Run it with GLIBC_TUNABLES=glibc.malloc.tcache_count=0: the allocator's per-thread cache of freed
 * blocks otherwise counts as heap in use and fills up slowly over the first hundreds of loads.
 * Usage: qosimex_reload_host <libqosimex.so> <main database> <layout database> <loads> */
#include <dlfcn.h>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>

#include "tests/library/c_host_names.h"

#ifdef TOLMERIN_SANITIZE
/* The sanitizer's allocator serves the heap in this build; its runtime answers this (declared here:
 * not every compiler ships the header that declares it). */
size_t __sanitizer_get_current_allocated_bytes(void);
static size_t heapInUse(void) {
  return __sanitizer_get_current_allocated_bytes();
}
/* The measure below is the check: the leak checker would report at the end what libraries under Qt
 * keep at each load. */
const char* __lsan_default_options(void) {
  return "detect_leaks=0";
}
#else
static size_t heapInUse(void) {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd; /* small blocks in use, and blocks mapped on their own */
}
#endif

enum {
  kWarmUpLoads = 10, /* the allocator's own pools settle first */
  kBytesAllowedPerLoad = 256
};

/* One load: the names set, the keys rebuilt and the table names built, then unloaded. */
static int loadAndUnload(const char* library, const char* mainDatabase, const char* layoutDatabase) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    fprintf(stderr, "cannot load %s: %s\n", library, dlerror());
    return 0;
  }
  setName((char*)dlsym(handle, "Glo_RptDes1_Name"), mainDatabase);
  setName((char*)dlsym(handle, "Glo_Layoutfile_Name"), layoutDatabase);
  setName((char*)dlsym(handle, "Glo_File_I_Files"), "");
  ((void (*)(void))dlsym(handle, "RDREBUILDKEYS"))();
  ((void (*)(void))dlsym(handle, "SETRPTDESFILENAMES"))();
  dlclose(handle);
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: %s <libqosimex.so> <main database> <layout database> <loads>\n", argv[0]);
    return 2;
  }
  const int loads = atoi(argv[4]);
  for (int i = 0; i < kWarmUpLoads; ++i)
    if (!loadAndUnload(argv[1], argv[2], argv[3])) return 2;
  const size_t before = heapInUse();
  for (int i = 0; i < loads; ++i)
    if (!loadAndUnload(argv[1], argv[2], argv[3])) return 2;
  const size_t after = heapInUse();
  const long grown = (long)after - (long)before;
  printf("heap in use after %d loads: %zu bytes; after %d more: %zu bytes (%+ld bytes a load)\n", kWarmUpLoads,
         before, loads, after, loads > 0 ? grown / loads : 0);
  return grown <= (long)loads * kBytesAllowedPerLoad ? 0 : 1;
}
