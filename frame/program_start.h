// Start and end of the setup program and the standalone program: runtime, global data, version
// check, help file, application frame, teardown. Layer: frame; the frame itself is passed in.
#pragma once

#include <string>

#include "frame/design_names.h"
#include "frame/runtime_version.h"

namespace frame {

// Exit status when the toolkit libraries running are not those the program was built for.
inline constexpr int kExitRuntimeMismatch = 3;

// Runs the program: starts the window runtime and the global data, checks the runtime's version
// with versionCheck (a mismatch ends at once, before any window, with kExitRuntimeMismatch and a
// line on standard error), keeps the command line (CommandLine()), names the help file, runs
// applicationFrame on the main thread until it returns and the windows of other logical threads
// have closed, then frees the global data. Answers the exit status: 0 after a normal end.
int RunProgram(int argc, char** argv, ProgramKind kind, void (*applicationFrame)(),
               bool (*versionCheck)() = CheckRuntimeVersion);

}  // namespace frame
