// The library's entry points: the loader runs the start-up when libqosimex.so is loaded, and the
// shut-down runs when it is unloaded or the process ends. Layer: library/; no work of its own.
//
// Linked after everything else in the library, so the loader, which runs initialisers in link
// order, has set up every other static object before the start-up runs. The shut-down is an exit
// handler registered once the start-up is done: handlers run newest first, so it runs while the
// objects the start-up made still live. When the library is unloaded the loader runs the
// library's finaliser before its exit handlers; at the process's end a library loaded with dlopen
// runs its handlers before its finaliser, while a library the host is linked against was loaded
// before the process registered the loader's own exit handler, so its handler runs inside the
// loader's finalisation, after the finaliser, like an unloading. The application the library makes
// therefore registers an exit handler of its own when it is made (library_startup.cpp).
#include <cstdlib>

#include "library/library_startup.h"

namespace {

void LibraryUnload() {
  library::LibraryEntry(library::FinaliserHasRun() ? library::LibraryUnloading : library::ProcessEnding);
}

__attribute__((constructor)) void LibraryLoad() {
  library::LibraryEntry(library::LibraryLoading);
  std::atexit(LibraryUnload);  // in a shared library, run at its unloading as well
}

__attribute__((destructor)) void LibraryFinalise() {
  library::NoteFinaliserRan();
}

}  // namespace
