// The programs' start-up and shutdown sequence. Part of frame; starts Qt's application object and
// the logical-thread scheduler, opens no window itself.
#include "frame/program_start.h"

#include <QApplication>

#include <cstdio>

#include "frame/global_data.h"
#include "frame/runtime_version.h"
#include "platform/ui/threads.h"

namespace frame {
namespace {

std::string& helpFile() {
  static std::string file;
  return file;
}

}  // namespace

const std::string& HelpFile() {
  return helpFile();
}

void SetHelpFile(std::string file) {
  helpFile() = std::move(file);
}

int RunProgram(int argc, char** argv, ProgramKind kind, void (*applicationFrame)()) {
  QApplication application(argc, argv);
  setProgramKind(kind);
  InitGlobalData();

  if (!CheckRuntimeVersion()) {
    // Reported as a failure: a program that did not run must not look to the shell as if it had.
    std::fprintf(stderr, "The Qt libraries found (%s) are not those this program was built for (%s).\n",
                 qVersion(), QT_VERSION_STR);
    return kExitRuntimeMismatch;
  }

  SetHelpFile("Tolmerin.hlp");
  SetHelpFile(kind == ProgramKind::Standalone ? "RPTDES.HLP" : "TOLMERIN.HLP");

  applicationFrame();
  ui::run();

  FreeGlobalData();
  return 0;
}

}  // namespace frame
