// The library's entry points: the loader runs the start-up when libqosimex.so is loaded and the
// shut-down when it is unloaded. Part of library/; linked after everything else in the library so
// that every other static object is initialised before the start-up runs (the loader runs
// initialisers in link order) and still alive when the shut-down runs (it runs before any of them
// is destroyed).
#include "library/library_startup.h"

namespace {

__attribute__((constructor)) void LibraryLoad() {
  library::LibraryEntry(library::LibraryLoading);
}

__attribute__((destructor)) void LibraryUnload() {
  library::LibraryEntry(library::LibraryUnloading);
}

}  // namespace
