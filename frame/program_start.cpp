// The programs' start-up and shutdown sequence. Layer: frame; makes Qt's application object and
// runs the frame it is given, opens no window itself.
#include "frame/program_start.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <optional>

#include "frame/command_line.h"
#include "frame/global_data.h"
#include "frame/help_pages.h"
#include "platform/ui/threads.h"

namespace frame {

int RunProgram(int argc, char** argv, ProgramKind kind, void (*applicationFrame)(), bool (*versionCheck)()) {
  // A write beyond the file-size limit then fails (EFBIG) and is reported like a full disk, where
  // the signal would end the program with the user's unsaved work.
  std::signal(SIGXFSZ, SIG_IGN);
  // Qt allows one application object per process: a program started where one exists already
  // (a test program, a host) runs on it and leaves it in place.
  std::optional<QApplication> application;
  if (!QCoreApplication::instance()) application.emplace(argc, argv);
  // Qt has taken its own options out of argv by now: what is left is the program's.
  SetCommandLine(argc, argv);
  setProgramKind(kind);
  InitGlobalData();

  if (!versionCheck()) {
    // Reported as a failure: a program that did not run must not look to the shell as if it had.
    std::fprintf(stderr, "The Qt libraries found (%s) are not those this program was built for (%s).\n",
                 qVersion(), QT_VERSION_STR);
    return kExitRuntimeMismatch;
  }

  SetHelpFile("Tolmerin.hlp");
  SetHelpFile(kind == ProgramKind::Standalone ? "RPTDES.HLP" : "TOLMERIN.HLP");

  // The frame is a window procedure on the main stack: while it waits for its events the
  // runtime runs the windows of every other logical thread.
  applicationFrame();
  // The frame's closing asked the other threads' windows to close down: let them do so.
  ui::run();

  FreeGlobalData();
  return 0;
}

}  // namespace frame
