// The library's start-up and shut-down: global data set up when the library is loaded and freed when
// it is unloaded, and the Qt application a host without one needs before a report is built.
// Layer: library/; no table is opened here.
#pragma once

namespace library {

// The loader's reasons for calling LibraryEntry, and the end of the process with the library loaded.
enum LibraryEntryReason { LibraryUnloading = 0, LibraryLoading = 1, ProcessEnding = 4 };

// Loading: this build's table-creation rule (only R_StdDes, E_Design and E_Content may be created)
// and the global-data initialisation. Unloading: the global data's teardown, then the Qt
// application when the library made it. The process ending: the teardown only (Qt is being shut
// down already, and the application goes with the process). Other reasons do nothing. Answers true.
bool LibraryEntry(int reason);

// The loader's finaliser notes that it ran; from then on the library's exit handlers run for its
// unloading. Before it they run among the process's exit handlers, at the process's end.
void NoteFinaliserRan();
bool FinaliserHasRun();

// Makes a QApplication when the process has none (a C host): on the offscreen platform when there
// is no display to show on and the host named no platform. The application is deleted when the
// library is unloaded, and left to the process when the process ends first (deleting it after
// Qt's own statics are gone would crash the host's exit).
void EnsureApplication();

// For one call that needs an application only while it runs (the designer): makes one as
// EnsureApplication does when the process has none, and answers whether it did. Pass the answer
// to ReleaseApplicationMadeForCall when the call ends.
bool EnsureApplicationForCall();
// Deletes the application when madeForCall, so a host without Qt has none between its calls.
void ReleaseApplicationMadeForCall(bool madeForCall);

// True when the process has no Qt application and the one EnsureApplication would make is
// offscreen: no display, and no platform named by the host or its user. A window shown in it can
// be neither seen nor closed by anyone.
bool OnlyAnUnseenApplicationCanBeMade();

// True when message boxes can be seen and answered: a display, and no offscreen platform.
// Without one, the library's warnings go to standard error (no application is made before them),
// since a box nobody can see would wait for ever.
bool HasScreen();

}  // namespace library
