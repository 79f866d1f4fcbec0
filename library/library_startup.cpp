// Start-up and shut-down of the host library, and the Qt application it makes for hosts without
// one. Layer: library/; sets globals and owns at most one QApplication, opens no table.
#include "library/library_startup.h"

#include <QApplication>

#include <cstdlib>
#include <string_view>

#include "frame/design_names.h"
#include "frame/global_data.h"

namespace library {
namespace {

QApplication* ownApplication = nullptr;
bool finaliserRan = false;

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Where a made application goes offscreen: nobody named a platform and there is nothing to show on.
bool NoDisplayAndNoPlatformNamed() {
  return !isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY");
}

// Registered when the application is made, so while the host runs: at the process's end it runs
// before the loader finalises the libraries (and before Qt's statics made until then are
// destroyed), at an unloading after the library's finaliser.
void ReleaseApplicationAtExit() {
  if (!finaliserRan) ownApplication = nullptr;  // the process is ending: the application goes with it
}

}  // namespace

void NoteFinaliserRan() {
  finaliserRan = true;
}

bool FinaliserHasRun() {
  return finaliserRan;
}

bool HasScreen() {
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform) {
    const std::string_view name(platform);
    return name != "offscreen" && name != "minimal";
  }
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

bool OnlyAnUnseenApplicationCanBeMade() {
  return !QCoreApplication::instance() && NoDisplayAndNoPlatformNamed();
}

bool LibraryEntry(int reason) {
  switch (reason) {
    case LibraryLoading:
      setProgramKind(ProgramKind::Library);
      frame::InitGlobalData();
      break;
    case LibraryUnloading:
      frame::FreeGlobalData();
      delete ownApplication;
      ownApplication = nullptr;
      break;
    case ProcessEnding:
      frame::FreeGlobalData();
      break;
    default:
      break;
  }
  return true;
}

bool EnsureApplicationForCall() {
  if (QCoreApplication::instance()) return false;
  EnsureApplication();
  return true;
}

void ReleaseApplicationMadeForCall(bool madeForCall) {
  if (!madeForCall || !ownApplication) return;
  delete ownApplication;
  ownApplication = nullptr;
}

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  // Qt keeps argc and argv for the application's life.
  static int argc = 1;
  static char name[] = "qosimex";
  static char platformOption[] = "-platform";
  static char offscreen[] = "offscreen";
  static char* argv[] = {name, platformOption, offscreen, nullptr};
  if (NoDisplayAndNoPlatformNamed()) argc = 3;
  ownApplication = new QApplication(argc, argv);
  std::atexit(ReleaseApplicationAtExit);
}

}  // namespace library
