// The body of the setup program's and the standalone program's main: what the frame and the
// designer are given, then the start-up. Layer: setup/.
#pragma once

#include "frame/design_names.h"

namespace setup {

// Offers the frame its windows, then runs the program of kind (ProgramKind::SetupProgram or
// ProgramKind::Standalone) with SetupFrame as its frame. Answers the exit status.
int RunSetupProgram(int argc, char** argv, ProgramKind kind);

}  // namespace setup
